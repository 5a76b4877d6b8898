/*
 * Decides whether an image path may go into a patient's report. Checks run in a fixed order, and
 * the first one that fails gives the verdict: empty, outside the images folder, not among the
 * patient's recorded images, missing, a link leading out, unreadable, or over maxPixels.
 */
#include "ReportImage.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace ReportImage
{

namespace
{

bool inside(const QString &path, const QString &folder)
{
    // The added '/' keeps a sibling such as "/img2" from counting as inside "/img"; an empty
    // folder admits nothing.
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

Verdict check(const QString &path, const QString &imagesFolder, qint64 maxPixels,
              const QStringList &patientImages)
{
    if (path.isEmpty())
        return Verdict::Empty;
    const QString folder = QDir::cleanPath(QDir(imagesFolder).absolutePath());
    const QFileInfo info(path);
    const QString absolute = absoluteClean(path);
    if (!inside(absolute, folder))
        return Verdict::Outside;
    // The file name alone proves nothing: numbers came back after a restore.
    const bool recorded =
        std::any_of(patientImages.cbegin(), patientImages.cend(), [&](const QString &image) {
            return !image.isEmpty() && absoluteClean(image) == absolute;
        });
    if (!recorded)
        return Verdict::NotThePatients;
    if (!info.isFile())
        return Verdict::Missing;
    // Links may lead out of the folder.
    if (!inside(info.canonicalFilePath(), QFileInfo(folder).canonicalFilePath()))
        return Verdict::Outside;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return reader.canRead() ? Verdict::Ok : Verdict::Unreadable;
    // qint64 keeps width times height from overflowing int, e.g. 50000×50000 = 2.5e9.
    if (qint64(size.width()) * size.height() > maxPixels)
        return Verdict::TooLarge;
    return Verdict::Ok;
}

} // namespace ReportImage
