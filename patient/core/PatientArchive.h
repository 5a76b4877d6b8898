#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// Backup and restore of the patient data set: every regular, visible file
// directly inside the images folder (the main database and the numbered
// images) under its bare name, and the patients' report folders under
// "reportInfo/<folder>/<file>", as one ZIP archive (ZIP64 when it grows past
// the classic limits). Accounts and settings (the configuration database),
// calibration files and report templates are not part of it.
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

// Why an import was refused. The user sees the one text of each reason
// (refusalText) below the general failure line; the log gets the detail.
enum class Refusal {
    None,
    CannotRead,       // not a ZIP file, damaged, or an entry larger than it says
    Unsafe,           // an entry would land outside the folder, or is a link
    NotPatientData,   // no main database among the entries
    DatabaseUnusable, // the main database fails its check or lacks tables
    DatabaseForeign,  // it holds a trigger, a view or a table the program does not make so
    TooLarge,         // does not fit the free space with the reserve
    NotWritable,      // the staging folder or the images folder takes no file
    Unsettled,        // an earlier import failed or was cut short; a restart settles it
};
// Source text (context "PatientArchive") of a reason; empty for None.
const char *refusalText(Refusal refusal);

// Free space an import leaves at least, for the database and new exposures.
inline constexpr qint64 kFreeSpaceReserve = qint64(1) << 30;

// Top-level archive folder of the report folders.
QString reportsEntry();

// Bare name of the main database in the folder, and the side files SQLite
// keeps beside it while it writes ("-journal", "-wal", "-shm"), which belong
// to the live file alone and are neither exported nor restored.
QString databaseFileName();
bool isDatabaseSideFile(const QString &name);

// Files of the data set, by name ignoring case: regular, not hidden, directly
// in `folder`, without the database's side files; `exclude` (an absolute
// path) is left out when it lies there.
QStringList dataSetFiles(const QString &folder, const QString &exclude = QString());

// Writes the archive to `zipPath`, replacing a file that is there. The main
// database goes in as a snapshot SQLite takes of it (VACUUM INTO), so rows
// written meanwhile cannot tear it. With a `reportsDir`, the archive carries
// its patient folders (an empty "reportInfo/" when there are none, so that a
// restore knows there were none); an empty text leaves reports out. The file
// appears only when everything was written; on failure nothing is left at
// `zipPath` (an older file there stays) and `error` names the cause. A
// report file whose name no entry can hold fails the export; its path then
// goes to `unstorable` as well, for the user.
bool exportArchive(const QString &imagesDir, const QString &reportsDir, const QString &zipPath,
                   QString *error = nullptr, const Progress &progress = {}, QString *unstorable = nullptr);
// The export keeps its database snapshot in "<images>.export-XXXXXX" beside
// the images folder while it runs.
QString exportCopySuffix();
// At start, while no export can run: removes the snapshot folders a killed
// export left, and the partial archive it left hidden on the target drive
// (the export records where it writes beside the images folder). Their paths.
QStringList removeExportLeftovers(const QString &imagesDir);

struct ImportResult {
    Refusal refusal = Refusal::None;
    QString detail;    // for the log
    QString backupDir; // where the replaced files are kept; empty when none were replaced
    // A failed import whose old set could not be put back whole: the files
    // it had set aside wait here, and the next start tries again.
    QString keptDir;
    bool ok() const { return refusal == Refusal::None; }
};

// Restores an archive into `imagesDir` and `reportsDir`: every entry is
// checked before anything is written; the archive must fit the free space
// with the reserve; entries are extracted into a staging folder beside
// `imagesDir` and compared with their stored size and checksum; the staged
// main database must pass its integrity check and hold the program's tables
// and nothing the program does not make (ImportedSchema).
// Only then are the files moved in, over files of the same name; the replaced
// files go to a backup folder dated `now` (ImportBackup). Files the archive
// does not hold stay. An archive with report folders replaces the reports
// folder whole (the old one is kept as "reportInfo" in the backup folder);
// one without leaves it alone. The import runs as one transaction
// (ImportJournal): on any failure, and at the next start after the process
// died in it, `imagesDir` and `reportsDir` are as they were.
ImportResult importArchive(const QString &zipPath, const QString &imagesDir, const QString &reportsDir,
                           const QDateTime &now, const Progress &progress = {});
// The same, dated now, with the detail as the only report.
bool importArchive(const QString &zipPath, const QString &imagesDir, const QString &reportsDir,
                   QString *error = nullptr, const Progress &progress = {});

// Staging folder used by importArchive, beside `imagesDir`.
QString stagingDir(const QString &imagesDir);

// Tests stop an import at a named point ("staged 1", "staged", "checked",
// "moving", "moved 3" after the third move, "reports moved", "moved",
// "closed"), for instance by killing the process there. Empty: none.
using StepHook = std::function<void(const QString &point)>;
void setStepHookForTesting(StepHook hook);

} // namespace PatientArchive
