// One mouse-move preview of the drawing tools on a sensor-sized display
// image (a fresh display copy, the drawing, the pixmap for the label) against
// a plain copy of that image, measured in the same run.
#include "BenchMain.h"
#include "Measurement.h"
#include "ToolPainter.h"
#include "ToolSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace
{

const QImage &image()
{
    static const QImage img = [] {
        QImage out(1370, 1360, QImage::Format_RGB32);
        for (int y = 0; y < out.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                const int v = (x * 3 + y * 5 + (x * y) % 97) & 0xff;
                line[x] = qRgb(v, v, v);
            }
        }
        return out;
    }();
    return img;
}

const QColor kRed("#ff0000");

// What one move of the distance tool does: the display copy of the current
// step (the same size here, as at the largest zoom), the line with its length
// set beside it, pixmap.
void distancePreview(int64_t i)
{
    QImage work = image().scaled(image().size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QPointF from(200, 300), to(400 + i % 700, 900 - i % 500);
    const double mm = Measurement::distanceMm(from, to, 1.0, 1370, work.width());
    ToolPainter::paintDistance(work, QLineF(from, to), Measurement::lengthText(mm), kRed);
    const QPixmap shown = QPixmap::fromImage(work);
    benchmark::DoNotOptimize(shown.cacheKey());
}

void anglePreview(int64_t i)
{
    QImage work = image().scaled(image().size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    ToolPainter::paintAngle(work, QPointF(600, 600), QPointF(1000, 600), QPointF(300 + i % 700, 200), kRed);
    const QPixmap shown = QPixmap::fromImage(work);
    benchmark::DoNotOptimize(shown.cacheKey());
}

// The same move as the window makes it: through the tools' session, with a
// first point set, on a step the size of the display copy.
struct SessionMove {
    ToolSession tools;
    ToolSession::Frame frame;

    SessionMove()
    {
        frame.showsImage = true;
        frame.step = image();
        frame.display = frame.original = image().size();
        frame.view = {QRect(0, 0, 1500, 1500), QRect(QPoint(0, 0), image().size())};
        // The first click of a distance, as the user gives it.
        tools.select(ToolGeometry::ToolDistance);
        const QPointF first(200, 300);
        tools.press({first, first.toPoint(), Qt::LeftButton, Qt::LeftButton}, frame);
        tools.release({first, first.toPoint(), Qt::LeftButton, Qt::NoButton}, frame);
        if (!tools.secondClickPending())
            qFatal("set-up: the distance's first click was not taken");
    }
};

void sessionDistanceMove(int64_t i)
{
    static SessionMove m;
    const QPointF to(400 + i % 700, 900 - i % 500);
    const ToolSession::Effect e = m.tools.move({to, to.toPoint(), Qt::NoButton, Qt::NoButton}, m.frame);
    const QPixmap shown = QPixmap::fromImage(m.tools.preview());
    benchmark::DoNotOptimize(shown.cacheKey());
    benchmark::DoNotOptimize(e.showPreview);
}

void plainCopy()
{
    QImage copy = image().copy();
    benchmark::DoNotOptimize(copy.constBits());
}

void BM_PlainCopy(benchmark::State &state)
{
    for (auto _ : state)
        plainCopy();
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_DistancePreview(benchmark::State &state)
{
    int64_t i = 0;
    for (auto _ : state)
        distancePreview(i++);
}
BENCHMARK(BM_DistancePreview)->Unit(benchmark::kMillisecond);

// Copies and previews in alternating batches of one loop, so both see the
// same machine state; reports the ratio of their mean times.
template <void (*Preview)(int64_t)> void previewOverCopy(benchmark::State &state)
{
    constexpr int kBatch = 10;
    QElapsedTimer timer;
    qint64 copyNs = 0, previewNs = 0;
    int64_t i = 0;
    for (auto _ : state) {
        timer.start();
        for (int k = 0; k < kBatch; ++k)
            plainCopy();
        copyNs += timer.nsecsElapsed();
        timer.start();
        for (int k = 0; k < kBatch; ++k)
            Preview(i++);
        previewNs += timer.nsecsElapsed();
    }
    state.counters["ratio"] = copyNs > 0 ? double(previewNs) / double(copyNs) : 0.0;
}

void BM_DistancePreviewOverCopy(benchmark::State &state)
{
    previewOverCopy<distancePreview>(state);
}
BENCHMARK(BM_DistancePreviewOverCopy)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SessionDistanceMoveOverCopy(benchmark::State &state)
{
    previewOverCopy<sessionDistanceMove>(state);
}
BENCHMARK(BM_SessionDistanceMoveOverCopy)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_AnglePreviewOverCopy(benchmark::State &state)
{
    previewOverCopy<anglePreview>(state);
}
BENCHMARK(BM_AnglePreviewOverCopy)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BenchSetup benchSetup()
{
    return {}; // pixmaps need the GUI
}
