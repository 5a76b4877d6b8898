#include "PresetMenuText.h"

#include <QFontMetrics>

namespace PresetMenuText
{

QString shown(const QString &preset, const QFontMetrics &metrics, int maxWidth)
{
    if (preset.trimmed().isEmpty())
        return QString();
    // A tab in a menu entry starts its shortcut column, and a line break a
    // second line: both read as a space here; the image gets the text whole.
    QString line = preset;
    for (QChar &c : line)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    QString out = metrics.elidedText(line, Qt::ElideRight, maxWidth);
    // The ellipsis is neutral: at the end of a right-to-left text in a
    // left-to-right menu (or the other way round) it would stand at the
    // text's start. A mark of the text's own direction keeps it at the end.
    if (out != line)
        out += line.isRightToLeft() ? QChar(0x200F) : QChar(0x200E);
    // An ampersand would mark the next letter as the entry's shortcut.
    out.replace(QLatin1Char('&'), QLatin1String("&&"));
    return out;
}

} // namespace PresetMenuText
