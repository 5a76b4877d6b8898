// Flat-panel pipeline against one CLAHE pass with the same settings on the same
// frame. Each figure is measured with one OpenCV thread and with all cores; the
// ratios to CLAHE are printed after the table.

#include "BenchMain.h"
#include "AdaptiveGamma.h"
#include "ImageTestApi.h"
#include "iRayPipeline.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QtGlobal>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{

// One cached frame per size. Each field is derived from the one before (raw, then gray, then
// equalised, then gamma), so every stage benchmark starts from the input that stage gets in the
// pipeline.
struct Frame {
    std::vector<std::uint16_t> raw;
    cv::Mat gray;  // as in "images/ori_sdk.bmp"
    cv::Mat clahe; // equalised, three channels, as the gamma step receives it
    cv::Mat gamma; // as the multi-scale step receives it
};

// Radiograph-like frame: uneven exposure, two tooth-shaped shadows, detector noise.
std::vector<std::uint16_t> syntheticRaw(int width, int height)
{
    // A falling gradient: 42000 at the top-left corner and 42000 - 6*1299 - 3*1699 = 29109 at the
    // far corner of a 1300 x 1700 frame.
    cv::Mat f(height, width, CV_32FC1);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j)
            f.at<float>(i, j) = 42000.f - 6.f * j - 3.f * i;
    cv::ellipse(f, {width / 3, height / 2}, {width / 7, height / 3}, 0, 0, 360, cv::Scalar(12000),
                cv::FILLED);
    cv::ellipse(f, {2 * width / 3, height / 2}, {width / 7, height / 3}, 0, 0, 360, cv::Scalar(15000),
                cv::FILLED);
    cv::GaussianBlur(f, f, cv::Size(0, 0), 9);
    cv::Mat noise(f.size(), CV_32FC1);
    cv::RNG rng(2024);
    // Noise with a standard deviation of 400 is added; convertTo then saturates the sum into the
    // 16-bit range.
    rng.fill(noise, cv::RNG::NORMAL, 0, 400);
    f += noise;
    cv::Mat raw16;
    f.convertTo(raw16, CV_16UC1);
    return std::vector<std::uint16_t>(raw16.begin<std::uint16_t>(), raw16.end<std::uint16_t>());
}

const Frame &frame(int width, int height)
{
    // std::map nodes never move, so references returned for earlier sizes stay valid when new
    // sizes are added.
    static std::map<std::pair<int, int>, Frame> frames;
    Frame &f = frames[{width, height}];
    if (f.raw.empty()) {
        f.raw = syntheticRaw(width, height);
        f.gray = iray_frame_to_gray(f.raw.data(), width, height);
        cv::cvtColor(iray_clahe(f.gray), f.clahe, cv::COLOR_GRAY2BGR);
        f.gamma = gamma_correction(f.clahe, -1, 0.58f);
    }
    return f;
}

void useThreads(int threads)
{
    // Any count other than 1 becomes -1, which puts OpenCV back to its default thread count.
    cv::setNumThreads(threads == 1 ? 1 : -1);
}

void BM_Clahe(benchmark::State &state)
{
    const Frame &f = frame(int(state.range(0)), int(state.range(1)));
    useThreads(int(state.range(2)));
    for (auto _ : state)
        benchmark::DoNotOptimize(iray_clahe(f.gray));
}

void BM_Pipeline(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const Frame &f = frame(width, height);
    useThreads(int(state.range(2)));
    for (auto _ : state)
        if (!device_iRay_receive_image(f.raw.data(), width, height))
            state.SkipWithError("pipeline failed");
}

void BM_AdaptiveGamma(benchmark::State &state)
{
    const Frame &f = frame(int(state.range(0)), int(state.range(1)));
    useThreads(int(state.range(2)));
    for (auto _ : state)
        benchmark::DoNotOptimize(gamma_correction(f.clahe, -1, 0.58f));
}

void BM_MultiScale(benchmark::State &state)
{
    const Frame &f = frame(int(state.range(0)), int(state.range(1)));
    useThreads(int(state.range(2)));
    // IPFuncMUSICA is handed image.data as its output, so each iteration first restores the gamma
    // input, untimed.
    cv::Mat image = f.gamma.clone();
    for (auto _ : state) {
        state.PauseTiming();
        f.gamma.copyTo(image);
        state.ResumeTiming();
        // A row stride of 3 * cols assumes a continuous three-channel image with one byte per
        // channel.
        ImageTestRecord record{image.cols, image.rows, 3 * image.cols, kImageTestFormat, image.data, 3};
        if (IPFuncMUSICA(&record, image.data) != kImageTestOk)
            state.SkipWithError("multi-scale step failed");
    }
}

void sizesAndThreads(benchmark::internal::Benchmark *b)
{
    const int cores = cv::getNumberOfCPUs();
    // Two sizes times {1, cores} gives four argument sets per benchmark; on a one-core machine the
    // pairs repeat.
    for (const auto &size : {std::pair<int, int>{1300, 1700}, {1500, 2000}})
        for (int threads : {1, cores})
            b->Args({size.first, size.second, threads});
    b->ArgNames({"w", "h", "threads"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Clahe)->Apply(sizesAndThreads);
BENCHMARK(BM_Pipeline)->Apply(sizesAndThreads)->MinTime(2.0);
BENCHMARK(BM_AdaptiveGamma)->Apply(sizesAndThreads);
BENCHMARK(BM_MultiScale)->Apply(sizesAndThreads);

// Console output plus, at the end, each step's time over CLAHE's for the same
// frame size and thread count.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // With repetitions the median stands for the step; single runs otherwise.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Only plain runs and median aggregates are kept; failed runs are left out of the
            // ratios.
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred)
                continue;
            std::string name = run.run_name.str();
            // A name of the form A/min_time:2.000/B becomes A/B, so the pipeline's key matches the
            // other steps'. If nothing follows, the erase runs to the end.
            const auto minTime = name.find("/min_time:");
            if (minTime != std::string::npos)
                name.erase(minTime, name.find('/', minTime + 1) - minTime);
            const auto slash = name.find('/');
            // Times are keyed by the arguments, then by the function name, e.g.
            // "BM_Clahe/w:1300/..." goes to [ "w:1300/..." ]["BM_Clahe"].
            double &time = m_times[name.substr(slash + 1)][name.substr(0, slash)];
            // The first plain run fills the slot; a median, when one arrives, always overwrites
            // it.
            if (median || time == 0)
                time = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios to one CLAHE pass (goals: pipeline <= 8, multi-scale <= 3), %d cores:\n",
                    cv::getNumberOfCPUs());
        for (const auto &entry : m_times) {
            // A size and thread count with no CLAHE time has nothing to divide by and is skipped.
            const auto clahe = entry.second.find("BM_Clahe");
            if (clahe == entry.second.end())
                continue;
            std::printf("  %-28s", entry.first.c_str());
            for (const char *step : {"BM_Pipeline", "BM_AdaptiveGamma", "BM_MultiScale"}) {
                const auto it = entry.second.find(step);
                if (it != entry.second.end())
                    std::printf("  %s %.2f", step + 3, it->second / clahe->second);
            }
            std::printf("\n");
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_times;
};

} // namespace

BenchSetup benchSetup()
{
    // A static reporter outlives this call, so the pointer handed to the setup stays valid for the
    // whole run.
    static RatioReporter reporter;
    BenchSetup setup;
    setup.gui = false;
    // The pipeline writes its work files below the working directory.
    setup.privateWorkDir = true;
    setup.reporter = &reporter;
    return setup;
}
