#pragma once

#include <QByteArray>

// The XV sensor's calibration file judged as the XV library reads it: the
// words "XVCAL1" and the gain count, read as the C++ stream reads words and
// numbers (blanks, tabs and line ends around them are skipped, a '+' before
// the count is taken), then exactly one byte, whatever it is, taken as the
// line's end (the library writes an LF), then the count's 4-byte gains.
namespace XvCalibrationFile
{

// The library reads at most this many gains.
constexpr quint64 kMaxGains = quint64(1) << 26;

// A gain corrects one pixel's response to the panel's mean. The calibration
// exposure sits at about 9000 of the 14-bit converter's 16383 counts, so a
// pixel answering with more than 1.8 times the mean saturates there and no
// run can give a gain under 0.55; a pixel answering with under half the mean
// is a defect, not a response to correct. The simulated panel's run gives
// 0.85 to 1.18. Anything outside [0.5, 2] is no gain of a working panel.
constexpr float kMinGain = 0.5f;
constexpr float kMaxGain = 2.0f;

enum class Verdict {
    Usable,
    Damaged,       // not "XVCAL1 <count>" with 1 to kMaxGains, or no byte after the count
    LineEnd,       // the header line ends in more than the one byte the library takes
    GainsShort,    // fewer bytes than the count's gains
    TrailingBytes, // bytes after the last gain
    NotANumber,    // a gain NaN or infinite
    NoGains,       // every gain zero
    OutOfRange,    // a gain outside [kMinGain, kMaxGain]
};

Verdict check(const QByteArray &bytes);

} // namespace XvCalibrationFile
