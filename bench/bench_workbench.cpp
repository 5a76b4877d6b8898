// The workbench's hot paths: one slider step on a sensor-sized display image
// against a plain copy of it, the quarter turn and a display mode against
// the ways they were done before, reloading a record of 200 result images,
// and closing Patient Management.
#include "BenchMain.h"
#include "BenchMust.h"
#include "DisplayMode.h"
#include "ImageOps.h"
#include "Model.h"
#include "Patient.h"
#include "Reading.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTransform>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{

QImage sensorImage()
{
    QImage img(1370, 1360, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int v = (x * 3 + y * 5 + (x * y) % 97) & 0xff;
            line[x] = qRgb(v, v, v);
        }
    }
    return img;
}

const QImage &image()
{
    static const QImage img = sensorImage();
    return img;
}

// Slider positions a drag passes through.
struct Positions {
    int contrast, brightness, gamma;
};
Positions dragStep(int64_t i)
{
    return {static_cast<int>(60 + i % 90), static_cast<int>(80 + i % 50), static_cast<int>(5 + i % 15)};
}

void BM_PlainCopy(benchmark::State &state)
{
    for (auto _ : state) {
        QImage copy = image().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_SliderStep(benchmark::State &state)
{
    int64_t i = 0;
    for (auto _ : state) {
        const Positions p = dragStep(i++);
        QImage out = ImageOps::sliderPipeline(image(), p.contrast, p.brightness, p.gamma);
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMillisecond);

// The quarter turn into a destination allocated and checked first, and
// Qt's own turn, which writes into one it never checked.
void BM_QuarterTurn(benchmark::State &state)
{
    for (auto _ : state) {
        QImage out = ImageOps::rotate90(image());
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_QuarterTurn)->Unit(benchmark::kMillisecond);

void BM_QtQuarterTurn(benchmark::State &state)
{
    for (auto _ : state) {
        QImage out = image().transformed(QTransform().rotate(90.0), Qt::FastTransformation);
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_QtQuarterTurn)->Unit(benchmark::kMillisecond);

// A display mode by one table over the words, and the gamma through
// three-channel matrices that the modes used before.
void BM_DisplayMode(benchmark::State &state)
{
    const DisplayMode mode;
    for (auto _ : state) {
        QImage out = mode.apply(2, image());
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_DisplayMode)->Unit(benchmark::kMillisecond);

void BM_GammaByMatrices(benchmark::State &state)
{
    for (auto _ : state) {
        QImage out = ImageOps::adjustGamma(image(), 0.75f);
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_GammaByMatrices)->Unit(benchmark::kMillisecond);

// Copies and slider steps in alternating batches of one loop, so both see the
// same machine state; reports the ratio of their mean times. (Alternating
// single calls would measure the allocator handing pages back and forth.)
void BM_SliderStepOverCopy(benchmark::State &state)
{
    constexpr int kBatch = 20;
    QElapsedTimer timer;
    qint64 copyNs = 0;
    qint64 stepNs = 0;
    int64_t i = 0;
    for (auto _ : state) {
        timer.start();
        for (int k = 0; k < kBatch; ++k) {
            QImage copy = image().copy();
            benchmark::DoNotOptimize(copy.constBits());
        }
        copyNs += timer.nsecsElapsed();
        timer.start();
        for (int k = 0; k < kBatch; ++k) {
            const Positions p = dragStep(i++);
            QImage out = ImageOps::sliderPipeline(image(), p.contrast, p.brightness, p.gamma);
            benchmark::DoNotOptimize(out.constBits());
        }
        stepNs += timer.nsecsElapsed();
    }
    const double calls = double(state.iterations()) * kBatch;
    state.counters["copy_ms"] = copyNs / 1e6 / calls;
    state.counters["step_ms"] = stepNs / 1e6 / calls;
    state.counters["ratio"] = copyNs > 0 ? double(stepNs) / double(copyNs) : 0.0;
}
BENCHMARK(BM_SliderStepOverCopy)->Unit(benchmark::kMillisecond);

// The same result computed pass by pass (brightness, contrast, gamma through
// the three-channel form), for comparison.
void BM_SliderStepByPasses(benchmark::State &state)
{
    int64_t i = 0;
    for (auto _ : state) {
        const Positions p = dragStep(i++);
        QImage out = ImageOps::sliderPipelineReference(image(), p.contrast, p.brightness, p.gamma);
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_SliderStepByPasses)->Unit(benchmark::kMillisecond);

// A working directory with one patient whose record holds 200 sensor-sized
// result images, and a main window to show them.
struct ReloadFixture {
    QTemporaryDir dir;
    std::unique_ptr<Reading> window;
    QString recordId;

    ReloadFixture()
    {
        QDir::setCurrent(dir.path());
        QDir().mkpath("images");
        QFile::copy(BENCH_RUN_DIR "/settings.ini", "settings.ini");
        QThreadPool::globalInstance()->setMaxThreadCount(100);
        Model model;
        const int patient = mustRead(
            model.insertPatient("13800000000", "admin", "Bench", "1", "1990-01-01", "", "0", "", ""));
        recordId = QString::number(mustRead(model.insertRecord(QString::number(patient), "admin", "", "")));
        for (int k = 0; k < 200; ++k) {
            const QString path = QString("images/%1.bmp").arg(mustRead(model.allocateResultNumber()));
            image().save(path, "BMP", 100);
            must(model.insertResult(recordId.toInt(), "11", path));
        }
        window = std::make_unique<Reading>();
        window->resize(1520, 900);
        window->show();
        QCoreApplication::processEvents();
    }
};

// Freed before the application object goes.
std::unique_ptr<ReloadFixture> g_reload;

void BM_ReloadRecord200(benchmark::State &state)
{
    if (!g_reload)
        g_reload = std::make_unique<ReloadFixture>();
    ReloadFixture &fixture = *g_reload;
    for (auto _ : state) {
        fixture.window->reload_image_list(fixture.recordId);
        // What the event loop does next: free the replaced labels.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["thumbnails"] = fixture.window->thumbnailLabels().size();
}
BENCHMARK(BM_ReloadRecord200)->Unit(benchmark::kMillisecond)->Iterations(3);

// Closing Patient Management back to the main window, as after the login:
// the manager opened by its button, closed, and the events the close set
// off handled (until the main window takes input again).
void BM_ManagerClose(benchmark::State &state)
{
    if (!g_reload)
        g_reload = std::make_unique<ReloadFixture>();
    Reading &window = *g_reload->window;
    if (!window.patientWindow())
        window.init_doctor(QStringLiteral("admin"));
    QCoreApplication::processEvents();
    auto *manager = window.findChild<QPushButton *>(QStringLiteral("manager"));
    for (auto _ : state) {
        if (!window.patientWindow()->isVisible()) {
            manager->click();
            QCoreApplication::processEvents();
        }
        QElapsedTimer clock;
        clock.start();
        window.patientWindow()->close();
        QCoreApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!window.isEnabled()) {
            state.SkipWithError("the main window stayed disabled");
            break;
        }
    }
}
BENCHMARK(BM_ManagerClose)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

// The parts of one reload entry, to see what dominates.
void BM_DecodeOneResult(benchmark::State &state)
{
    const QString path = QDir::temp().filePath("bench_workbench_one.bmp");
    image().save(path, "BMP", 100);
    for (auto _ : state) {
        QImage img = ImageOps::readFile(path);
        benchmark::DoNotOptimize(img.constBits());
    }
    QFile::remove(path);
}
BENCHMARK(BM_DecodeOneResult)->Unit(benchmark::kMillisecond);

void BM_ScaleOneThumbnail(benchmark::State &state)
{
    for (auto _ : state) {
        QImage t = image().scaled(200, 335, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(t.constBits());
    }
}
BENCHMARK(BM_ScaleOneThumbnail)->Unit(benchmark::kMillisecond);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup;
    setup.after = [] { g_reload.reset(); };
    return setup;
}
