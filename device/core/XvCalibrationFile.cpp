#include "XvCalibrationFile.h"

#include <cmath>
#include <cstring>

namespace XvCalibrationFile
{

namespace
{

// The C locale's white space, which the stream skips around words.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Where the gains start, or -1 when the library reads no header. count
// receives the gains announced.
int gainsStart(const QByteArray &bytes, quint64 *count)
{
    static const QByteArray magic("XVCAL1");
    int i = 0;
    const int size = bytes.size();
    while (i < size && isBlank(bytes.at(i)))
        ++i;
    int word = i;
    while (word < size && !isBlank(bytes.at(word)))
        ++word;
    if (bytes.mid(i, word - i) != magic)
        return -1;
    i = word;
    while (i < size && isBlank(bytes.at(i)))
        ++i;
    // A '-' would wrap to a count far over the limit: the library refuses it.
    if (i < size && bytes.at(i) == '+')
        ++i;
    const int digits = i;
    quint64 value = 0;
    while (i < size && bytes.at(i) >= '0' && bytes.at(i) <= '9') {
        value = value * 10 + quint64(bytes.at(i) - '0');
        if (value > kMaxGains)
            return -1;
        ++i;
    }
    if (i == digits || value == 0 || i >= size)
        return -1;
    *count = value;
    return i + 1; // the one byte taken as the line end
}

Verdict checkGains(const char *gains, quint64 count)
{
    bool allZero = true, inRange = true;
    for (quint64 i = 0; i < count; ++i) {
        float gain;
        std::memcpy(&gain, gains + i * 4, 4);
        if (!std::isfinite(gain))
            return Verdict::NotANumber;
        allZero = allZero && gain == 0.0f;
        inRange = inRange && gain >= kMinGain && gain <= kMaxGain;
    }
    return allZero ? Verdict::NoGains : inRange ? Verdict::Usable : Verdict::OutOfRange;
}

} // namespace

Verdict check(const QByteArray &bytes)
{
    quint64 count = 0;
    const int start = gainsStart(bytes, &count);
    if (start < 0)
        return Verdict::Damaged;
    const quint64 payload = quint64(bytes.size() - start), wanted = count * 4;
    if (payload < wanted)
        return Verdict::GainsShort;
    if (payload > wanted) {
        // Blanks or line ends right after the header (a CR before the LF, a
        // blank line) push every gain off by as many bytes.
        const quint64 extra = payload - wanted;
        quint64 blanks = 0;
        while (blanks < extra && isBlank(bytes.at(start + int(blanks))))
            ++blanks;
        return blanks == extra ? Verdict::LineEnd : Verdict::TrailingBytes;
    }
    return checkGains(bytes.constData() + start, count);
}

} // namespace XvCalibrationFile
