#pragma once

// Adaptive gamma: lifts or lowers each pixel by the mean brightness around it.
// Pure functions of their arguments; callable from any thread.

#include <opencv2/core.hpp>

// Side of the box window used for the local mean. kernelSize -1 derives it from
// the smaller image side (one thirtieth); an even size is lowered by one and
// anything below 1 becomes 1, so tiny images still get a valid window.
int gamma_kernel_size(int rows, int cols, int kernelSize);

// Applies the adaptive gamma with strength k to an 8-bit 3-channel BGR image and
// returns a new image of the same size and type. Returns an empty image when the
// input is empty or not 8-bit 3-channel, or k is not a positive finite number.
// The input is left unchanged.
cv::Mat gamma_correction(const cv::Mat &input, int kernelSize, float k);

// The same for a gray image given as one 8-bit plane (the result of a gray image
// in three equal channels, in one channel). Empty for other input, as above.
cv::Mat gamma_correction_gray(const cv::Mat &gray, int kernelSize, float k);
// The same into `out`, whose buffer is reused when it has the size already;
// `out` is released for invalid input. `out` must not be `gray`. With `bgr`,
// the result also goes there in three equal channels (CV_8UC3, reused alike),
// as each row is done.
void gamma_correction_gray(const cv::Mat &gray, int kernelSize, float k, cv::Mat &out,
                           cv::Mat *bgr = nullptr);

// Local mean used by the gray route: the unit values (level / 255 in single
// precision) averaged over the a x a box (a odd) around each pixel, reflected at
// the image borders, for the rows `rows` of `gray`, written into the same rows of
// `mean` (CV_32FC1, gray's size). The floats are those cv::blur gives for the
// unit values: the box sums are exact, so any split into row ranges gives the
// same. Returns the sum of the means written (to within rounding). Needs
// 1 <= a < kGammaExactBox.
constexpr int kGammaExactBox = 2048;
double gamma_local_mean(const cv::Mat &gray, int a, const cv::Range &rows, cv::Mat &mean);

// Output level of one gray pixel: its level, the local mean around it, strength
// k and offset = mean of the local means - k (the dark rule applies from -0.4 down).
uchar gamma_gray_pixel(uchar level, float mean, float k, float offset);

// gamma_gray_pixel over a row of `cols` pixels, with identical results; most
// pixels take a vectorised approximation checked against the rounding.
void gamma_gray_row(const uchar *levels, const float *means, int cols, float k, float offset, uchar *out);

// Vector routes of gamma_gray_row. Widest is the one gamma_gray_row takes: AVX2
// where the processor has it (with FMA), else the 128-bit one (plain C++ where
// the build has no 128-bit vectors).
enum class GammaRoute { Widest, Simd128, Avx2 };
// False for Avx2 on a processor or build without it.
bool gamma_route_available(GammaRoute route);
// gamma_gray_row on the given route; an unavailable route falls back to Widest.
void gamma_gray_row(const uchar *levels, const float *means, int cols, float k, float offset, uchar *out,
                    GammaRoute route);

// Loop body for images that are dark as a whole: each channel c of F becomes
// c ^ 2^((Bl - k) / k + offset). Writes only the rows of its range.
class ParallelBGR : public cv::ParallelLoopBody
{
public:
    ParallelBGR(const cv::Mat *blurred, cv::Mat *bgr, float k, float offset)
        : m_blurred(blurred), m_bgr(bgr), m_k(k), m_offset(offset)
    {
    }
    ~ParallelBGR() override = default;
    void operator()(const cv::Range &rows) const override;

private:
    const cv::Mat *m_blurred; // CV_32FC1 local mean
    cv::Mat *m_bgr;           // CV_32FC3 in 0..1, changed in place
    float m_k;
    float m_offset; // mean(Bl) - k
};

// Loop body for images of normal brightness: V becomes V ^ h with h from the
// local mean; in dark neighbourhoods F carries an extra lift, elsewhere F is
// cleared. Writes only the rows of its range.
class ParallelMix : public cv::ParallelLoopBody
{
public:
    ParallelMix(cv::Mat *value, const cv::Mat *blurred, cv::Mat *bgr, float k)
        : m_value(value), m_blurred(blurred), m_bgr(bgr), m_k(k)
    {
    }
    ~ParallelMix() override = default;
    void operator()(const cv::Range &rows) const override;

private:
    cv::Mat *m_value;         // CV_32FC1 HSV value plane, changed in place
    const cv::Mat *m_blurred; // CV_32FC1 local mean
    cv::Mat *m_bgr;           // CV_32FC3 in 0..1, changed in place
    float m_k;
};
