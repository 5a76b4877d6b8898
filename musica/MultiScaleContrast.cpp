#include "MultiScaleContrast.h"

#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>
#include <vector>

namespace musica {
namespace {

// Band coefficients are tabulated in steps of 1/16 gray level up to a full
// 256-level swing; linear interpolation between entries is far below 1/255 of
// error, and the linear segment near zero is reproduced exactly.
constexpr int kSteps = 16;
constexpr int kTableSize = 256 * kSteps + 1;

float amplifyMagnitude(float m)
{
    static const float linearGain = std::pow(kLinear / kKnee, kPower - 1.0f);
    if (m < kLinear)
        return m * linearGain;
    return kKnee * std::pow(m / kKnee, kPower);
}

const std::array<float, kTableSize + 1> &table()
{
    static const std::array<float, kTableSize + 1> t = [] {
        std::array<float, kTableSize + 1> v{};
        for (int i = 0; i <= kTableSize; ++i)
            v[i] = amplifyMagnitude(static_cast<float>(i) / kSteps);
        return v;
    }();
    return t;
}

inline float amplifyFast(float x, const float *t)
{
    const float m = std::fabs(x);
    const float pos = m * kSteps;
    float y;
    if (pos < kTableSize - 1) {
        const int i = static_cast<int>(pos);
        const float frac = pos - static_cast<float>(i);
        y = t[i] + frac * (t[i + 1] - t[i]);
    } else {
        y = amplifyMagnitude(m);
    }
    return std::copysign(y, x);
}

// band = fine - up, remapped in place of `up`.
void remapBand(const cv::Mat &fine, cv::Mat &up)
{
    const float *t = table().data();
    cv::parallel_for_(cv::Range(0, fine.rows), [&](const cv::Range &rows) {
        for (int i = rows.start; i < rows.end; ++i) {
            const float *f = fine.ptr<float>(i);
            float *u = up.ptr<float>(i);
            for (int j = 0; j < fine.cols; ++j)
                u[j] = amplifyFast(f[j] - u[j], t);
        }
    });
}

// Row sums in parallel, added in row order: the same total for any thread split.
double meanOf(const cv::Mat &m)
{
    std::vector<double> sums(static_cast<std::size_t>(m.rows));
    cv::parallel_for_(cv::Range(0, m.rows), [&](const cv::Range &rows) {
        for (int i = rows.start; i < rows.end; ++i) {
            const float *p = m.ptr<float>(i);
            double s = 0;
            for (int j = 0; j < m.cols; ++j)
                s += p[j];
            sums[static_cast<std::size_t>(i)] = s;
        }
    });
    double total = 0;
    for (double s : sums)
        total += s;
    return total / (static_cast<double>(m.rows) * m.cols);
}

} // namespace

float amplify(float x)
{
    return std::copysign(amplifyMagnitude(std::fabs(x)), x);
}

namespace {

// Working images of one call. Kept per thread between calls: a frame's worth of
// fresh float buffers costs more in page faults than the filtering itself.
struct Workspace {
    cv::Mat luma;
    std::vector<cv::Mat> gauss; // levels 1..n
    std::vector<cv::Mat> bands; // levels 0..n-1, remapped
    cv::Mat upBuffer;           // pyrUp target, sized for level 0

    cv::Mat up(cv::Size size)
    {
        return upBuffer(cv::Rect(cv::Point(), size));
    }
};

} // namespace

bool enhance(cv::Mat &bgr)
{
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return false;
    const int rows = bgr.rows;
    const int cols = bgr.cols;
    thread_local Workspace ws;

    ws.luma.create(rows, cols, CV_32FC1);
    cv::Mat &luma = ws.luma;
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range &r) {
        for (int i = r.start; i < r.end; ++i) {
            const uchar *p = bgr.ptr<uchar>(i);
            float *l = luma.ptr<float>(i);
            for (int j = 0; j < cols; ++j)
                l[j] = static_cast<float>(p[3 * j] + p[3 * j + 1] + p[3 * j + 2]) / 3.0f;
        }
    });

    // Gaussian pyramid; each level halves the previous one.
    int levels = 0;
    for (cv::Size size(cols, rows); levels < kLevels; ++levels) {
        size = cv::Size((size.width + 1) / 2, (size.height + 1) / 2);
        if (size.width < kMinSide || size.height < kMinSide)
            break;
    }
    ws.gauss.resize(static_cast<std::size_t>(levels) + 1);
    ws.bands.resize(static_cast<std::size_t>(levels));
    ws.upBuffer.create(rows, cols, CV_32FC1);
    ws.gauss[0] = luma;
    for (int l = 0; l < levels; ++l)
        cv::pyrDown(ws.gauss[l], ws.gauss[l + 1]);

    // Band-pass levels, remapped as they are formed.
    for (int l = 0; l < levels; ++l) {
        cv::Mat &band = ws.bands[l];
        cv::pyrUp(ws.gauss[l + 1], band, ws.gauss[l].size());
        remapBand(ws.gauss[l], band);
    }

    // Rebuild from the residual upward, each level summed into its band.
    cv::Mat result = ws.gauss[levels];
    for (int l = levels - 1; l >= 0; --l) {
        cv::Mat up = ws.up(ws.gauss[l].size());
        cv::pyrUp(result, up, up.size());
        cv::add(up, ws.bands[l], ws.bands[l]);
        result = ws.bands[l];
    }

    const float shift = static_cast<float>(meanOf(luma) - meanOf(result));
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range &r) {
        for (int i = r.start; i < r.end; ++i) {
            uchar *p = bgr.ptr<uchar>(i);
            const float *before = luma.ptr<float>(i);
            const float *after = result.ptr<float>(i);
            for (int j = 0; j < cols; ++j) {
                // One rounded change for all channels keeps gray pixels gray.
                const int delta = cvRound(after[j] + shift - before[j]);
                for (int c = 0; c < 3; ++c)
                    p[3 * j + c] = cv::saturate_cast<uchar>(p[3 * j + c] + delta);
            }
        }
    });
    ws.gauss[0].release(); // only aliases luma
    return true;
}

} // namespace musica
