#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Backup and restore of the patient data set: every regular, visible file
// directly inside the images folder (the main database and the numbered
// images), as one ZIP archive (ZIP64 when it grows past the classic limits).
//
// Threads: any; the functions touch only the files named by their arguments.
// They run on a pool thread in the program, so they report through their
// result and the progress callback, never through widgets.
namespace PatientArchive
{

// Called with the fraction done (0 to 1) while an archive is written or read.
using Progress = std::function<void(double fraction)>;

// Why an entry name is refused on import.
enum class EntryProblem {
    None,
    Empty,
    Absolute,    // "/x" or "\x"
    DrivePart,   // "C:x" or any colon (a drive or an alternate data stream on Windows)
    ParentStep,  // a ".." component, split at "/" and at "\"
    ControlChar, // a NUL, line break or other control character
    Symlink,
};

// Checks one raw entry name as stored in the archive. Folder names end in "/".
EntryProblem checkEntryName(const QByteArray &rawName);

// Files of the data set, by name ignoring case: regular, not hidden, directly
// in `folder`; `exclude` (an absolute path) is left out when it lies there.
QStringList dataSetFiles(const QString &folder, const QString &exclude = QString());

// Writes the archive to `zipPath`, replacing a file that is there. The file
// appears only when everything was written; on failure nothing is left at
// `zipPath` (an older file there stays) and `error` names the cause.
bool exportArchive(const QString &imagesDir, const QString &zipPath, QString *error = nullptr,
                   const Progress &progress = {});

// Restores an archive into `imagesDir`: every entry is checked before anything
// is written, extracted into a staging folder beside `imagesDir` and compared
// with its stored size and checksum; only then are the files moved in, over
// files of the same name. Files the archive does not hold stay. On any
// failure the staging folder is removed and `imagesDir` is as it was. An
// archive without file entries is a failure.
bool importArchive(const QString &zipPath, const QString &imagesDir, QString *error = nullptr,
                   const Progress &progress = {});

// Staging and backup folders used by importArchive, beside `imagesDir`.
QString stagingDir(const QString &imagesDir);
QString backupDir(const QString &imagesDir);

} // namespace PatientArchive
