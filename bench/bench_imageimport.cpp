// Import Image's read of a JPEG: the strict read (header, size bound, the
// decoder's warnings heard over the whole entropy-coded data, then Qt's
// decode) against the read it replaced (the bytes, the end-marker walk and
// Qt's decode), alternating in one loop so that a busy machine slows both.
#include "BenchMain.h"
#include "ImageFile.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// A radiograph-like picture with sensor noise, as a camera or scanner JPEG.
QByteArray noisyJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator rng(7);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 2, dy = y - height / 2;
            const int v = qBound(0, 200 - (dx * dx + dy * dy) / (width * 6) + int(rng.bounded(24)) - 12, 255);
            row[x] = qRgb(v, v, v);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

// What the read did before: the whole file, its end marker, Qt's decode.
QImage previousRead(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    if (!ImageFile::isComplete(bytes))
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    return reader.read();
}

void BM_ReadJpeg(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    QTemporaryDir dir;
    const QString path = dir.filePath("import.jpg");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(noisyJpeg(width, height));
    file.close();
    double strictMs = 0, previousMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QImage before = previousRead(path);
        previousMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        const ImageFile::ReadResult now = ImageFile::readStrict(path);
        strictMs += timer.nsecsElapsed() / 1e6;
        if (before.isNull() || now.image.isNull())
            state.SkipWithError("the picture was not read");
        benchmark::DoNotOptimize(now.image.constBits());
    }
    const double n = double(state.iterations());
    state.counters["previous_ms"] = previousMs / n;
    state.counters["strict_ms"] = strictMs / n;
    state.counters["ratio"] = strictMs / previousMs;
}
// The sensor's stored size, and a 12-megapixel camera picture.
BENCHMARK(BM_ReadJpeg)->Args({1370, 1360})->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup;
    setup.gui = false;
    return setup;
}
