#include "AdaptiveGamma.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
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

// The pipeline's images are gray in three channels. For them H and S are 0 and
// the HSV round trip returns V unchanged, so the same per-pixel rules run on one
// plane and write the bytes directly: the result is identical, at a fraction of
// the memory traffic.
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

cv::Mat grayCorrection(const cv::Mat &input, int a, float k)
{
    const std::array<float, 256> &unit = unitTable();
    const std::array<double, 256> &lg = log2Table();
    // Kept per thread between frames: fresh float planes cost more in page
    // faults than the filtering.
    thread_local cv::Mat valuePlane, blurredPlane;
    // Named references: the worker threads below must see this thread's planes.
    cv::Mat &value = valuePlane;
    cv::Mat &blurred = blurredPlane;
    value.create(input.size(), CV_32FC1);
    cv::parallel_for_(cv::Range(0, input.rows), [&](const cv::Range &rows) {
        for (int i = rows.start; i < rows.end; ++i) {
            const uchar *p = input.ptr<uchar>(i);
            float *v = value.ptr<float>(i);
            for (int j = 0; j < input.cols; ++j)
                v[j] = unit[p[3 * j]];
        }
    });
    cv::blur(value, blurred, cv::Size(a, a), cv::Point(-1, -1), cv::BORDER_REFLECT_101);
    const float d = static_cast<float>(cv::mean(blurred)[0]) - k;
    const bool normal = static_cast<double>(d) > kDarkLimit;

    cv::Mat out(input.size(), CV_8UC3);
    cv::parallel_for_(cv::Range(0, input.rows), [&](const cv::Range &rows) {
        for (int i = rows.start; i < rows.end; ++i) {
            const float *bl = blurred.ptr<float>(i);
            const uchar *in = input.ptr<uchar>(i);
            uchar *o = out.ptr<uchar>(i);
            for (int j = 0; j < input.cols; ++j) {
                const double lv = lg[in[3 * j]];
                uchar byte;
                if (normal) {
                    const MixStep s = mixStep<FastPow>(bl[j], k);
                    if (!s.lifted) {
                        byte = toByte(powUnit(lv, s.h));
                    } else {
                        const uchar lift = toByte(powUnit(lv, s.o) * s.mix);
                        byte = cv::saturate_cast<uchar>(toByte((1 - s.mix) * powUnit(lv, s.h)) + lift);
                    }
                } else {
                    byte = toByte(powUnit(lv, darkExponent<FastPow>(bl[j], k, d)));
                }
                o[3 * j] = o[3 * j + 1] = o[3 * j + 2] = byte;
            }
        }
    });
    return out;
}

} // namespace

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
    if (channelsEqual(input))
        return grayCorrection(input, a, k);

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
