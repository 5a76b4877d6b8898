// From the simulated flat panel's shot to the stamped image painted in the
// main window's viewer, offscreen, with the real success notice running.
// Reported beside it: the part before the coordinator can see the frame
// (simulated read-out plus the image pipeline, measured in the same run up
// to the library's ready flag), and the hand-over after it, which is what
// the coordinator and the main window add.

#include "BenchMain.h"
#include "ExposureDay.h"
#include "Device_iRay.h"
#include "Model.h"
#include "Reading.h"
#include "Startup.h"
#include "TestWorkDir.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Notes the first paint of the current cell's picture once the new result is
// in the list.
class PaintWatch : public QObject
{
public:
    PaintWatch(Reading *w, QElapsedTimer *clock) : m_w(w), m_clock(clock) {}
    int expectedResults = 0;
    double paintedMs = -1;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paintedMs < 0 && m_w->imageList().size() == expectedResults &&
            watched == m_w->cellLabel(m_w->currentCell()) &&
            !m_w->cellLabel(m_w->currentCell())->pixmap(Qt::ReturnByValue).isNull()) {
            // Counted once the paint itself has run.
            const bool handled = QObject::eventFilter(watched, event);
            static_cast<QWidget *>(watched)->removeEventFilter(this);
            QTimer::singleShot(0, [this] { paintedMs = double(m_clock->nsecsElapsed()) / 1e6; });
            return handled;
        }
        return false;
    }

private:
    Reading *m_w;
    QElapsedTimer *m_clock;
};

void BM_ShotToPaintedImage(benchmark::State &state)
{
    TestWorkDir dir(TestWorkDir::WithPictures);
    resetDatabases();
    auto model = std::make_unique<Model>();
    const int patient = prepareExposureDay(*model);

    QThreadPool::globalInstance()->setMaxThreadCount(100);
    std::unique_ptr<Reading> w = showExposureWindow();
    if (!w) {
        state.SkipWithError("main window not exposed");
        return;
    }
    if (!armForTooth36(*w, patient)) {
        state.SkipWithError("simulated sensor not ready");
        return;
    }

    QLibrary lib(QStringLiteral(BENCH_RUN_DIR "/libFpdSys.so"));
    auto fire = reinterpret_cast<void (*)(int32_t)>(lib.resolve("FpdSimFire"));
    std::vector<double> totals, frames, handovers;
    for (auto _ : state) {
        QElapsedTimer clock;
        PaintWatch watch(w.get(), &clock);
        watch.expectedResults = w->imageList().size() + 1;
        qApp->installEventFilter(&watch);
        const qint64 firedAt = QDateTime::currentMSecsSinceEpoch();
        clock.start();
        fire(0);
        while (watch.paintedMs < 0 && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        qApp->removeEventFilter(&watch);
        if (watch.paintedMs < 0) {
            state.SkipWithError("image not shown");
            break;
        }
        // The pipeline writes its result whole just before it raises the ready flag.
        const double readyMs = double(
            QFileInfo(QStringLiteral("images/result.bmp")).lastModified().toMSecsSinceEpoch() - firedAt);
        state.SetIterationTime(watch.paintedMs / 1000.0);
        totals.push_back(watch.paintedMs);
        frames.push_back(readyMs);
        handovers.push_back(watch.paintedMs - readyMs);
        // Let the notice end and the sensor re-arm before the next shot.
        QTest::qWait(1200);
        while (!w->isExposing() && clock.elapsed() < 30000)
            QTest::qWait(10);
    }
    state.counters["total_ms"] = median(totals);
    state.counters["readout_pipeline_ms"] = median(frames);
    state.counters["handover_ms"] = median(handovers);
    w->close();
    w.reset();
    model.reset();
}
BENCHMARK(BM_ShotToPaintedImage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup;
    // The allocator and the thread pool set up as the program sets them,
    // the pool's threads kept as before the program's main window.
    setup.beforeApplication = Startup::prepareFramework;
    setup.before = Startup::keepPoolThreads;
    return setup;
}
