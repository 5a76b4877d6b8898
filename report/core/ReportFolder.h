#pragma once

#include <QString>

// Which folder below the reports folder holds one patient's reports.
//
// A folder is named after the patient's name and id joined, as it always was,
// and carries a marker file holding the id of the patient it serves. The
// marker, not the name, decides: a renamed patient finds the folder by its
// marker, and a patient whose joined name collides with another's ("Li" 12
// and "Li1" 2) gets a folder of its own ("Li1_2"). A folder without marker
// (written before markers existed) belongs to the id that its reports'
// stored patient names leave over ("Li12" of reports naming "Li" is 12's); it
// gets its marker when its patient first reaches it. An unmarked folder
// that two patients already share is split: each patient's reports move to
// a folder of its own when that patient first reaches it. GUI thread only.
namespace ReportFolder
{

// The marker's file name; the report list leaves it out.
QString markerName();
// True for the marker and the save's working copies, which are no reports.
bool isBookkeeping(const QString &fileName);

// The patient's folder below reportsFolder. With create, a missing folder is
// made (with its marker); without, the path of a folder that does not exist
// yet may come back, or an empty text when the name belongs to another
// patient and no folder of this patient exists.
QString resolve(const QString &reportsFolder, const QString &patientName, const QString &patientId,
                bool create);

// One file-name component: path separators become underscores and names the
// file system treats specially get a harmless prefix.
QString pathComponent(const QString &text);

} // namespace ReportFolder
