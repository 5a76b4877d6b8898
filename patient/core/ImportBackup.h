#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The files a data import replaced, kept beside the images folder in a folder
// named after the import's time ("images-before-import-yyyyMMdd-hhmmss"), so
// that a restored data set the program cannot start with, or the wrong one,
// can be undone by hand. A start that passed its database check removes the
// folders older than kKeepDays; a start that failed keeps them all and names
// the newest in its notice. Threads: any (files only).
namespace ImportBackup
{

inline constexpr int kKeepDays = 7;

// A folder for an import at `when` that does not exist yet (a suffix "-2",
// "-3", ... when two imports share a second).
QString newFolder(const QString &imagesDir, const QDateTime &when);
// The backup folders beside `imagesDir`, newest first (absolute paths).
QStringList folders(const QString &imagesDir);
// The import time a backup folder's name carries; invalid for other names.
QDateTime folderTime(const QString &folder);
// Removes the folders whose import lies more than kKeepDays before `now`;
// the removed paths.
QStringList pruneAfterSoundStart(const QString &imagesDir, const QDateTime &now);
// Translated line for the notice of a start whose check failed, naming the
// newest backup folder; empty when there is none.
QString startFailureNote(const QString &imagesDir);

} // namespace ImportBackup
