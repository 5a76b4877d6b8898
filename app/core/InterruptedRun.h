#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// What a run killed in the middle of handing over an exposure leaves in the
// images folder, and how the next start finds it. The pipeline leaves each
// finished frame whole as "result.bmp" there; the coordinator notes the
// digest of every frame it stored as "result.stored", so a result.bmp whose
// digest differs was finished but never stored. A stored image corrected in
// place is noted in "correction.pending" until its file is rewritten; the
// coordinator writes each image corrected in one go now, but a note an older
// run left is still reported. Any thread; one writer at a time per note.
namespace InterruptedRun
{

// Digest of a frame's pixels as gray levels, independent of how it was read.
QByteArray frameDigest(const QImage &frame);
// The coordinator stored frame (its numbered file is written). False when
// the note could not be written whole (logged).
bool noteFrameStored(const QImage &frame, const QString &folder = QStringLiteral("images"));
// At start: a finished frame that was never stored is moved to an unrecorded
// name (from the file's last change) and logged. The kept path, else empty.
QString keepUnstoredFrame(const QString &folder = QStringLiteral("images"));

// At start: the image an older run's kill left without its correction (its
// path in "correction.pending") is logged and the note removed. Its path,
// else empty.
QString reportUncorrected(const QString &folder = QStringLiteral("images"));

} // namespace InterruptedRun
