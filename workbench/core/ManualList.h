#pragma once

#include <QString>
#include <QStringList>

// The manuals the help menu opens: the PDF files of one folder.
namespace ManualList
{

// Paths (folder + "/" + name) of the regular files in `folder` whose name
// ends in ".pdf" in any case, ordered by name ignoring case. Sub-folders never
// count, whatever their name. Empty when the folder is missing.
QStringList manualFiles(const QString &folder);

} // namespace ManualList
