// One flat-panel frame of 1300 x 1700 from the simulated library's delivery
// to the announced result image, in its three stages: the pipeline (raw frame
// to "images/result.bmp"), stamping (read the result, paint the tooth) and
// saving (next number, 24-bit BMP). BM_FrameToResult runs all three in a row,
// the number allocated alongside the stamping as the coordinator does, and
// reports the time of each stage (number_ms: the wait for the number).

#include "BenchMain.h"
#include "BenchMust.h"
#include "Model.h"
#include "ResultStamp.h"
#include "iRayPipeline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLibrary>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace
{

constexpr int kWidth = 1300;
constexpr int kHeight = 1700;

// The frame exactly as the simulated detector delivers it.
const std::vector<uint16_t> &frame()
{
    static std::vector<uint16_t> pixels;
    if (pixels.empty()) {
        QLibrary lib(QStringLiteral(BENCH_RUN_DIR "/libFpdSys.so"));
        auto render = reinterpret_cast<int32_t (*)(int32_t, int32_t, uint16_t *, uint32_t)>(
            lib.resolve("FpdSimRenderFrame"));
        pixels.resize(size_t(kWidth) * kHeight);
        if (!render || render(kWidth, kHeight, pixels.data(), 7) != 0)
            std::fprintf(stderr, "bench_acquisition: no frame from %s\n", BENCH_RUN_DIR "/libFpdSys.so");
    }
    return pixels;
}

void BM_Pipeline(benchmark::State &state)
{
    const auto &raw = frame();
    device_iRay_receive_image(raw.data(), kWidth, kHeight); // first use loads and sets up the libraries
    for (auto _ : state)
        benchmark::DoNotOptimize(device_iRay_receive_image(raw.data(), kWidth, kHeight));
}

void BM_Stamp(benchmark::State &state)
{
    device_iRay_receive_image(frame().data(), kWidth, kHeight);
    for (auto _ : state) {
        const QImage result(QStringLiteral("images/result.bmp"));
        benchmark::DoNotOptimize(ResultStamp::stamp(result, 36, false));
    }
}

void BM_Save(benchmark::State &state)
{
    device_iRay_receive_image(frame().data(), kWidth, kHeight);
    const QImage stamped = ResultStamp::stamp(QImage(QStringLiteral("images/result.bmp")), 36, false);
    Model model;
    for (auto _ : state) {
        const int n = mustRead(model.allocateResultNumber());
        const QString path = QStringLiteral("images/%1.bmp").arg(n);
        benchmark::DoNotOptimize(ResultStamp::saveBmp(stamped, path));
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
}

void BM_FrameToResult(benchmark::State &state)
{
    const auto &raw = frame();
    Model model;
    // Where the time goes, per stage, summed over the iterations.
    double pipelineNs = 0, stampNs = 0, numberNs = 0, saveNs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        device_iRay_receive_image(raw.data(), kWidth, kHeight);
        pipelineNs += clock.nsecsElapsed();
        clock.start();
        // As the coordinator does: the number is synced while the frame is read and stamped.
        auto number = model.allocateResultNumberAhead();
        const QImage stamped = ResultStamp::stamp(QImage(QStringLiteral("images/result.bmp")), 36, false);
        stampNs += clock.nsecsElapsed();
        clock.start();
        const QString path = QStringLiteral("images/%1.bmp").arg(mustRead(number.get()));
        numberNs += clock.nsecsElapsed();
        clock.start();
        benchmark::DoNotOptimize(ResultStamp::saveBmp(stamped, path));
        saveNs += clock.nsecsElapsed();
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
    const double n = double(state.iterations()) * 1e6;
    state.counters["pipeline_ms"] = pipelineNs / n;
    state.counters["stamp_ms"] = stampNs / n;
    state.counters["number_ms"] = numberNs / n;
    state.counters["save_ms"] = saveNs / n;
}

BENCHMARK(BM_Pipeline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stamp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameToResult)->Unit(benchmark::kMillisecond);

} // namespace

BenchSetup benchSetup()
{
    BenchSetup setup; // the stamp paints text
    setup.privateWorkDir = true;
    return setup;
}
