#include "MultiScaleContrast.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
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

#if CV_SIMD128
// amplifyFast on four lanes at a time, in the same float operations; a group
// holding a coefficient beyond the table goes through the scalar form. Returns
// the columns done.
int amplifyRow(const float *f, const float *u, float *b, int cols, const float *t)
{
    const cv::v_float32x4 steps = cv::v_setall_f32(static_cast<float>(kSteps));
    const cv::v_float32x4 limit = cv::v_setall_f32(static_cast<float>(kTableSize - 1));
    const cv::v_float32x4 sign = cv::v_reinterpret_as_f32(cv::v_setall_u32(0x80000000u));
    int j = 0;
    for (; j + 4 <= cols; j += 4) {
        const cv::v_float32x4 x = cv::v_load(f + j) - cv::v_load(u + j);
        const cv::v_float32x4 pos = cv::v_abs(x) * steps;
        if (cv::v_check_any(pos >= limit)) {
            for (int k = j; k < j + 4; ++k)
                b[k] = amplifyFast(f[k] - u[k], t);
            continue;
        }
        const cv::v_int32x4 idx = cv::v_trunc(pos);
        const cv::v_float32x4 frac = pos - cv::v_cvt_f32(idx);
        const cv::v_float32x4 t0 = cv::v_lut(t, idx);
        const cv::v_float32x4 t1 = cv::v_lut(t + 1, idx);
        const cv::v_float32x4 y = t0 + frac * (t1 - t0);
        cv::v_store(b + j, y | (x & sign));
    }
    return j;
}
#endif

// Stripe count for parallel_for_ over `rows`, at least `minRows` rows each: the
// default of one row per stripe costs more in dispatch (and, for pyrUp stripes,
// in overlap) than the work. The split never changes the result.
double stripesFor(int rows, int minRows)
{
    return std::max(1, rows / minRows);
}

// cv::pyrUp runs on one thread, so it is run on overlapping row stripes: each
// stripe takes one extra source row on either side, and only output rows whose
// whole 5-tap support lies inside the stripe are kept. Those rows are computed
// by exactly the same arithmetic as in one whole-image call, so the result does
// not depend on the split.
//
// Upsamples what output rows [2 * rows.start, end) of `src` brought to
// `dstSize` need into `scratch`, a view of `storage`, and returns the output
// row scratch starts at. Stripes differ in height by a row or two; the storage
// only grows, as a fresh block of this size per stripe would be mapped and
// page-faulted in anew each time.
int pyrUpStripe(const cv::Mat &src, cv::Size dstSize, const cv::Range &rows, std::vector<float> &storage,
                cv::Mat &scratch)
{
    const int first = std::max(rows.start - 1, 0);
    const int last = std::min(rows.end + 1, src.rows);
    const int outRows = last == src.rows ? dstSize.height - 2 * first : 2 * (last - first);
    const std::size_t need = static_cast<std::size_t>(outRows) * static_cast<std::size_t>(dstSize.width);
    if (storage.size() < need)
        storage.resize(need + need / 4);
    scratch = cv::Mat(outRows, dstSize.width, CV_32FC1, storage.data());
    cv::pyrUp(src.rowRange(first, last), scratch, scratch.size());
    return 2 * first;
}

// cv::pyrDown as well, on overlapping row stripes: output row y reads source
// rows 2y - 2 .. 2y + 2, so a stripe of output rows [a, b) takes source rows
// from 2a - 2 (even, so its rows pair up as in the whole image) to 2b + 2.
// Every row it keeps reads only rows inside, or reflects at the image's own
// edges as the whole-image call does: the same arithmetic, the same floats.
void pyrDownRows(const cv::Mat &src, cv::Mat &dst)
{
    const cv::Size dstSize((src.cols + 1) / 2, (src.rows + 1) / 2);
    dst.create(dstSize, CV_32FC1);
    cv::parallel_for_(
        cv::Range(0, dstSize.height),
        [&](const cv::Range &r) {
            thread_local std::vector<float> storage;
            const int first = std::max(2 * r.start - 2, 0);
            const int last = std::min(2 * r.end + 2, src.rows);
            const int outRows = (last - first + 1) / 2;
            const std::size_t need =
                static_cast<std::size_t>(outRows) * static_cast<std::size_t>(dstSize.width);
            if (storage.size() < need)
                storage.resize(need + need / 4);
            cv::Mat scratch(outRows, dstSize.width, CV_32FC1, storage.data());
            cv::pyrDown(src.rowRange(first, last), scratch, scratch.size());
            const std::size_t rowBytes = static_cast<std::size_t>(dstSize.width) * sizeof(float);
            for (int y = r.start; y < r.end; ++y)
                std::memcpy(dst.ptr<float>(y), scratch.ptr<float>(y - first / 2), rowBytes);
        },
        stripesFor(dstSize.height, 32));
}

int stripeEnd(const cv::Mat &src, cv::Size dstSize, const cv::Range &rows)
{
    return rows.end == src.rows ? dstSize.height : 2 * rows.end;
}

// `consume(row, up)` receives every output row of pyrUp(src) once, straight
// from a per-thread scratch buffer, so no full-size copy is written.
template <class Consume> void pyrUpRows(const cv::Mat &src, cv::Size dstSize, const Consume &consume)
{
    cv::parallel_for_(
        cv::Range(0, src.rows),
        [&](const cv::Range &r) {
            thread_local std::vector<float> storage;
            cv::Mat scratch;
            const int offset = pyrUpStripe(src, dstSize, r, storage, scratch);
            const int end = stripeEnd(src, dstSize, r);
            for (int i = 2 * r.start; i < end; ++i)
                consume(i, scratch.ptr<float>(i - offset));
        },
        stripesFor(src.rows, 16));
}

// The same for two sources of one size, upsampled side by side.
template <class Consume>
void pyrUpRows2(const cv::Mat &a, const cv::Mat &b, cv::Size dstSize, const Consume &consume)
{
    CV_DbgAssert(a.size() == b.size());
    cv::parallel_for_(
        cv::Range(0, a.rows),
        [&](const cv::Range &r) {
            thread_local std::vector<float> storageA, storageB;
            cv::Mat scratchA, scratchB;
            const int offset = pyrUpStripe(a, dstSize, r, storageA, scratchA);
            pyrUpStripe(b, dstSize, r, storageB, scratchB);
            const int end = stripeEnd(a, dstSize, r);
            for (int i = 2 * r.start; i < end; ++i)
                consume(i, scratchA.ptr<float>(i - offset), scratchB.ptr<float>(i - offset));
        },
        stripesFor(a.rows, 16));
}

#if CV_SIMD128
// Sums of the three channels of 16 BGR pixels, low and high eight.
inline void channelSums(const uchar *p, cv::v_uint16x8 &lo, cv::v_uint16x8 &hi)
{
    cv::v_uint8x16 b, g, r;
    cv::v_load_deinterleave(p, b, g, r);
    cv::v_uint16x8 bl, bh, gl, gh, rl, rh;
    cv::v_expand(b, bl, bh);
    cv::v_expand(g, gl, gh);
    cv::v_expand(r, rl, rh);
    lo = bl + gl + rl;
    hi = bh + gh + rh;
}
#endif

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
    cv::Mat luma;               // finally the new luminance
    std::vector<cv::Mat> gauss; // levels 0..n, level 0 aliasing luma
    std::vector<cv::Mat> bands; // levels 1..n-1, remapped, then rebuilt in place
    // Row results, summed in row order afterwards whatever the thread split.
    std::vector<double> rowSums;
};

// i / 3 for every sum of three channel bytes.
const std::array<float, 766> &thirds()
{
    static const std::array<float, 766> t = [] {
        std::array<float, 766> v{};
        for (int i = 0; i < 766; ++i)
            v[static_cast<std::size_t>(i)] = static_cast<float>(i) / 3.0f;
        return v;
    }();
    return t;
}

double sumInOrder(const std::vector<double> &values)
{
    double total = 0;
    for (double s : values)
        total += s;
    return total;
}

// The remapped band b = amplify(f - u) of one row.
void amplifyBand(const float *f, const float *u, float *b, int n)
{
    const float *t = table().data();
    int j = 0;
#if CV_SIMD128
    j = amplifyRow(f, u, b, n, t);
#endif
    for (; j < n; ++j)
        b[j] = amplifyFast(f[j] - u[j], t);
}

// Luminance stage: ws.luma = mean of the three channels; returns its mean.
double lumaOf(const cv::Mat &bgr, Workspace &ws)
{
    const int rows = bgr.rows;
    const int cols = bgr.cols;
    const float *third = thirds().data();
    ws.luma.create(rows, cols, CV_32FC1);
    cv::Mat &luma = ws.luma;
    cv::parallel_for_(
        cv::Range(0, rows),
        [&](const cv::Range &r) {
            for (int i = r.start; i < r.end; ++i) {
                const uchar *p = bgr.ptr<uchar>(i);
                float *l = luma.ptr<float>(i);
                long long sum = 0;
                int j = 0;
#if CV_SIMD128
                // Same division as the table, so the same floats as the scalar tail.
                const cv::v_float32x4 three = cv::v_setall_f32(3.0f);
                cv::v_uint32x4 acc = cv::v_setzero_u32();
                for (; j + 16 <= cols; j += 16) {
                    cv::v_uint16x8 lo, hi;
                    channelSums(p + 3 * j, lo, hi);
                    const cv::v_uint16x8 halves[2] = {lo, hi};
                    for (int k = 0; k < 2; ++k) {
                        cv::v_uint32x4 s0, s1;
                        cv::v_expand(halves[k], s0, s1);
                        acc += s0 + s1;
                        cv::v_store(l + j + 8 * k, cv::v_cvt_f32(cv::v_reinterpret_as_s32(s0)) / three);
                        cv::v_store(l + j + 8 * k + 4, cv::v_cvt_f32(cv::v_reinterpret_as_s32(s1)) / three);
                    }
                }
                sum += cv::v_reduce_sum(acc);
#endif
                for (; j < cols; ++j) {
                    const int s3 = p[3 * j] + p[3 * j + 1] + p[3 * j + 2];
                    sum += s3;
                    l[j] = third[s3];
                }
                ws.rowSums[static_cast<std::size_t>(i)] = static_cast<double>(sum);
            }
        },
        stripesFor(rows, 16));
    return sumInOrder(ws.rowSums) / 3.0 / (static_cast<double>(rows) * cols);
}

// Number of band-pass levels an image of this size holds.
int levelsFor(int rows, int cols)
{
    int levels = 0;
    for (cv::Size size(cols, rows); levels < kLevels; ++levels) {
        size = cv::Size((size.width + 1) / 2, (size.height + 1) / 2);
        if (size.width < kMinSide || size.height < kMinSide)
            break;
    }
    return levels;
}

// Band stage: the Gaussian pyramid of ws.luma, each level halving the one
// before, and band-pass levels 1..levels-1, remapped as they are formed. The
// finest band is never stored: the rebuild forms it again where it sums it.
void bandsOf(Workspace &ws, int levels)
{
    ws.gauss.resize(static_cast<std::size_t>(levels) + 1);
    ws.bands.resize(static_cast<std::size_t>(levels));
    ws.gauss[0] = ws.luma;
    for (int l = 0; l < levels; ++l)
        pyrDownRows(ws.gauss[l], ws.gauss[l + 1]);
    for (int l = 1; l < levels; ++l) {
        const cv::Mat &fine = ws.gauss[l];
        cv::Mat &band = ws.bands[l];
        band.create(fine.size(), CV_32FC1);
        pyrUpRows(ws.gauss[l + 1], fine.size(), [&](int i, const float *u) {
            amplifyBand(fine.ptr<float>(i), u, band.ptr<float>(i), fine.cols);
        });
    }
}

// Rebuild stage: from the residual upward, each level summed into its band;
// the finest level, band and sum in one pass, is written over ws.luma (each
// row reads only its own). Returns the new luminance's mean.
double rebuild(Workspace &ws, int levels)
{
    cv::Mat &luma = ws.luma;
    const int cols = luma.cols;
    const cv::Mat *coarse = &ws.gauss[levels];
    for (int l = levels - 1; l >= 1; --l) {
        cv::Mat &band = ws.bands[l];
        const int n = band.cols;
        pyrUpRows(*coarse, band.size(), [&](int i, const float *u) {
            float *b = band.ptr<float>(i);
            for (int j = 0; j < n; ++j)
                b[j] = u[j] + b[j];
        });
        coarse = &band;
    }
    pyrUpRows2(ws.gauss[1], *coarse, luma.size(), [&](int i, const float *gaussUp, const float *up) {
        float *l = luma.ptr<float>(i);
        amplifyBand(l, gaussUp, l, cols);
        for (int j = 0; j < cols; ++j)
            l[j] = up[j] + l[j];
        ws.rowSums[static_cast<std::size_t>(i)] = rowSum(l, cols);
    });
    return sumInOrder(ws.rowSums) / (static_cast<double>(luma.rows) * cols);
}

// Apply stage: adds the luminance change (after + shift - before) to each
// channel, one rounded change per pixel, saturated.
void applyLuma(cv::Mat &bgr, const cv::Mat &after, float shift)
{
    const int rows = bgr.rows;
    const int cols = bgr.cols;
    const float *third = thirds().data();
    // Byte for a channel value plus a change, saturated; index value + change + 512.
    static const std::array<uchar, 1280> clampTable = [] {
        std::array<uchar, 1280> t{};
        for (int i = 0; i < 1280; ++i)
            t[static_cast<std::size_t>(i)] = cv::saturate_cast<uchar>(i - 512);
        return t;
    }();
    cv::parallel_for_(
        cv::Range(0, rows),
        [&](const cv::Range &r) {
            for (int i = r.start; i < r.end; ++i) {
                uchar *p = bgr.ptr<uchar>(i);
                const float *a = after.ptr<float>(i);
                int j = 0;
#if CV_SIMD128
                // Lane for lane the scalar arithmetic below: v_round rounds half to
                // even like cvRound, and the 16-bit adds never reach saturation.
                const cv::v_float32x4 three = cv::v_setall_f32(3.0f);
                const cv::v_float32x4 vshift = cv::v_setall_f32(shift);
                const cv::v_int32x4 low = cv::v_setall_s32(-512), high = cv::v_setall_s32(512);
                for (; j + 16 <= cols; j += 16) {
                    cv::v_uint16x8 lo, hi;
                    channelSums(p + 3 * j, lo, hi);
                    const cv::v_uint16x8 halves[2] = {lo, hi};
                    cv::v_int16x8 delta[2];
                    for (int k = 0; k < 2; ++k) {
                        cv::v_uint32x4 s0, s1;
                        cv::v_expand(halves[k], s0, s1);
                        const cv::v_float32x4 b0 = cv::v_cvt_f32(cv::v_reinterpret_as_s32(s0)) / three;
                        const cv::v_float32x4 b1 = cv::v_cvt_f32(cv::v_reinterpret_as_s32(s1)) / three;
                        const cv::v_int32x4 d0 = cv::v_round(cv::v_load(a + j + 8 * k) + vshift - b0);
                        const cv::v_int32x4 d1 = cv::v_round(cv::v_load(a + j + 8 * k + 4) + vshift - b1);
                        delta[k] = cv::v_pack(cv::v_min(cv::v_max(d0, low), high),
                                              cv::v_min(cv::v_max(d1, low), high));
                    }
                    cv::v_uint8x16 c[3];
                    cv::v_load_deinterleave(p + 3 * j, c[0], c[1], c[2]);
                    for (cv::v_uint8x16 &v : c) {
                        cv::v_uint16x8 vl, vh;
                        cv::v_expand(v, vl, vh);
                        v = cv::v_pack_u(cv::v_reinterpret_as_s16(vl) + delta[0],
                                         cv::v_reinterpret_as_s16(vh) + delta[1]);
                    }
                    cv::v_store_interleave(p + 3 * j, c[0], c[1], c[2]);
                }
                p += 3 * j;
#endif
                for (; j < cols; ++j, p += 3) {
                    const float before = third[p[0] + p[1] + p[2]];
                    // One rounded change for all channels keeps gray pixels gray.
                    const int delta = std::clamp(cvRound(a[j] + shift - before), -512, 512);
                    const uchar *clamp = clampTable.data() + 512 + delta;
                    p[0] = clamp[p[0]];
                    p[1] = clamp[p[1]];
                    p[2] = clamp[p[2]];
                }
            }
        },
        stripesFor(rows, 16));
}

} // namespace

bool enhance(cv::Mat &bgr)
{
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return false;
    thread_local Workspace ws;
    ws.rowSums.resize(static_cast<std::size_t>(bgr.rows));
    const double meanBefore = lumaOf(bgr, ws);
    const int levels = levelsFor(bgr.rows, bgr.cols);
    if (levels == 0)
        return true; // too small to hold any detail band
    bandsOf(ws, levels);
    const double meanAfter = rebuild(ws, levels);
    // The image keeps its mean brightness.
    applyLuma(bgr, ws.luma, static_cast<float>(meanBefore - meanAfter));
    ws.gauss[0].release(); // only aliases luma
    return true;
}

} // namespace musica
