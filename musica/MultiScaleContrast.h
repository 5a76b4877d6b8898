#pragma once

#include <opencv2/core.hpp>

// Multi-scale contrast amplification of an 8-bit BGR image, in place.
//
// The luminance (mean of the three channels) is split into a Laplacian pyramid
// of up to kLevels band-pass images plus a low-pass residual. Every band
// coefficient x (in gray levels) is remapped by a compressive power law with
// its sign kept:
//     y = T * (|x| / T)^p                for |x| >= C
//     y = |x| * (C / T)^(p - 1)          for |x| <  C   (linear, caps noise gain)
// so faint detail gains up to (C / T)^(p - 1) while coefficients beyond T, the
// steps of strong edges, are compressed and cannot overshoot into clipping. The
// image is rebuilt from the remapped bands, shifted back to its original mean,
// and the luminance change is added to each channel with rounding and
// saturation. Every pixel result depends only on the input, never on how the
// rows are split between threads.
namespace musica
{

constexpr int kLevels = 6;      // band-pass levels at most
constexpr int kMinSide = 8;     // no level smaller than this
constexpr float kPower = 0.75f; // p
constexpr float kKnee = 32.0f;  // T, gray levels: gain 1 here
constexpr float kLinear = 2.0f; // C, gray levels: below, constant gain 2

// Enhances a CV_8UC3 image (any row stride) in place. False, with the image
// untouched, for other types or an empty image. Keeps its float working images
// per calling thread between calls.
bool enhance(cv::Mat &bgr);

} // namespace musica
