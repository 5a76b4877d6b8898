#pragma once

#include <QString>

// Whether an image a report names may be shown and printed: only files of the
// images folder, and no larger than the import limit, so that a hand-edited
// or foreign report can neither reach other files nor cost gigabytes.
namespace ReportImage
{

enum class Verdict { Empty, Ok, Outside, Missing, Unreadable, TooLarge };

// path as the report stores it (relative to the working directory, or
// absolute); imagesFolder the folder the program stores its images in.
// Reads the image's header only, never its pixels.
Verdict check(const QString &path, const QString &imagesFolder, qint64 maxPixels);

} // namespace ReportImage
