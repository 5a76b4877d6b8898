#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Which folder below the reports folder holds one patient's reports.
//
// A folder carries a marker file naming the patient it serves by id and
// creation time (patients.created_at, which no edit changes). An id alone is
// no identity: a database restored from an older backup or brought from
// another installation gives the same id to another person, and the marker
// then no longer matches, so the folder is nobody's and is never shown. The
// marker, not the folder name, decides: a renamed patient finds the folder by
// its marker. A new folder's name only has to be a valid, unique path on
// every target (folderName); existing folders keep theirs.
//
// Folders from before identity markers (a marker holding the id only, or
// none) are settled once per reports folder, at start, while the database is
// still the one they were written with (settleLegacyFolders). From then on
// the full marker alone decides: an unmarked folder, an id-only or emptied
// marker names nobody, whatever the folder is called.
//
// Until the settling has run, the old rule stands: such a folder is shown
// only where the patient's current name and id are all the evidence there is
// and nothing contradicts it (an id-only marker naming the patient's id, or
// an unmarked folder named after name and id joined, in which every report
// can be read and every one that names its patient names this patient's
// current name); it gets the full marker at the patient's next save, and an
// unmarked folder whose reports name two patients is then split.
//
// Reading (create false) never writes. GUI thread only.
namespace ReportFolder
{

// The marker's file name; the report list leaves it out.
QString markerName();
// True for the marker and the save's working copies, which are no reports.
bool isBookkeeping(const QString &fileName);

// The marker's bytes for a patient.
QByteArray markerText(const QString &patientId, const QString &patientCreated);

// The patient's folder below reportsFolder, or an empty text. With create, a
// missing folder is made and the folder is given the patient's full marker;
// a failure there gives an empty text and its reason in error. Without
// create, the path of a folder that does not exist yet may come back (it
// lists nothing), or an empty text when no folder may be shown as this
// patient's. An empty creation time finds nothing.
QString resolve(const QString &reportsFolder, const QString &patientName, const QString &patientId,
                const QString &patientCreated, bool create, QString *error = nullptr);

// Whether folder may be shown as the patient's, by the rules above; reads only.
bool servesPatient(const QString &folder, const QString &patientName, const QString &patientId,
                   const QString &patientCreated);

// The name of a new report in folder: a number that no file there uses, as a
// report or as a save's copy of one, so a new report never replaces another.
QString unusedReportName(const QString &folder);

// A patient as the database holds it, for settleLegacyFolders.
struct Patient {
    QString name;
    QString created; // patients.created_at
};
// The patient of an id; false when the database holds none, nothing when it
// could not be read.
using PatientLookup = std::function<std::optional<bool>(const QString &patientId, Patient *patient)>;

// Whether settleLegacyFolders has finished for reportsFolder. An imported
// reports folder comes without the flag, and is settled with the imported
// database at the next start.
bool isSettled(const QString &reportsFolder);

// Once per reports folder, at start (a flag file remembers it; a missing
// reports folder is made, settled from the first). Every folder from before
// identity markers that holds reports is tied to an identity:
// - an unmarked folder whose reports name several patients is split: the
//   reports naming a patient that the database holds under that name, and an
//   id the folder name gives after it, move to that patient's folder (a copy
//   a save left beside a report moves with it; a number already taken there
//   gives the report an unused one);
// - a folder whose id and names agree with one patient (as above) gets that
//   patient's full marker;
// - anything else, and what a split leaves, gets a marker with no creation
//   time, which names nobody; these folders are listed in the daily log;
// - a folder holding a report that cannot be read, even with the characters
//   older versions wrote raw left out, may hold anybody's: it is split as a
//   shared one, and what is left is nobody's;
// - a folder given to a patient who already has a marked folder (made while
//   an earlier settling had failed) moves its reports there.
// Call it only while the main database is the one the folders were written
// with and can be read; a lookup that fails stops it before the folder it
// was for is marked (false, as below). False, with the reason in error, when a folder, a
// marker or a move failed; the flag is then not set and the next start
// carries on from where this one stopped. Until then, in this process, the
// folders below reportsFolder are judged as settled ones: a folder it could
// not mark is shown to nobody, and a save makes the patient a new one.
bool settleLegacyFolders(const QString &reportsFolder, const PatientLookup &patientOf, QString *error);

// Whether Windows' file system takes a and b for one name: it compares UTF-16
// units through their simple upper-case mapping (no locale, no unit becoming
// several), so "Lı12" and "Li12" are one name, "Straße" and "STRASSE" two.
bool sameOnWindows(const QString &a, const QString &b);

// A folder name for a new folder of the patient that Windows and Linux both
// accept and that differs, by sameOnWindows, from every name in taken: the name
// and id joined ("Wang12"), else the name, an underscore and the id
// ("Wang_12"), then with "_2", "_3"... added.
QString folderName(const QString &patientName, const QString &patientId, const QStringList &taken);

// Longest folder name folderName makes, in UTF-16 units: the reports' paths
// stay well inside Windows' 260 characters, and a name's UTF-8 bytes inside
// Linux's 255.
constexpr int kMaxFolderName = 64;

// text as one path component valid on Windows: characters it forbids
// (: * ? " < > | \ / and control characters), the invisible marks that
// reorder text (bidirectional controls such as U+202E), a trailing dot or space and
// a leading dot (hidden on Linux) become underscores, a reserved device name
// (CON, PRN, AUX, NUL, COM0-9, LPT0-9 and COM or LPT with a superscript 1, 2
// or 3, in any case, with or without an extension) gets an underscore in
// front, an empty text becomes "_"; at most maxLength UTF-16 units, a
// character never cut in two.
QString windowsSafeName(const QString &text, int maxLength = kMaxFolderName);

// One file-name component as older versions made it: path separators become
// underscores and names the file system treats specially get a harmless
// prefix. The names of folders from before identity markers follow it.
QString pathComponent(const QString &text);

} // namespace ReportFolder
