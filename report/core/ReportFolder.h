#pragma once

#include <QString>

#include <functional>

// Which folder below the reports folder holds one patient's reports.
//
// A folder is named after the patient's name and id joined, as it always was,
// and carries a marker file naming the patient it serves by id and creation
// time (patients.created_at, which no edit changes). An id alone is no
// identity: a database restored from an older backup or brought from another
// installation gives the same id to another person, and the marker then no
// longer matches, so the folder is nobody's and is never shown. The marker,
// not the folder name, decides: a renamed patient finds the folder by its
// marker, and a patient whose joined name collides with another's ("Li" 12
// and "Li1" 2) gets a folder of its own ("Li1_2").
//
// Folders from before identity markers (a marker holding the id only, or
// none) are shown only where the patient's current name and id are all the
// evidence there is, and nothing contradicts it: an id-only marker naming the
// patient's id, or an unmarked folder named after name and id joined, in
// which every report that names its patient names this patient's current
// name. Anything else (another name in a report, an unmarked folder under
// another name) is left to nobody. Such a folder gets a full marker at the
// patient's next save; an unmarked folder whose reports name two patients is
// then split, each patient's reports moving to a folder of its own.
//
// Reading (create false) never writes: claiming, splitting and marking happen
// on a save only. GUI thread only.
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

// A patient as the database holds it, for settleLegacyFolders.
struct Patient {
    QString name;
    QString created; // patients.created_at
};
// The patient of an id; false when the database holds none.
using PatientLookup = std::function<bool(const QString &patientId, Patient *patient)>;

// Once per reports folder, at start (a flag file remembers it): every folder
// from before identity markers that holds reports gets the full marker of the
// patient its id and names agree with (as above), or, when nothing agrees, a
// marker keeping its id with no creation time, which names nobody. From then
// on the marker alone decides, so a later import cannot hand such a folder
// to another person of the same id and name. Call it only while the main
// database is the one the folders were written with and can be read; an
// unmarked folder whose reports name two patients is left for its split.
// False, with the reason in error, when a marker could not be written; the
// flag is then not set and the next start tries again.
bool settleLegacyFolders(const QString &reportsFolder, const PatientLookup &patientOf, QString *error);

// One file-name component: path separators become underscores and names the
// file system treats specially get a harmless prefix.
QString pathComponent(const QString &text);

} // namespace ReportFolder
