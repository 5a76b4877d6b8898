/*
 * Builds a histogram of the counts, clamped to kFullScale, and applies the tests in a fixed order,
 * returning at the first that fails. The neighbour correlation, which needs two further passes
 * over the pixels, is reached only after the histogram tests pass. Counts above full scale are
 * clamped everywhere, so they count as saturated.
 */
#include "FramePlausibility.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace FramePlausibility
{

namespace
{

// 0.01 × 16383 = 163.83, so a spread of 163 counts or less is blank.
constexpr double kBlankSpread = 0.01 * kFullScale;
constexpr double kSaturatedShare = 0.25;
constexpr double kMinCorrelation = 0.8;

// The smallest count at or below which at least share of the pixels lie.
uint32_t percentile(const std::vector<size_t> &histogram, size_t pixels, double share)
{
    // Example: for 100 pixels and share 0.01, wanted is 1, so the result is the smallest count
    // that occurs.
    const double wanted = share * double(pixels);
    size_t below = 0;
    for (size_t v = 0; v < histogram.size(); ++v) {
        below += histogram[v];
        if (double(below) >= wanted)
            return uint32_t(v);
    }
    // Reached only if the histogram holds fewer pixels than wanted.
    return kFullScale;
}

// 1 - E[(a - b)^2] / (2 var) over horizontal neighbours a, b: 1 for a smooth
// picture, 0 for independent pixels.
double neighbourCorrelation(const uint32_t *pixels, int width, int height)
{
    const size_t n = size_t(width) * size_t(height);
    double sum = 0, sumSquares = 0;
    for (size_t i = 0; i < n; ++i) {
        const double v = std::min(pixels[i], kFullScale);
        sum += v;
        sumSquares += v * v;
    }
    const double mean = sum / double(n);
    // Taken as E[v²] − mean²; rounding can leave a flat frame slightly negative, which the check
    // below treats as no variance.
    const double variance = sumSquares / double(n) - mean * mean;
    double differences = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t *row = pixels + size_t(y) * size_t(width);
        for (int x = 1; x < width; ++x) {
            const double d = double(std::min(row[x], kFullScale)) - double(std::min(row[x - 1], kFullScale));
            differences += d * d;
        }
    }
    // A flat frame returns 0 here rather than dividing by zero.
    if (variance <= 0)
        return 0;
    // Each row gives width − 1 pairs; judge's width ≥ 2 keeps this positive.
    const double pairs = double(height) * double(width - 1);
    return 1.0 - differences / pairs / (2.0 * variance);
}

} // namespace

Verdict judge(const uint32_t *pixels, int width, int height)
{
    if (!pixels || width < 2 || height < 2)
        return Verdict::Blank;
    const size_t n = size_t(width) * size_t(height);
    std::vector<size_t> histogram(kFullScale + 1, 0);
    for (size_t i = 0; i < n; ++i)
        ++histogram[std::min(pixels[i], kFullScale)];
    // Pixels at 0 and at full scale count together. Example: 1000 pixels with 251 at the ends
    // gives Saturated.
    if (double(histogram.front() + histogram.back()) > kSaturatedShare * double(n))
        return Verdict::Saturated;
    // Example: 1st percentile 1000 and 99th 1150 give a spread of 150, under 163.83, so the frame
    // is Blank.
    if (double(percentile(histogram, n, 0.99)) - double(percentile(histogram, n, 0.01)) < kBlankSpread)
        return Verdict::Blank;
    if (neighbourCorrelation(pixels, width, height) < kMinCorrelation)
        return Verdict::Noise;
    return Verdict::Plausible;
}

const char *name(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Plausible:
        return "plausible";
    case Verdict::Blank:
        return "blank";
    case Verdict::Saturated:
        return "saturated";
    case Verdict::Noise:
        return "noise";
    }
    // Reached only for a value outside the enum.
    return "?";
}

} // namespace FramePlausibility
