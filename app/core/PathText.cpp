#include "PathText.h"

#include <QDir>

namespace PathText
{

QString shown(const QString &path)
{
    // Left-to-right marks on both sides: strong characters that claim the
    // separators at either end for the path's own direction.
    const QChar ltrMark(0x200E);
    return ltrMark + QDir::toNativeSeparators(path) + ltrMark;
}

} // namespace PathText
