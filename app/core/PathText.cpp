#include "PathText.h"

#include <QDir>

#include <algorithm>

namespace PathText
{

QString shown(const QString &path)
{
    // Isolated, so that the sentence around the path cannot claim its ends.
    // Between two right-to-left names a bare separator would take their
    // direction and the names would swap places: there a left-to-right mark
    // follows each separator. Latin paths stay as typed, for copying.
    const QChar isolate(0x2066);
    const QChar popIsolate(0x2069);
    const QChar ltrMark(0x200E);
    const QString native = QDir::toNativeSeparators(path);
    const bool rightToLeftNames = std::any_of(native.cbegin(), native.cend(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    QString out;
    out.reserve(native.size() * 2 + 2);
    out += isolate;
    for (const QChar c : native) {
        out += c;
        if (rightToLeftNames && (c == QLatin1Char('/') || c == QLatin1Char('\\')))
            out += ltrMark;
    }
    out += popIsolate;
    return out;
}

} // namespace PathText
