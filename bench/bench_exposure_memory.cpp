// Resident memory over a day's worth of exposures on one patient: 300 shots
// of the simulated flat panel, each one stored and shown in the main window
// (offscreen) before the next. Reported: resident memory before the first
// shot, after the first ten (caches and pools filled), and after the last,
// and the growth per shot over the last 290.

#include "BenchMain.h"
#include "BenchMust.h"
#include "FpdSysLoader.h"
#include "Localconfig.h"
#include "Model.h"
#include "Reading.h"
#include "Startup.h"
#include "TestWorkDir.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QTest>

#include <memory>

namespace
{

constexpr int kShots = 300;
constexpr int kWarmUp = 10;

// Resident memory in MB, from the kernel's own account.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

int prepareDay(Model &model)
{
    FpdSysLoader::setLibraryPath(QStringLiteral(BENCH_RUN_DIR "/libFpdSys.so"));
    copyFromRunDir(QStringLiteral("work_dir"));
    copyFromRunDir(QStringLiteral("sdk"));
    copyFromRunDir(QStringLiteral("workdir_path.txt"));
    QDir().mkpath(QStringLiteral("images"));
    {
        Localconfig config;
        must(config.getDeviceConfig());
        must(config.updateDeviceConfig(QStringLiteral("K1"), QStringLiteral("DC"), QStringLiteral("50uGy")));
    }
    const DbRead<int> patient = model.insertPatient(
        QStringLiteral("13800000000"), QStringLiteral("admin"), QStringLiteral("Li Lei"), QStringLiteral("1"),
        QStringLiteral("1990-04-02"), QStringLiteral("none"), QStringLiteral("0"), QString(), QString());
    must(patient);
    must(model.insertRecord(QString::number(patient.value), QStringLiteral("admin"), QStringLiteral("pain"),
                            QString()));
    return patient.value;
}

// What the thumbnail column holds, which grows with the patient's images by
// design and goes with the patient.
double thumbnailMb(const Reading &w)
{
    qint64 bytes = 0;
    for (const QLabel *label : w.thumbnailLabels()) {
        const QPixmap picture = label ? label->pixmap(Qt::ReturnByValue) : QPixmap();
        bytes += qint64(picture.width()) * picture.height() * picture.depth() / 8;
    }
    return double(bytes) / (1024.0 * 1024.0);
}

// Waits until the sensor is armed again; false after 30 s.
bool armed(Reading &w)
{
    QElapsedTimer wait;
    wait.start();
    while (!w.isExposing() && wait.elapsed() < 30000)
        QTest::qWait(10);
    return w.isExposing();
}

// One shot, until its image is in the list and the sensor armed again.
bool shoot(Reading &w, void (*fire)(int32_t))
{
    const int expected = w.imageList().size() + 1;
    fire(0);
    QElapsedTimer wait;
    wait.start();
    while (w.imageList().size() < expected && wait.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The success notice ends before the next shot, as at the chair.
    QTest::qWait(1200);
    return w.imageList().size() == expected && armed(w);
}

void BM_ResidentMemoryOver300Exposures(benchmark::State &state)
{
    TestWorkDir dir(TestWorkDir::WithPictures);
    resetDatabases();
    auto model = std::make_unique<Model>();
    const int patient = prepareDay(*model);
    auto w = std::make_unique<Reading>();
    w->resize(1520, 900);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) {
        state.SkipWithError("main window not exposed");
        return;
    }
    w->sPatientInfo(QStringLiteral("%1").arg(patient, 6, 10, QLatin1Char('0')), QStringLiteral("Li Lei"),
                    QStringLiteral("13800000000"), QString(), QStringLiteral("1990-04-02"));
    QElapsedTimer wait;
    wait.start();
    while (w->sensorConnected() != 1 && wait.elapsed() < 20000)
        QTest::qWait(10);
    QTest::mouseClick(w->findChild<QLabel *>(QStringLiteral("label_30")), Qt::LeftButton); // tooth 36
    if (w->sensorConnected() != 1 || !armed(*w)) {
        state.SkipWithError("simulated sensor not ready");
        return;
    }
    QLibrary lib(QStringLiteral(BENCH_RUN_DIR "/libFpdSys.so"));
    auto fire = reinterpret_cast<void (*)(int32_t)>(lib.resolve("FpdSimFire"));

    for (auto _ : state) {
        const double start = residentMb();
        double warm = start, warmThumbnails = 0;
        for (int shot = 1; shot <= kShots; ++shot) {
            if (!shoot(*w, fire)) {
                state.SkipWithError(qPrintable(QStringLiteral("shot %1 not stored").arg(shot)));
                return;
            }
            if (shot == kWarmUp) {
                warm = residentMb();
                warmThumbnails = thumbnailMb(*w);
            }
        }
        const double end = residentMb();
        state.counters["rss_start_mb"] = start;
        state.counters["rss_after_10_mb"] = warm;
        state.counters["rss_end_mb"] = end;
        const double thumbnails = thumbnailMb(*w) - warmThumbnails;
        state.counters["thumbnails_mb"] = thumbnailMb(*w);
        state.counters["growth_kb_per_shot"] = (end - warm) * 1024.0 / (kShots - kWarmUp);
        state.counters["growth_beyond_thumbnails_kb_per_shot"] =
            (end - warm - thumbnails) * 1024.0 / (kShots - kWarmUp);
        state.counters["images"] = w->imageList().size();
    }
    w->close();
    w.reset();
    model.reset();
}
BENCHMARK(BM_ResidentMemoryOver300Exposures)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup;
    // Started as the program starts: its pool threads count from the first figure.
    setup.beforeApplication = Startup::prepareFramework;
    return setup;
}
