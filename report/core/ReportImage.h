#pragma once

#include <QString>
#include <QStringList>

// Whether an image a report names may be shown and printed: only files of the
// images folder that a results row of the report's own patient names, and no
// larger than the import limit, so that a hand-edited or foreign report can
// neither reach other files nor cost gigabytes, and a report never shows
// another patient's image that came to carry the same file name (a database
// restored from an export, then a new image under the old number).
namespace ReportImage
{

enum class Verdict { Empty, Ok, Outside, NotThePatients, Missing, Unreadable, TooLarge };

// path as the report stores it (relative to the working directory, or
// absolute); imagesFolder the folder the program stores its images in;
// patientImages the image paths (img_url) of the results rows of the report's
// patient. Reads the image's header only, never its pixels.
Verdict check(const QString &path, const QString &imagesFolder, qint64 maxPixels,
              const QStringList &patientImages);

} // namespace ReportImage
