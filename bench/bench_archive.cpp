// Patient data archive speed: export and import of a folder of result images
// against the system's zip and unzip on the same files, in the same run.
//
// The data set size in MB comes from ARCHIVE_BENCH_MB (default 256; the
// README figure is for 2048). Each iteration runs the system tool, then ours,
// and reports both times and their ratio.

#include "BenchMain.h"
#include "BenchMust.h"
#include "MainDatabase.h"
#include "PatientArchive.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <memory>

namespace
{

// A stored result image: 1370 x 1360, 24-bit BMP, about 5.6 MB.
constexpr int kWidth = 1370;
constexpr int kHeight = 1360;

qint64 dataSetBytes()
{
    bool ok = false;
    const qint64 mb = qEnvironmentVariableIntValue("ARCHIVE_BENCH_MB", &ok);
    return (ok && mb > 0 ? mb : 256) * 1024 * 1024;
}

// A tooth-like gradient with sensor noise, so the images compress about as
// much as real radiographs do.
QImage phantom(quint32 seed)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    QRandomGenerator rng(seed);
    for (int y = 0; y < kHeight; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            const int dx = x - kWidth / 2, dy = y - kHeight / 2;
            const int base = 200 - (dx * dx + dy * dy) / 9000;
            const int v = qBound(0, base + int(rng.bounded(24)) - 12, 255);
            row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = uchar(v);
        }
    }
    return image;
}

struct DataSet {
    QTemporaryDir dir;
    QString images;
    QString reference; // archive made by the system's zip, read by both imports

    DataSet()
    {
        images = dir.filePath(QStringLiteral("images"));
        QDir().mkpath(images);
        const qint64 target = dataSetBytes();
        qint64 written = 0;
        for (int n = 1; written < target; ++n) {
            const QString path = images + QStringLiteral("/%1.bmp").arg(n);
            // Eight distinct pictures, repeated: the cost is in the bytes.
            if (n <= 8) {
                phantom(quint32(n)).save(path, "BMP");
            } else {
                QFile::copy(images + QStringLiteral("/%1.bmp").arg((n - 1) % 8 + 1), path);
            }
            written += QFileInfo(path).size();
        }
        // A real main database: an import refuses a data set without one.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        {
            MainDatabase db;
            mustRead(db.insertPatient(QStringLiteral("138"), QStringLiteral("d"), QStringLiteral("bench"),
                                      QStringLiteral("1"), QStringLiteral("1990-01-01"), QString(),
                                      QStringLiteral("0"), QString(), QString()));
        }
        QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"), false).close();
        QDir::setCurrent(previous);
        reference = dir.filePath(QStringLiteral("reference.zip"));
        runTool(QStringLiteral("zip"),
                {QStringLiteral("-q"), QStringLiteral("-r"), reference, QStringLiteral(".")}, images);
    }

    static double runTool(const QString &program, const QStringList &args, const QString &workDir)
    {
        QElapsedTimer timer;
        timer.start();
        QProcess p;
        p.setWorkingDirectory(workDir);
        p.start(program, args);
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            qFatal("%s failed", qPrintable(program));
        return timer.nsecsElapsed() / 1e9;
    }
};

DataSet &dataSet()
{
    static DataSet set;
    return set;
}

void BM_Export(benchmark::State &state)
{
    DataSet &set = dataSet();
    const QString ours = set.dir.filePath(QStringLiteral("ours.zip"));
    const QString theirs = set.dir.filePath(QStringLiteral("theirs.zip"));
    double toolTotal = 0;
    double oursTotal = 0;
    for (auto _ : state) {
        QFile::remove(theirs);
        toolTotal += DataSet::runTool(
            QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), theirs, QStringLiteral(".")},
            set.images);
        QElapsedTimer timer;
        timer.start();
        if (!PatientArchive::exportArchive(set.images, QString(), ours))
            state.SkipWithError("export failed");
        const double seconds = timer.nsecsElapsed() / 1e9;
        oursTotal += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["zip_s"] = toolTotal / double(state.iterations());
    state.counters["size_ratio"] = double(QFileInfo(ours).size()) / double(QFileInfo(theirs).size());
    state.counters["ratio"] = oursTotal / toolTotal;
    state.counters["MB"] = double(dataSetBytes()) / (1024 * 1024);
}

void BM_Import(benchmark::State &state)
{
    DataSet &set = dataSet();
    const QString ours = set.dir.filePath(QStringLiteral("restore-ours/images"));
    const QString theirs = set.dir.filePath(QStringLiteral("restore-theirs"));
    double toolTotal = 0;
    double oursTotal = 0;
    for (auto _ : state) {
        QDir(theirs).removeRecursively();
        QDir(ours).removeRecursively();
        QDir().mkpath(theirs);
        QDir().mkpath(ours);
        toolTotal += DataSet::runTool(
            QStringLiteral("unzip"),
            {QStringLiteral("-q"), QStringLiteral("-o"), set.reference, QStringLiteral("-d"), theirs},
            set.dir.path());
        QElapsedTimer timer;
        timer.start();
        if (!PatientArchive::importArchive(set.reference, ours, QString()))
            state.SkipWithError("import failed");
        const double seconds = timer.nsecsElapsed() / 1e9;
        oursTotal += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["unzip_s"] = toolTotal / double(state.iterations());
    state.counters["ratio"] = oursTotal / toolTotal;
    state.counters["MB"] = double(dataSetBytes()) / (1024 * 1024);
}

BENCHMARK(BM_Export)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Import)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup;
    setup.gui = false;
    return setup;
}
