#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A data import as one transaction. The import records where it stands in a
// small journal beside the images folder ("images.import-journal") and,
// before the first file moves, its plan ("images.import-plan": every file it
// sets aside or puts in place). A start that finds the journal finishes an
// import whose files were all in place, and puts the old set back whole when
// the moves were under way; either way the staging folder goes. The files set
// aside are never deleted unless the old set was verified back in place.
//
// Threads: any; one caller at a time per images folder (the import task, or
// the start before anything else touches the folder).
namespace ImportJournal
{

enum class Phase {
    Staging, // unpacking and checking into the staging folder; nothing live touched
    Moving,  // files are being set aside and moved in
    Moved,   // every file is in place; only the staging folder is left to remove
    Failed,  // the import failed and putting the old set back did not finish
};

// One file directly in the images folder that the import touches.
struct Item {
    QString name;  // bare file name
    bool replaced; // a file stood there and is set aside into the backup folder
    qint64 size;   // its size, when replaced
};

struct Plan {
    QString backupName; // folder beside the images folder, by its name
    QString reportsDir; // absolute; empty when the archive carries no reports
    bool reportsExisted = false;
    QVector<Item> items; // in the order the moves run
};

QString journalPath(const QString &imagesDir);
QString planPath(const QString &imagesDir);
// Staging folder beside the images folder: archive images under "images/",
// report folders under "reports/".
QString stagingDir(const QString &imagesDir);
// Where the replaced reports folder is kept inside the backup folder.
QString keptReportsName();

// Writes bytes to path whole: a temporary file beside it, flushed to the
// disk, read back and compared, then renamed over path.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error);

// Records the phase (with the plan's folder names once known). False with a
// reason when the journal could not be written whole.
bool begin(const QString &imagesDir, QString *error);
bool startMoving(const QString &imagesDir, const Plan &plan, QString *error);
bool setMoved(const QString &imagesDir, QString *error);
// The import failed and rollBack could not put the old set back: the
// journal says so, so that the next start reports a failed import rather
// than one cut short.
bool setFailed(const QString &imagesDir, QString *error);
// True while a journal is there: an import failed or was cut short, and only
// a start settles it. No other import may begin meanwhile.
bool unsettled(const QString &imagesDir);
// The import is over (done or refused before any move): staging folder,
// plan and journal removed.
void close(const QString &imagesDir);

// Puts the old set back after moves of `plan`: files set aside return,
// files moved in leave, the reports folder is swapped back. True when the
// old set is verified whole (each replaced file at its place with its size,
// nothing of the archive left); then the emptied backup folder, the staging
// folder, plan and journal are removed. Otherwise the backup folder, plan
// and journal stay for the next start; the staging folder goes in any case
// (it holds nothing of the old set).
bool rollBack(const QString &imagesDir, const Plan &plan);

struct Recovery {
    enum class State {
        Nothing,    // no import was cut short
        Cleared,    // cut short before any move: its staging folder removed
        RolledBack, // cut short while moving: the old set is back whole
        Finished,   // cut short after the moves: the import stands
        Incomplete, // the old set could not be put back: see keptFolder
    };
    State state = State::Nothing;
    QString keptFolder;  // absolute; the files set aside, when Incomplete
    bool failed = false; // the import had failed, rather than being cut short
};
// Run at start before anything reads or tidies the images folder. Each
// outcome other than Nothing is logged as a warning.
Recovery recover(const QString &imagesDir);
// Title and text of the start notice for an Incomplete recovery, translated.
QString noticeTitle();
QString noticeText(const Recovery &recovery);
// The line naming the folder that keeps the replaced files, translated.
QString keptFolderLine(const QString &folder);

} // namespace ImportJournal
