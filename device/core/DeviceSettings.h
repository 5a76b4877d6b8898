#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Rules of the device settings window that need no window: the dose lists,
// the flat-panel work folders and the calibration-file import.
namespace DeviceSettings
{
QStringList doseListDC();
QStringList doseListAC();
// Index of wanted in list; the first entry when the list does not offer it.
int doseIndex(const QStringList &list, const QString &wanted);

// Content of "./workdir_path.txt" for a sensor type; empty for "XV" and any
// unknown type.
QByteArray workDirFor(const QString &type);
// Where imported calibration files go, with a trailing '/'.
QString importFolderFor(const QString &type);

// Real calibration files are a few MB (the XV gain map of a 1600 x 1200
// sensor is 7.68 MB). Anything far beyond is no calibration file, and the
// import holds a file in memory to check it before it replaces the old one.
constexpr qint64 kMaxImportBytes = 64LL * 1024 * 1024;

enum class Import {
    Copied,
    InPlace,
    Failed,
    Empty,
    TooLarge,
    Damaged,
    LineEnd,
    GainsShort,
    TrailingBytes,
    NotANumber,
    NoGains,
    OutOfRange,
};
// Copies source into folder under its own name. The old file there is only
// replaced once the copy is complete, so a failed copy keeps it. The
// replaced file stays beside the new one as "<name>.previous", unless it is an
// XV file no exposure has shown to work yet (calibrationWorked): then
// "<name>.previous" keeps the last one that did. A source already in that
// folder is left alone (InPlace). An empty source (Empty), one over
// kMaxImportBytes (TooLarge) and an XV calibration file ("*.dat") that
// XvCalibrationFile::check refuses (the result of the same name) replace
// nothing: no sensor works with them. Creates no folder. progress receives 0
// to 100 while the source is read. Any thread.
Import importFile(const QString &source, const QString &folder,
                  const std::function<void(int percent)> &progress = {});
// At start, while no import can run: removes the temporary files a killed
// import left in the import folders. Their paths.
QStringList removeImportLeftovers();
// Where the XV library reads its calibration.
QString xvCalibrationFile();
// An exposure through the calibration at path gave a plausible image, or a
// calibration run wrote it: the next import keeps it as the working file.
// Any thread.
void calibrationWorked(const QString &path);
// The calibration at path came from an import and no exposure has shown it
// to work yet. Any thread.
bool calibrationUntried(const QString &path);

// Replaces the file whole, or leaves it as it was and returns false; previous
// receives what was there and existed whether it was there at all, so a
// caller can put it back. A file that is there but cannot be read is not
// replaced.
bool replaceFile(const QString &path, const QByteArray &content, QByteArray *previous, bool *existed);
// Puts back what replaceFile reported.
bool restoreFile(const QString &path, const QByteArray &previous, bool existed);
} // namespace DeviceSettings
