/*
 * Builds and parses the names of stored result images, keyed by results row id, and works out the
 * tooth text and export name of a saved result.
 */
#include "ResultFiles.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace ResultFiles
{

QString resultPath(int number)
{
    return QStringLiteral("images/") + QString::number(number) + QStringLiteral(".bmp");
}

int idFromPath(const QString &path)
{
    if (!path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return -1;
    // Drops the four-letter suffix; "images/12_original.bmp" leaves the stem "12_original", which
    // fails toInt and gives -1, as do zero and negative numbers.
    QString stem = path.left(path.size() - 4);
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole stem.
    stem = stem.mid(stem.lastIndexOf(QLatin1Char('/')) + 1);
    bool ok = false;
    const int id = stem.toInt(&ok);
    return ok && id > 0 ? id : -1;
}

QString originalCompanionPath(int id)
{
    return QStringLiteral("./images/") + QString::number(id) + QStringLiteral("_original.bmp");
}

QString deletePath(int id)
{
    return QStringLiteral("./images/") + QString::number(id) + QStringLiteral(".bmp");
}

QString toothText(const std::array<bool, 85> &chosen)
{
    // Index i stands for tooth i + 1, so with chosen[10] as the first set entry the text is "11".
    for (int i = 0; i < 85; ++i)
        if (chosen[i])
            return QString::number(i + 1);
    return QStringLiteral("0");
}

QString exportFileName(const QString &chosen, const QString &selectedFilter)
{
    // An empty name and one that already has a suffix come back unchanged, so "scan.png" stays as
    // it is.
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    // Takes the first "*.x" of the filter: "scan" with "JPG(*.jpg)" becomes "scan.jpg"; a filter
    // without such a pattern leaves the name bare.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch m = pattern.match(selectedFilter);
    if (!m.hasMatch())
        return chosen;
    return chosen + QLatin1Char('.') + m.captured(1);
}

} // namespace ResultFiles
