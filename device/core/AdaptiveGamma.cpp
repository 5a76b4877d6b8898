#include "AdaptiveGamma.h"
#include "AdaptiveGammaRows.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{

constexpr double kDarkLimit = -0.4;

// Exponentiation as the tone rules define it: double arithmetic on float
// arguments, result rounded back to float.
inline float powd(float base, float exponent)
{
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// Per-pixel exponents of the normal branch for a local mean b.
struct MixStep {
    float h;       // exponent applied to V
    bool lifted;   // dark neighbourhood: the colour gets an extra lift
    float mix = 0; // weight of the lift
    float o = 0;   // exponent of the lift
};

// 2^e and x^3 in double, rounded to float; the table-driven path below uses the
// cheaper exp2 and a plain product, which round to the same floats.
struct ExactPow {
    static float exp2(float e) { return powd(2.0f, e); }
    static float cube(float x) { return powd(x, 3.0f); }
};
struct FastPow {
    static float exp2(float e) { return static_cast<float>(std::exp2(static_cast<double>(e))); }
    static float cube(float x)
    {
        const double xd = x;
        return static_cast<float>(xd * xd * xd);
    }
};

template <typename Pow = ExactPow> inline MixStep mixStep(float b, float k)
{
    const float diff = b - k;
    float g = diff / k;
    if (diff > 0)
        g = g * Pow::cube(1 + diff);
    MixStep s{Pow::exp2(g), !(static_cast<double>(diff) > kDarkLimit)};
    if (s.lifted) {
        s.mix = static_cast<float>(kDarkLimit - static_cast<double>(g));
        s.o = s.mix / 5 + s.h;
    }
    return s;
}

template <typename Pow = ExactPow> inline float darkExponent(float b, float k, float offset)
{
    return Pow::exp2((b - k) / k + offset);
}

// Float value of an 8-bit sample exactly as convertTo(..., 1.0 / 255) makes it.
const std::array<float, 256> &unitTable()
{
    static const std::array<float, 256> t = [] {
        std::array<float, 256> v{};
        cv::Mat bytes(1, 256, CV_8UC1), floats;
        for (int i = 0; i < 256; ++i)
            bytes.at<uchar>(i) = static_cast<uchar>(i);
        bytes.convertTo(floats, CV_32FC1, 1.0 / 255);
        for (int i = 0; i < 256; ++i)
            v[static_cast<std::size_t>(i)] = floats.at<float>(i);
        return v;
    }();
    return t;
}

inline uchar toByte(float unit)
{
    return cv::saturate_cast<uchar>(unit * 255.0f);
}

bool channelsEqual(const cv::Mat &bgr)
{
    std::atomic<bool> equal{true};
    cv::parallel_for_(cv::Range(0, bgr.rows), [&](const cv::Range &rows) {
        for (int i = rows.start; i < rows.end && equal.load(std::memory_order_relaxed); ++i) {
            const uchar *p = bgr.ptr<uchar>(i);
            int differs = 0;
            for (int j = 0; j < bgr.cols; ++j, p += 3)
                differs |= (p[0] ^ p[1]) | (p[0] ^ p[2]);
            if (differs)
                equal.store(false, std::memory_order_relaxed);
        }
    });
    return equal.load();
}

// log2 of every unit value, so that v^e becomes exp2(e * log2 v).
const std::array<double, 256> &log2Table()
{
    static const std::array<double, 256> t = [] {
        std::array<double, 256> l{};
        for (std::size_t i = 0; i < 256; ++i)
            l[i] = std::log2(static_cast<double>(unitTable()[i]));
        return l;
    }();
    return t;
}

inline float powUnit(double log2v, float e)
{
    return static_cast<float>(std::exp2(static_cast<double>(e) * log2v));
}

#if CV_SIMD128
// Fast path: 255 * v^h from single-precision 2^x by a polynomial, four pixels
// at a time, and the exact rule only where the approximation could round
// differently.
//
// Error bound. exp2Approx has relative error below 5e-7 on the clamped range
// (degree-6 Taylor remainder 1.7e-7 plus float rounding in its evaluation).
// The exponent g agrees with the exact one to 4 ulp (float cube instead of a
// double one), so h' = h (1 + r) with |r| <= ln2 * 2.1 * 2.4e-7 + 5e-7 + 2^-24
// < 9e-7; the lift exponent o = mix / 5 + h (0.56..0.74, h <= 0.62 there) then
// has relative error below 1.1e-6, and so has e' = h' log2 v or o' log2 v (float
// table, float product). Each rounded term c * 255 * 2^e (e <= 0, c = 1, mix or
// 1 - mix computed exactly) moves by at most
// 255 * (ln2 |e| 2^e * 1.1e-6 + 5e-7 + 4 * 2^-24), and ln2 |e| 2^e <= 1/e, so by
// less than 3e-4 from the float that the exact rule rounds. A term further than
// kMargin from a rounding midpoint n + 0.5 therefore rounds to the same byte; the
// others (about 2 * kMargin of them per term) take the exact rule. The branches
// (diff > 0, the dark lift, the dark image) are chosen on the same float values
// as the exact rule.
// The AVX2 route (AdaptiveGammaAvx2.cpp) evaluates the same terms on eight
// lanes; its fused multiply-adds round once where this route may round twice.
constexpr float kMargin = kGammaRowMargin;

CV_ALWAYS_INLINE cv::v_float32x4 exp2Approx(cv::v_float32x4 x)
{
    using namespace cv;
    // Kept where 2^n stays a normal float; 255 * 2^-100 rounds to 0 anyway.
    x = v_min(v_max(x, v_setall_f32(-100.f)), v_setall_f32(100.f));
    const v_int32x4 n = v_round(x);
    const v_float32x4 f = x - v_cvt_f32(n); // exact, in [-0.5, 0.5]
    // Taylor coefficients of 2^f, evaluated by Estrin's scheme for a short
    // dependency chain.
    const v_float32x4 f2 = f * f, f4 = f2 * f2;
    const v_float32x4 p01 = v_fma(f, v_setall_f32(6.931471805599453e-01f), v_setall_f32(1.0f));
    const v_float32x4 p23 =
        v_fma(f, v_setall_f32(5.550410866482158e-02f), v_setall_f32(2.402265069591007e-01f));
    const v_float32x4 p456 =
        v_fma(f2, v_setall_f32(1.5403530393381606e-04f),
              v_fma(f, v_setall_f32(1.3333558146428443e-03f), v_setall_f32(9.618129107628477e-03f)));
    const v_float32x4 p = v_fma(f4, p456, v_fma(f2, p23, p01));
    return v_reinterpret_as_f32(v_reinterpret_as_s32(p) + (n << 23));
}

// log2 of the unit values in single precision; level 0 gets a finite stand-in
// whose power is far below half a level.
const std::array<float, 256> &log2TableF()
{
    static const std::array<float, 256> t = [] {
        std::array<float, 256> l{};
        for (std::size_t i = 0; i < 256; ++i)
            l[i] = i == 0 ? -1000.f : static_cast<float>(log2Table()[i]);
        return l;
    }();
    return t;
}

// Largest float that the exact rule still treats as a dark neighbourhood
// (diff <= -0.4 in double).
float liftedLimit()
{
    float f = static_cast<float>(kDarkLimit);
    if (static_cast<double>(f) > kDarkLimit)
        f = std::nextafter(f, -1.0f);
    return f;
}

struct FastRow {
    const float *lgf;
    bool normal;
    cv::v_float32x4 k, offset, liftedBelow;

    // Bytes of four pixels; `redo` marks the lanes that need the exact rule.
    CV_ALWAYS_INLINE cv::v_int32x4 operator()(const uchar *levels, const float *means, int &redo) const
    {
        using namespace cv;
        const v_float32x4 one = v_setall_f32(1.f), v255 = v_setall_f32(255.f);
        const v_float32x4 diff = v_load(means) - k;
        v_float32x4 g = diff / k;
        if (normal) {
            const v_float32x4 t = one + diff;
            g = v_select(diff > v_setzero_f32(), g * (t * t * t), g);
        } else {
            g = g + offset;
        }
        const v_float32x4 h = exp2Approx(g);
        const v_float32x4 lv(lgf[levels[0]], lgf[levels[1]], lgf[levels[2]], lgf[levels[3]]);
        const v_float32x4 powH = exp2Approx(h * lv);
        const v_float32x4 y = powH * v255;
        v_int32x4 bytes = v_round(y);
        // Exponents beyond the clamp (only for a tiny k) take the exact rule too.
        v_float32x4 unsure = nearMidpoint(y, bytes) | (v_abs(g) > v_setall_f32(100.f));
        if (normal) {
            const v_float32x4 lifted = diff <= liftedBelow;
            if (v_check_any(lifted)) {
                // In the lifted lanes g is diff / k exactly, so mix is too.
                const v_float64x2 limit = v_setall_f64(kDarkLimit);
                const v_float32x4 mix = v_cvt_f32(limit - v_cvt_f64(g), limit - v_cvt_f64_high(g));
                const v_float32x4 o = mix / v_setall_f32(5.f) + h;
                const v_float32x4 lift = exp2Approx(o * lv) * mix * v255;
                const v_float32x4 kept = powH * (one - mix) * v255;
                const v_int32x4 liftByte = v_round(lift), keptByte = v_round(kept);
                unsure =
                    v_select(lifted, nearMidpoint(lift, liftByte) | nearMidpoint(kept, keptByte), unsure);
                // Each term saturates on its own, as in the exact rule.
                const v_int32x4 lo = v_setzero_s32(), hi = v_setall_s32(255);
                bytes = v_select(v_reinterpret_as_s32(lifted),
                                 v_min(v_max(keptByte, lo), hi) + v_min(v_max(liftByte, lo), hi), bytes);
            }
        }
        redo = v_signmask(unsure);
        return bytes;
    }

    // True where y, rounded to `rounded`, lies within kMargin of a midpoint.
    static CV_ALWAYS_INLINE cv::v_float32x4 nearMidpoint(const cv::v_float32x4 &y,
                                                         const cv::v_int32x4 &rounded)
    {
        using namespace cv;
        return v_abs(y - v_cvt_f32(rounded)) > v_setall_f32(0.5f - kMargin);
    }
};

// The 128-bit route over whole blocks of 16; returns the columns done.
int fastRow128(const uchar *levels, const float *means, int cols, const FastRow &row, uchar *out, float k,
               float offset)
{
    using namespace cv;
    int j = 0;
    for (; j + 16 <= cols; j += 16) {
        int redo[4];
        const v_int32x4 b0 = row(levels + j, means + j, redo[0]);
        const v_int32x4 b1 = row(levels + j + 4, means + j + 4, redo[1]);
        const v_int32x4 b2 = row(levels + j + 8, means + j + 8, redo[2]);
        const v_int32x4 b3 = row(levels + j + 12, means + j + 12, redo[3]);
        v_store(out + j, v_pack_u(v_pack(b0, b1), v_pack(b2, b3)));
        for (int q = 0; q < 4; ++q)
            for (int lanes = redo[q]; lanes != 0; lanes &= lanes - 1) {
                const int x = j + 4 * q + trailingZeros32(static_cast<unsigned>(lanes));
                out[x] = gamma_gray_pixel(levels[x], means[x], k, offset);
            }
    }
    return j;
}
#endif

// Unit values in units of 2^-31: each is a float in [0, 1] whose exponent is at
// least -8, so a whole multiple of 2^-31, and sums of a few million of them
// stay exact in 64 bits.
const std::array<std::int64_t, 256> &unitTable31()
{
    static const std::array<std::int64_t, 256> t = [] {
        std::array<std::int64_t, 256> v{};
        for (std::size_t i = 0; i < 256; ++i)
            v[i] = static_cast<std::int64_t>(std::ldexp(static_cast<double>(unitTable()[i]), 31));
        return v;
    }();
    return t;
}

// gamma_local_mean, calling `perRow(i)` as soon as row i of the mean is written
// (while it is still in cache).
//
// cv::blur sums the floats in double, exactly for a < 2048 (below 2^22 in
// units of 2^-31 fits 53 bits), and scales each sum by 1 / (a * a) into a
// float. The same exact sums come here from integers: per column over the
// rows of the box (a running sum), then across the row by differences of a
// prefix sum, so each float is the same double product rounded.
template <class PerRow>
double localMeanRows(const cv::Mat &gray, int a, const cv::Range &rows, cv::Mat &mean, const PerRow &perRow)
{
    const std::array<std::int64_t, 256> &unit = unitTable31();
    const int cols = gray.cols;
    const int r = a / 2;
    const double scale = 1.0 / (a * a);
    constexpr double kUnit = 1.0 / 2147483648.0; // 2^-31
    // Kept per thread: a band's sums, reused from band to band.
    thread_local std::vector<std::int64_t> colSums, prefix;
    colSums.assign(static_cast<std::size_t>(cols), 0);
    prefix.resize(static_cast<std::size_t>(cols) + 2 * static_cast<std::size_t>(r) + 1);
    const auto row = [&](int y) {
        return gray.ptr<uchar>(cv::borderInterpolate(y, gray.rows, cv::BORDER_REFLECT_101));
    };
    std::int64_t *c = colSums.data();
    for (int y = rows.start - r; y <= rows.start + r; ++y) {
        const uchar *p = row(y);
        for (int j = 0; j < cols; ++j)
            c[j] += unit[p[j]];
    }
    double total = 0;
    for (int i = rows.start; i < rows.end; ++i) {
        if (i > rows.start) {
            const uchar *in = row(i + r);
            const uchar *out = row(i - 1 - r);
            for (int j = 0; j < cols; ++j)
                c[j] += unit[in[j]] - unit[out[j]];
        }
        // prefix[x + r + 1] sums the column sums of reflected columns -r..x.
        std::int64_t *q = prefix.data();
        std::int64_t run = 0;
        *q++ = 0;
        for (int x = -r; x < 0; ++x)
            *q++ = run += c[cv::borderInterpolate(x, cols, cv::BORDER_REFLECT_101)];
        for (int x = 0; x < cols; ++x)
            *q++ = run += c[x];
        for (int x = cols; x < cols + r; ++x)
            *q++ = run += c[cv::borderInterpolate(x, cols, cv::BORDER_REFLECT_101)];
        const std::int64_t *pre = prefix.data();
        float *m = mean.ptr<float>(i);
        for (int j = 0; j < cols; ++j)
            m[j] = static_cast<float>(static_cast<double>(pre[j + a] - pre[j]) * kUnit * scale);
        // The row's box sums telescope to the last a prefix sums minus the first a.
        double rowSum = 0;
        for (int j = 0; j < a; ++j)
            rowSum += static_cast<double>(pre[cols + j]) - static_cast<double>(pre[j]);
        total += rowSum * kUnit * scale;
        perRow(i);
    }
    return total;
}

// One gray row as three equal channels, as cvtColor(GRAY2BGR) makes it.
void grayRowToBgr(const uchar *in, int cols, uchar *out)
{
    int j = 0;
#if CV_SIMD128
    for (; j + 16 <= cols; j += 16) {
        const cv::v_uint8x16 v = cv::v_load(in + j);
        cv::v_store_interleave(out + 3 * j, v, v, v);
    }
#endif
    for (; j < cols; ++j)
        out[3 * j] = out[3 * j + 1] = out[3 * j + 2] = in[j];
}

// The rows at the ends of a range, where the pixels before and after are
// available, blur the same as in one pass over the whole plane: the window sums
// are exact in double (unit values are multiples of 2^-31 below 1), so where a
// running sum starts does not change them.
void blurRows(const cv::Mat &value, cv::Mat &blurred, int a, const cv::Range &rows)
{
    cv::Mat dst = blurred.rowRange(rows);
    cv::blur(value.rowRange(rows), dst, cv::Size(a, a), cv::Point(-1, -1), cv::BORDER_REFLECT_101);
}

} // namespace

uchar gamma_gray_pixel(uchar level, float mean, float k, float offset)
{
    const double lv = log2Table()[level];
    if (!(static_cast<double>(offset) > kDarkLimit))
        return toByte(powUnit(lv, darkExponent<FastPow>(mean, k, offset)));
    const MixStep s = mixStep<FastPow>(mean, k);
    if (!s.lifted)
        return toByte(powUnit(lv, s.h));
    const uchar lift = toByte(powUnit(lv, s.o) * s.mix);
    return cv::saturate_cast<uchar>(toByte((1 - s.mix) * powUnit(lv, s.h)) + lift);
}

bool gamma_route_available(GammaRoute route)
{
    switch (route) {
    case GammaRoute::Widest:
        return true;
    case GammaRoute::Simd128:
        return CV_SIMD128 != 0;
    case GammaRoute::Avx2: {
        static const bool available = gamma_row_avx2_built() && cv::checkHardwareSupport(CV_CPU_AVX2) &&
                                      cv::checkHardwareSupport(CV_CPU_FMA3);
        return available;
    }
    }
    return false;
}

void gamma_gray_row(const uchar *levels, const float *means, int cols, float k, float offset, uchar *out)
{
    gamma_gray_row(levels, means, cols, k, offset, out, GammaRoute::Widest);
}

void gamma_gray_row(const uchar *levels, const float *means, int cols, float k, float offset, uchar *out,
                    GammaRoute route)
{
    if (route == GammaRoute::Widest || !gamma_route_available(route))
        route = gamma_route_available(GammaRoute::Avx2) ? GammaRoute::Avx2 : GammaRoute::Simd128;
    int j = 0;
#if CV_SIMD128
    const bool normal = static_cast<double>(offset) > kDarkLimit;
    if (route == GammaRoute::Avx2)
        j = gamma_row_avx2(levels, means, cols,
                           GammaRowSetup{log2TableF().data(), normal, k, offset, liftedLimit()}, out);
    else
        j = fastRow128(levels, means, cols,
                       FastRow{log2TableF().data(), normal, cv::v_setall_f32(k), cv::v_setall_f32(offset),
                               cv::v_setall_f32(liftedLimit())},
                       out, k, offset);
#endif
    for (; j < cols; ++j)
        out[j] = gamma_gray_pixel(levels[j], means[j], k, offset);
}

cv::Mat gamma_correction_gray(const cv::Mat &gray, int kernelSize, float k)
{
    cv::Mat out;
    gamma_correction_gray(gray, kernelSize, k, out);
    return out;
}

void gamma_correction_gray(const cv::Mat &gray, int kernelSize, float k, cv::Mat &out, cv::Mat *bgr)
{
    if (gray.empty() || gray.type() != CV_8UC1 || !std::isfinite(k) || !(k > 0)) {
        out.release();
        if (bgr != nullptr)
            bgr->release();
        return;
    }
    if (bgr != nullptr)
        bgr->create(gray.size(), CV_8UC3);
    const auto finishRow = [&](int i) {
        if (bgr != nullptr)
            grayRowToBgr(out.ptr<uchar>(i), gray.cols, bgr->ptr<uchar>(i));
    };
    const int a = gamma_kernel_size(gray.rows, gray.cols, kernelSize);
    // Kept per thread between frames: fresh float planes cost more in page
    // faults than the filtering.
    thread_local cv::Mat valuePlane, blurredPlane;
    // Named references: the worker threads below must see this thread's planes.
    cv::Mat &value = valuePlane;
    cv::Mat &blurred = blurredPlane;
    blurred.create(gray.size(), CV_32FC1);
    out.create(gray.size(), CV_8UC1);

    // The mean runs in bands, each summing its part of the mean of the means.
    // Two bands per thread: a band that starts late on a busy machine holds up
    // the pass by half as much. A band starts with the sums of a rows, so bands
    // stay above twice that.
    const int bands = std::max(1, std::min(2 * cv::getNumThreads(), gray.rows / (2 * a)));
    std::vector<double> sums(static_cast<std::size_t>(bands), 0.0);
    const auto bandRows = [&](int band) {
        return cv::Range(gray.rows * band / bands, gray.rows * (band + 1) / bands);
    };
    // Most images are not dark as a whole, and the normal rule does not use the
    // mean of the means: each band applies it to every row as soon as that
    // row's mean is there. A dark image is done again below.
    const bool guessed = a < kGammaExactBox;
    if (guessed) {
        constexpr float kNormal = 0.0f; // any offset above the dark limit
        cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range &range) {
            for (int band = range.start; band < range.end; ++band)
                sums[static_cast<std::size_t>(band)] =
                    localMeanRows(gray, a, bandRows(band), blurred, [&](int i) {
                        gamma_gray_row(gray.ptr<uchar>(i), blurred.ptr<float>(i), gray.cols, k, kNormal,
                                       out.ptr<uchar>(i));
                        finishRow(i);
                    });
        });
    } else {
        // Boxes too large for exact integer sums: the float filter itself.
        const std::array<float, 256> &unit = unitTable();
        value.create(gray.size(), CV_32FC1);
        cv::parallel_for_(cv::Range(0, gray.rows), [&](const cv::Range &rows) {
            for (int i = rows.start; i < rows.end; ++i) {
                const uchar *p = gray.ptr<uchar>(i);
                float *v = value.ptr<float>(i);
                for (int j = 0; j < gray.cols; ++j)
                    v[j] = unit[p[j]];
            }
        });
        cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range &range) {
            for (int band = range.start; band < range.end; ++band) {
                blurRows(value, blurred, a, bandRows(band));
                sums[static_cast<std::size_t>(band)] = cv::sum(blurred.rowRange(bandRows(band)))[0];
            }
        });
    }
    // Only the dark rule uses the mean's value; elsewhere the band sums decide
    // the branch, unless they come too close to the limit for their rounding.
    double total = 0;
    for (double s : sums)
        total += s;
    const double approx = total / (static_cast<double>(gray.rows) * gray.cols) - static_cast<double>(k);
    float d = static_cast<float>(approx);
    if (!(approx > kDarkLimit + 1e-5))
        d = static_cast<float>(cv::mean(blurred)[0]) - k;
    if (guessed && static_cast<double>(d) > kDarkLimit)
        return;

    cv::parallel_for_(cv::Range(0, gray.rows), [&](const cv::Range &rows) {
        for (int i = rows.start; i < rows.end; ++i) {
            gamma_gray_row(gray.ptr<uchar>(i), blurred.ptr<float>(i), gray.cols, k, d, out.ptr<uchar>(i));
            finishRow(i);
        }
    });
}

double gamma_local_mean(const cv::Mat &gray, int a, const cv::Range &rows, cv::Mat &mean)
{
    return localMeanRows(gray, a, rows, mean, [](int) {});
}

int gamma_kernel_size(int rows, int cols, int kernelSize)
{
    int a = kernelSize == -1 ? std::min(rows, cols) / 30 : kernelSize;
    if (a % 2 == 0)
        a -= 1;
    return std::max(a, 1);
}

void ParallelBGR::operator()(const cv::Range &rows) const
{
    const int cols = m_bgr->cols;
    for (int i = rows.start; i < rows.end; ++i) {
        const float *bl = m_blurred->ptr<float>(i);
        float *px = m_bgr->ptr<float>(i);
        for (int j = 0; j < cols; ++j) {
            const float f = darkExponent(bl[j], m_k, m_offset);
            float *c = px + 3 * j;
            c[0] = powd(c[0], f);
            c[1] = powd(c[1], f);
            c[2] = powd(c[2], f);
        }
    }
}

void ParallelMix::operator()(const cv::Range &rows) const
{
    const int cols = m_bgr->cols;
    for (int i = rows.start; i < rows.end; ++i) {
        const float *bl = m_blurred->ptr<float>(i);
        float *v = m_value->ptr<float>(i);
        float *px = m_bgr->ptr<float>(i);
        for (int j = 0; j < cols; ++j) {
            const MixStep s = mixStep(bl[j], m_k);
            float *c = px + 3 * j;
            if (!s.lifted) {
                v[j] = powd(v[j], s.h);
                c[0] = c[1] = c[2] = 0.0f;
            } else {
                c[0] = powd(c[0], s.o) * s.mix;
                c[1] = powd(c[1], s.o) * s.mix;
                c[2] = powd(c[2], s.o) * s.mix;
                v[j] = (1 - s.mix) * powd(v[j], s.h);
            }
        }
    }
}

cv::Mat gamma_correction(const cv::Mat &input, int kernelSize, float k)
{
    if (input.empty() || input.type() != CV_8UC3 || !std::isfinite(k) || !(k > 0))
        return {};
    const int a = gamma_kernel_size(input.rows, input.cols, kernelSize);
    // A gray image in three channels has H and S 0, and the HSV round trip
    // returns V unchanged: the same per-pixel rules on one plane give the
    // identical bytes at a fraction of the memory traffic.
    if (channelsEqual(input)) {
        cv::Mat gray, out;
        cv::extractChannel(input, gray, 0);
        cv::cvtColor(gamma_correction_gray(gray, kernelSize, k), out, cv::COLOR_GRAY2BGR);
        return out;
    }

    cv::Mat bgr;
    input.convertTo(bgr, CV_32FC3, 1.0 / 255);
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    std::vector<cv::Mat> planes;
    cv::split(hsv, planes);
    cv::Mat &value = planes[2];

    cv::Mat blurred;
    cv::blur(value, blurred, cv::Size(a, a), cv::Point(-1, -1), cv::BORDER_REFLECT_101);

    const float m = static_cast<float>(cv::mean(blurred)[0]);
    const float d = m - k;
    const cv::Range all(0, input.rows);
    cv::Mat out;
    if (static_cast<double>(d) > kDarkLimit) {
        cv::parallel_for_(all, ParallelMix(&value, &blurred, &bgr, k));
        cv::merge(planes, hsv);
        cv::Mat back;
        cv::cvtColor(hsv, back, cv::COLOR_HSV2BGR);
        cv::Mat p, q;
        back.convertTo(p, CV_8UC3, 255);
        bgr.convertTo(q, CV_8UC3, 255);
        cv::add(p, q, out);
    } else {
        cv::parallel_for_(all, ParallelBGR(&blurred, &bgr, k, d));
        bgr.convertTo(out, CV_8UC3, 255);
    }
    return out;
}
