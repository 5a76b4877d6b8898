#pragma once

// Vector routes of gamma_gray_row, shared between AdaptiveGamma.cpp and the
// translation units compiled for wider instruction sets. Each route fills whole
// blocks only, gives every pixel whose rounding it cannot vouch for to
// gamma_gray_pixel, and returns the number of columns it did.

// Only the plain interface header: the wider routes' translation units must not
// instantiate any inline code that the linker could then share with the rest.
#include <opencv2/core/hal/interface.h>

struct GammaRowSetup {
    const float *log2Levels; // log2 of the unit value of each level, finite for 0
    bool normal;             // offset above the dark limit
    float k;
    float offset;
    float liftedBelow; // largest diff that still takes the dark lift
};

// Terms closer than this to a rounding midpoint take the exact rule.
constexpr float kGammaRowMargin = 1e-3f;

// As declared in AdaptiveGamma.h: the exact rule for one pixel.
uchar gamma_gray_pixel(uchar level, float mean, float k, float offset);

// True when this build holds the AVX2 route.
bool gamma_row_avx2_built();

// The AVX2 + FMA route; 0 when it is not built in. Call only when the processor
// has both.
int gamma_row_avx2(const uchar *levels, const float *means, int cols, const GammaRowSetup &setup, uchar *out);
