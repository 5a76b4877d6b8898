#include "TextFit.h"

#include <QFontMetrics>
#include <QtMath>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace
{

constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
const QChar kBreakChance(0x200B); // zero-width space

QFont withPointSize(QFont font, int size)
{
    font.setPointSize(size);
    return font;
}

// Puts a break chance between the characters of every word that is wider
// than the box, so word wrap can split it instead of clipping it.
QString breakLongWords(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    QString out;
    QString word;
    const auto flush = [&] {
        if (metrics.horizontalAdvance(word) > width) {
            for (int i = 0; i < word.size(); ++i) {
                if (i > 0 && !word.at(i).isLowSurrogate())
                    out += kBreakChance;
                out += word.at(i);
            }
        } else {
            out += word;
        }
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isSpace()) {
            flush();
            out += c;
        } else {
            word += c;
        }
    }
    flush();
    return out;
}

} // namespace

bool TextFit::fitsIn(const QString &text, const QFont &font, const QSize &box)
{
    const QRect area(QPoint(0, 0), box);
    const QRect needed = QFontMetrics(font).boundingRect(area, kFlags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

TextFit::Fit TextFit::fit(const QString &text, const QFont &font, const QSize &box, int minPointSize)
{
    const int start = font.pointSize() > 0 ? font.pointSize() : minPointSize;
    if (box.isEmpty())
        return {start, text, false};
    for (int size = start; size >= minPointSize; --size) {
        if (fitsIn(text, withPointSize(font, size), box))
            return {size, text, true};
    }
    const QFont smallest = withPointSize(font, minPointSize);
    const QString broken = breakLongWords(text, smallest, box.width());
    return {minPointSize, broken, fitsIn(broken, smallest, box)};
}

int TextFit::widestWord(const QString &text, const QFont &font)
{
    // Laid-out text takes its advance rounded up, not to the nearest pixel.
    const QFontMetricsF metrics(font);
    int widest = 0;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, qCeil(metrics.horizontalAdvance(word)));
    return widest;
}
