// The gray gamma's fast route on eight lanes. Built with AVX2 and FMA code
// generation (and without contraction, so every other rounding is the written
// one); nothing here runs unless the processor reports both.

#include "AdaptiveGammaRows.h"

// MSVC's /arch:AVX2 implies FMA but does not say so.
#if defined(__AVX2__) && (defined(__FMA__) || defined(_MSC_VER))

#include <immintrin.h>

namespace
{

constexpr double kDarkLimit = -0.4;

// The same polynomial as the 128-bit route, with fused multiply-adds: each one
// rounds once where that route may round twice, so its error bound holds here.
inline __m256 exp2Approx(__m256 x)
{
    x = _mm256_min_ps(_mm256_max_ps(x, _mm256_set1_ps(-100.f)), _mm256_set1_ps(100.f));
    const __m256i n = _mm256_cvtps_epi32(x); // nearest, ties to even
    const __m256 f = _mm256_sub_ps(x, _mm256_cvtepi32_ps(n));
    const __m256 f2 = _mm256_mul_ps(f, f), f4 = _mm256_mul_ps(f2, f2);
    const __m256 p01 = _mm256_fmadd_ps(f, _mm256_set1_ps(6.931471805599453e-01f), _mm256_set1_ps(1.0f));
    const __m256 p23 =
        _mm256_fmadd_ps(f, _mm256_set1_ps(5.550410866482158e-02f), _mm256_set1_ps(2.402265069591007e-01f));
    const __m256 p456 = _mm256_fmadd_ps(
        f2, _mm256_set1_ps(1.5403530393381606e-04f),
        _mm256_fmadd_ps(f, _mm256_set1_ps(1.3333558146428443e-03f), _mm256_set1_ps(9.618129107628477e-03f)));
    const __m256 p = _mm256_fmadd_ps(f4, p456, _mm256_fmadd_ps(f2, p23, p01));
    return _mm256_castsi256_ps(_mm256_add_epi32(_mm256_castps_si256(p), _mm256_slli_epi32(n, 23)));
}

inline __m256 absPs(__m256 x)
{
    return _mm256_and_ps(x, _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff)));
}

// All-ones where y, rounded to `rounded`, lies within the margin of a midpoint.
inline __m256 nearMidpoint(__m256 y, __m256i rounded)
{
    return _mm256_cmp_ps(absPs(_mm256_sub_ps(y, _mm256_cvtepi32_ps(rounded))),
                         _mm256_set1_ps(0.5f - kGammaRowMargin), _CMP_GT_OQ);
}

inline __m256i clampByte(__m256i v)
{
    return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), _mm256_set1_epi32(255));
}

// Bytes of eight pixels as 32-bit lanes; `redo` marks the lanes that need the
// exact rule.
inline __m256i eightPixels(const uchar *levels, const float *means, const GammaRowSetup &s, int &redo)
{
    const __m256 one = _mm256_set1_ps(1.f), v255 = _mm256_set1_ps(255.f);
    const __m256 k = _mm256_set1_ps(s.k);
    const __m256 diff = _mm256_sub_ps(_mm256_loadu_ps(means), k);
    __m256 g = _mm256_div_ps(diff, k);
    if (s.normal) {
        const __m256 t = _mm256_add_ps(one, diff);
        const __m256 grown = _mm256_mul_ps(g, _mm256_mul_ps(_mm256_mul_ps(t, t), t));
        g = _mm256_blendv_ps(g, grown, _mm256_cmp_ps(diff, _mm256_setzero_ps(), _CMP_GT_OQ));
    } else {
        g = _mm256_add_ps(g, _mm256_set1_ps(s.offset));
    }
    const __m256 h = exp2Approx(g);
    const __m256i idx = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(levels)));
    const __m256 lv = _mm256_i32gather_ps(s.log2Levels, idx, 4);
    const __m256 powH = exp2Approx(_mm256_mul_ps(h, lv));
    const __m256 y = _mm256_mul_ps(powH, v255);
    __m256i bytes = _mm256_cvtps_epi32(y);
    // Exponents beyond the clamp (only for a tiny k) take the exact rule too.
    __m256 unsure =
        _mm256_or_ps(nearMidpoint(y, bytes), _mm256_cmp_ps(absPs(g), _mm256_set1_ps(100.f), _CMP_GT_OQ));
    if (s.normal) {
        const __m256 lifted = _mm256_cmp_ps(diff, _mm256_set1_ps(s.liftedBelow), _CMP_LE_OQ);
        if (_mm256_movemask_ps(lifted) != 0) {
            // In the lifted lanes g is diff / k exactly, so mix is too.
            const __m256d limit = _mm256_set1_pd(kDarkLimit);
            const __m128 mixLo =
                _mm256_cvtpd_ps(_mm256_sub_pd(limit, _mm256_cvtps_pd(_mm256_castps256_ps128(g))));
            const __m128 mixHi =
                _mm256_cvtpd_ps(_mm256_sub_pd(limit, _mm256_cvtps_pd(_mm256_extractf128_ps(g, 1))));
            const __m256 mix = _mm256_insertf128_ps(_mm256_castps128_ps256(mixLo), mixHi, 1);
            const __m256 o = _mm256_add_ps(_mm256_div_ps(mix, _mm256_set1_ps(5.f)), h);
            const __m256 lift = _mm256_mul_ps(_mm256_mul_ps(exp2Approx(_mm256_mul_ps(o, lv)), mix), v255);
            const __m256 kept = _mm256_mul_ps(_mm256_mul_ps(powH, _mm256_sub_ps(one, mix)), v255);
            const __m256i liftByte = _mm256_cvtps_epi32(lift), keptByte = _mm256_cvtps_epi32(kept);
            unsure = _mm256_blendv_ps(
                unsure, _mm256_or_ps(nearMidpoint(lift, liftByte), nearMidpoint(kept, keptByte)), lifted);
            // Each term saturates on its own, as in the exact rule.
            bytes = _mm256_castps_si256(_mm256_blendv_ps(
                _mm256_castsi256_ps(bytes),
                _mm256_castsi256_ps(_mm256_add_epi32(clampByte(keptByte), clampByte(liftByte))), lifted));
        }
    }
    redo = _mm256_movemask_ps(unsure);
    return bytes;
}

} // namespace

bool gamma_row_avx2_built()
{
    return true;
}

int gamma_row_avx2(const uchar *levels, const float *means, int cols, const GammaRowSetup &setup, uchar *out)
{
    int j = 0;
    for (; j + 16 <= cols; j += 16) {
        int redo[2];
        const __m256i b0 = eightPixels(levels + j, means + j, setup, redo[0]);
        const __m256i b1 = eightPixels(levels + j + 8, means + j + 8, setup, redo[1]);
        // packs works within 128-bit halves: put the four quarters back in order.
        const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(b0, b1), _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + j),
                         _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1)));
        for (int q = 0; q < 2; ++q)
            for (int lanes = redo[q]; lanes != 0; lanes &= lanes - 1) {
                int x = j + 8 * q;
                for (int bit = lanes & -lanes; bit > 1; bit >>= 1)
                    ++x;
                out[x] = gamma_gray_pixel(levels[x], means[x], setup.k, setup.offset);
            }
    }
    return j;
}

#else

bool gamma_row_avx2_built()
{
    return false;
}

int gamma_row_avx2(const uchar *, const float *, int, const GammaRowSetup &, uchar *)
{
    return 0;
}

#endif
