#include "ScriptFont.h"

QString ScriptFont::family(const QString &formFamily, Qt::LayoutDirection direction)
{
    // Installed with fonts-noto-core; it carries Latin digits and
    // punctuation too, so a name or number inside the question matches it.
    if (direction == Qt::RightToLeft)
        return QStringLiteral("Noto Sans Arabic");
    return formFamily;
}
