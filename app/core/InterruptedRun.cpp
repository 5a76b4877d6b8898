/*
 * Keeps three small notes in the images folder and reads them back at the next start.
 * noteFrameStored writes the digest of each frame the coordinator stored; keepUnstoredFrame
 * compares that note with a fresh digest of result.bmp and moves the file to a free unrecorded
 * name when they differ or the file cannot be read. frameDigest hashes the frame's size and its
 * gray pixels, so the two digests match however each frame was decoded. reportUncorrected logs the
 * path named in correction.pending and removes the note.
 */
#include "InterruptedRun.h"

#include "AppSettings.h"
#include "FileWrite.h"
#include "ImageFile.h"
#include "UnrecordedFrame.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

const QString kResult = QStringLiteral("result.bmp");
const QString kStored = QStringLiteral("result.stored");
const QString kCorrection = QStringLiteral("correction.pending");
// A note is a line of text; anything longer is no note of ours.
constexpr qint64 kMaxNoteBytes = 4096;

bool writeNote(const QString &path, const QByteArray &text)
{
    const FileWrite::Result written = FileWrite::replaceWhole(path, text);
    if (!written.ok())
        qWarning() << "note not written:" << path << written.text();
    return written.ok();
}

QByteArray readNote(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads at most kMaxNoteBytes and trims the result, so a trailing line break does not stop a
    // digest from matching; a note that cannot be opened reads as empty.
    return file.read(kMaxNoteBytes).trimmed();
}

} // namespace

namespace InterruptedRun
{

QByteArray frameDigest(const QImage &frame)
{
    if (frame.isNull())
        return {};
    const QImage gray = frame.convertToFormat(QImage::Format_Grayscale8);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The size goes in first, so a 2x3 frame and a 3x2 frame with the same six bytes get different
    // digests.
    hash.addData(QByteArray::number(gray.width()) + 'x' + QByteArray::number(gray.height()));
    for (int y = 0; y < gray.height(); ++y)
        hash.addData(reinterpret_cast<const char *>(gray.constScanLine(y)), gray.width());
    return hash.result().toHex();
}

bool noteFrameStored(const QImage &frame, const QString &folder)
{
    return writeNote(QDir(folder).filePath(kStored), frameDigest(frame));
}

QString keepUnstoredFrame(const QString &folder)
{
    const QDir dir(folder);
    const QFileInfo result(dir.filePath(kResult));
    if (!result.isFile())
        return QString();
    const ImageFile::ReadResult read =
        ImageFile::readStrict(result.filePath(), AppSettings::maxImagePixels());
    // An unreadable frame is kept too: what it holds is for a technician.
    if (read.error == ImageFile::ReadError::None &&
        frameDigest(read.image) == readNote(dir.filePath(kStored)))
        return QString();
    // The free name comes from the file's last change time, so the kept frame can be dated.
    const QString target = dir.filePath(UnrecordedFrame::freeName(folder, result.lastModified()));
    if (!QFile::rename(result.filePath(), target)) {
        qWarning() << "finished frame left by an interrupted run could not be kept:" << result.filePath();
        return QString();
    }
    qWarning() << "finished frame left by an interrupted run, never stored, kept as" << target;
    return target;
}

QString reportUncorrected(const QString &folder)
{
    const QString note = QDir(folder).filePath(kCorrection);
    if (!QFileInfo::exists(note))
        return QString();
    const QString path = QString::fromUtf8(readNote(note));
    // The note is removed before its content is checked, so even an empty or unreadable note is
    // reported at most once.
    QFile::remove(note);
    if (path.isEmpty())
        return QString();
    qWarning() << "an interrupted run left this image without its sensor correction:" << path;
    return path;
}

} // namespace InterruptedRun
