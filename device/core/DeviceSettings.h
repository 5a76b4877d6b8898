#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Rules of the device settings window that need no window: the dose lists,
// the flat-panel work folders and the calibration-file import.
namespace DeviceSettings
{
QStringList doseListDC();
QStringList doseListAC();
// The list offered for a trigger mode: AC for exactly "AC", DC otherwise.
QStringList doseListFor(const QString &mode);
// Index of wanted in list; the first entry when the list does not offer it.
int doseIndex(const QStringList &list, const QString &wanted);

// Content of "./workdir_path.txt" for a sensor type; empty for "XV" and any
// unknown type.
QByteArray workDirFor(const QString &type);
// Where imported calibration files go, with a trailing '/'.
QString importFolderFor(const QString &type);

enum class Import { Copied, InPlace, Failed, Empty };
// Copies source into folder under its own name. The old file there is only
// replaced once the copy is complete, so a failed copy keeps it. A source
// already in that folder is left alone (InPlace). An empty source replaces
// nothing (Empty): no sensor works with an empty correction file. Creates no
// folder.
Import importFile(const QString &source, const QString &folder);

// Replaces the file whole, or leaves it as it was and returns false; previous
// receives what was there and existed whether it was there at all, so a
// caller can put it back. A file that is there but cannot be read is not
// replaced.
bool replaceFile(const QString &path, const QByteArray &content, QByteArray *previous, bool *existed);
// Puts back what replaceFile reported.
bool restoreFile(const QString &path, const QByteArray &previous, bool existed);
} // namespace DeviceSettings
