#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// A finished frame that could not be recorded is kept as a file whose name
// says so ("unrecorded-20261216-153901-123.bmp"), beside the images or, when
// that folder cannot be written, in the log folder, so a service technician
// can recover it. Thread-safe.
namespace UnrecordedFrame
{

QString fileName(const QDateTime &when);
// Where a frame goes first. LogFirst while the images folder is being
// replaced (a patient-data import), so the frame stays out of both sets.
enum Place { ImagesFirst, LogFirst };
// fileName(when), or with "-2", "-3", ... when folder holds that name.
QString freeName(const QString &folder, const QDateTime &when);
// Writes image; the path of the kept file, empty when neither folder took it.
QString keep(const QImage &image, const QDateTime &when = QDateTime::currentDateTime(),
             Place place = ImagesFirst);
// Copies the bytes of source as they are (a damaged file stays damaged).
QString keepFile(const QString &source, const QDateTime &when = QDateTime::currentDateTime(),
                 Place place = ImagesFirst);
// The back ends keep a frame they could not process; the coordinator takes
// the path when it reports the failure. Empty when none was kept since.
void noteKept(const QString &path);
QString takeLastKept();

} // namespace UnrecordedFrame
