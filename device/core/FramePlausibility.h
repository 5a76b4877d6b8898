#pragma once

#include <cstdint>

// Whether an XV frame is a picture at all, which is what shows that the
// calibration it went through works. The frame is the sensor's 14-bit counts
// (0 to kFullScale) as the library delivers them, gain-corrected. Judged in
// this order:
// - Saturated: over a quarter of the pixels at either end of the scale;
// - Blank: the 1st and 99th percentiles of the pixels closer than 1 % of the
//   full scale (164 counts), as all-zero gains leave it;
// - Noise: neighbours along a row correlate below 0.8 (a picture changes
//   slowly from pixel to pixel, gains of the wrong pixels do not: the
//   simulated sensor's pictures give 0.98 to 0.99, gains drawn at random
//   from 0.5 to 2 give 0.73);
// - else Plausible. A frame under 2 x 2 pixels is Blank.
namespace FramePlausibility
{

constexpr uint32_t kFullScale = 16383;

enum class Verdict { Plausible, Blank, Saturated, Noise };

// Any thread; pixels holds width * height values, rows without gaps.
Verdict judge(const uint32_t *pixels, int width, int height);
const char *name(Verdict verdict);

} // namespace FramePlausibility
