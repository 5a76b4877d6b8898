#include "MultiScaleContrast.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace musica
{
namespace
{

// The gain curve is tabulated in steps of 1/16 gray level over a full 256-level
// swing; interpolating between entries errs by far less than a gray level and
// reproduces the linear segment near zero exactly.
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

// Four running sums break the add chain; fixed order keeps the total exact
// from run to run.
double rowSum(const float *p, int n)
{
    double s[4] = {0, 0, 0, 0};
    int j = 0;
    for (; j + 4 <= n; j += 4) {
        s[0] += p[j];
        s[1] += p[j + 1];
        s[2] += p[j + 2];
        s[3] += p[j + 3];
    }
    for (; j < n; ++j)
        s[0] += p[j];
    return (s[0] + s[1]) + (s[2] + s[3]);
}

// Working images of one call. Kept per thread between calls: a frame's worth of
// fresh float buffers costs more in page faults than the filtering itself.
struct Workspace {
    cv::Mat luma;
    std::vector<cv::Mat> gauss; // levels 0..n, level 0 aliasing luma
    std::vector<cv::Mat> bands; // levels 0..n-1, remapped
    cv::Mat upBuffer;           // pyrUp target, sized for level 0

    cv::Mat up(cv::Size size) { return upBuffer(cv::Rect(cv::Point(), size)); }
};

} // namespace

bool enhance(cv::Mat &bgr)
{
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return false;
    const int rows = bgr.rows;
    const int cols = bgr.cols;
    const double pixels = static_cast<double>(rows) * cols;
    thread_local Workspace ws;
    // Row results are summed in row order afterwards, whatever the thread split.
    std::vector<double> rowSums(static_cast<std::size_t>(rows));

    static const std::array<float, 766> third = [] {
        std::array<float, 766> t{};
        for (int i = 0; i < 766; ++i)
            t[static_cast<std::size_t>(i)] = static_cast<float>(i) / 3.0f;
        return t;
    }();
    // Byte for a channel value plus a change, saturated; index value + change + 512.
    static const std::array<uchar, 1280> clampTable = [] {
        std::array<uchar, 1280> t{};
        for (int i = 0; i < 1280; ++i)
            t[static_cast<std::size_t>(i)] = cv::saturate_cast<uchar>(i - 512);
        return t;
    }();

    ws.luma.create(rows, cols, CV_32FC1);
    cv::Mat &luma = ws.luma;
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range &r) {
        for (int i = r.start; i < r.end; ++i) {
            const uchar *p = bgr.ptr<uchar>(i);
            float *l = luma.ptr<float>(i);
            long long sum = 0;
            for (int j = 0; j < cols; ++j) {
                const int s3 = p[3 * j] + p[3 * j + 1] + p[3 * j + 2];
                sum += s3;
                l[j] = third[s3];
            }
            rowSums[static_cast<std::size_t>(i)] = static_cast<double>(sum);
        }
    });
    double total = 0;
    for (double s : rowSums)
        total += s;
    const double meanBefore = total / 3.0 / pixels;

    // Gaussian pyramid; each level halves the previous one.
    int levels = 0;
    for (cv::Size size(cols, rows); levels < kLevels; ++levels) {
        size = cv::Size((size.width + 1) / 2, (size.height + 1) / 2);
        if (size.width < kMinSide || size.height < kMinSide)
            break;
    }
    if (levels == 0)
        return true; // too small to hold any detail band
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

    // Rebuild from the residual upward, each level summed into its band. The
    // finest level is never stored: the new luminance is up + band0, read twice.
    cv::Mat result = ws.gauss[levels];
    for (int l = levels - 1; l >= 1; --l) {
        cv::Mat up = ws.up(ws.gauss[l].size());
        cv::pyrUp(result, up, up.size());
        cv::add(up, ws.bands[l], ws.bands[l]);
        result = ws.bands[l];
    }
    const cv::Mat up = ws.up(luma.size());
    cv::pyrUp(result, up, up.size());
    const cv::Mat &band = ws.bands[0];
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range &r) {
        std::vector<float> after(static_cast<std::size_t>(cols));
        for (int i = r.start; i < r.end; ++i) {
            const float *u = up.ptr<float>(i);
            const float *b = band.ptr<float>(i);
            for (int j = 0; j < cols; ++j)
                after[static_cast<std::size_t>(j)] = u[j] + b[j];
            rowSums[static_cast<std::size_t>(i)] = rowSum(after.data(), cols);
        }
    });
    total = 0;
    for (double s : rowSums)
        total += s;
    const float shift = static_cast<float>(meanBefore - total / pixels);

    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range &r) {
        for (int i = r.start; i < r.end; ++i) {
            uchar *p = bgr.ptr<uchar>(i);
            const float *u = up.ptr<float>(i);
            const float *b = band.ptr<float>(i);
            for (int j = 0; j < cols; ++j, p += 3) {
                const float before = third[p[0] + p[1] + p[2]];
                // One rounded change for all channels keeps gray pixels gray.
                const int delta = std::clamp(cvRound(u[j] + b[j] + shift - before), -512, 512);
                const uchar *clamp = clampTable.data() + 512 + delta;
                p[0] = clamp[p[0]];
                p[1] = clamp[p[1]];
                p[2] = clamp[p[2]];
            }
        }
    });
    ws.gauss[0].release(); // only aliases luma
    return true;
}

} // namespace musica
