#include "ReportImage.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace ReportImage
{

namespace
{

bool inside(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

Verdict check(const QString &path, const QString &imagesFolder, qint64 maxPixels)
{
    if (path.isEmpty())
        return Verdict::Empty;
    const QString folder = QDir::cleanPath(QDir(imagesFolder).absolutePath());
    const QFileInfo info(path);
    if (!inside(QDir::cleanPath(info.absoluteFilePath()), folder))
        return Verdict::Outside;
    if (!info.isFile())
        return Verdict::Missing;
    // Links may lead out of the folder.
    if (!inside(info.canonicalFilePath(), QFileInfo(folder).canonicalFilePath()))
        return Verdict::Outside;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return reader.canRead() ? Verdict::Ok : Verdict::Unreadable;
    if (qint64(size.width()) * size.height() > maxPixels)
        return Verdict::TooLarge;
    return Verdict::Ok;
}

} // namespace ReportImage
