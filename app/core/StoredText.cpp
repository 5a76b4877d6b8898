/*
 * Filters text down to what XML 1.0 can carry. isStorable judges one code point. storable walks
 * the UTF-16 text, keeping valid surrogate pairs and allowed units. oneLine builds on storable and
 * turns line breaks into spaces. readableXml does the same filtering on raw UTF-8 bytes so that
 * older files parse again.
 */
#include "StoredText.h"

namespace StoredText
{

bool isStorable(char32_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

QString storable(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is kept as a pair; a lone surrogate of either
        // kind falls to isStorable, which refuses the whole D800 to DFFF range.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(c);
            kept.append(text.at(++i));
        } else if (isStorable(c.unicode())) {
            kept.append(c);
        }
    }
    // A text with nothing to remove stays the same object: no copy, and a
    // null text stays null.
    return kept.size() == text.size() ? text : kept;
}

QString oneLine(const QString &text)
{
    const QString kept = storable(text);
    QString line;
    line.reserve(kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        const char16_t c = kept.at(i).unicode();
        if (c == u'\r' && i + 1 < kept.size() && kept.at(i + 1) == QLatin1Char('\n'))
            continue; // CR LF is one break
        const bool lineBreak = c == u'\r' || c == u'\n' || c == 0x85 || c == 0x2028 || c == 0x2029;
        line.append(lineBreak ? QChar(u' ') : kept.at(i));
    }
    // Comparing with kept returns the same object when no break was replaced, as storable does.
    return line == kept ? kept : line;
}

QByteArray readableXml(const QByteArray &utf8)
{
    QByteArray kept;
    kept.reserve(utf8.size());
    const auto byteAt = [&utf8](int i) { return static_cast<unsigned char>(utf8.at(i)); };
    for (int i = 0; i < utf8.size(); ++i) {
        const unsigned char b = byteAt(i);
        // Masking with 0xFE matches both BE and BF, so EF BF BE and EF BF BF are each skipped as
        // three bytes.
        if (b == 0xEF && i + 2 < utf8.size() && byteAt(i + 1) == 0xBF && (byteAt(i + 2) & 0xFE) == 0xBE) {
            i += 2; // U+FFFE or U+FFFF
            continue;
        }
        // Bytes of 0x20 and above pass untouched, so multi-byte sequences survive; below that only
        // 0x09, 0x0A and 0x0D remain, and 0x0C (form feed) is dropped.
        if (b >= 0x20 || isStorable(b))
            kept.append(char(b));
    }
    return kept;
}

} // namespace StoredText
