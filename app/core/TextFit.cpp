#include "TextFit.h"

#include <QFontMetrics>
#include <QtMath>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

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

// Puts break chances into every piece of text between two line-break
// opportunities (spaces, but also between Japanese characters or Thai words)
// that is wider than the box, so word wrap can split it instead of clipping
// it. They go between whole characters as the reader sees them, never
// between a letter and its marks.
QString breakLongWords(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    QString out;
    int start = 0;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    lines.toStart();
    while (lines.toNextBoundary() >= 0) {
        const int end = lines.position();
        const QString piece = text.mid(start, end - start);
        if (metrics.horizontalAdvance(piece.trimmed()) <= width) {
            out += piece;
        } else {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, piece);
            int from = 0;
            while (graphemes.toNextBoundary() >= 0) {
                const int to = graphemes.position();
                if (from > 0 && !piece.at(from).isSpace())
                    out += kBreakChance;
                out += piece.mid(from, to - from);
                from = to;
            }
        }
        start = end;
    }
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
