/*
 * Writes files so that a failure is reported with the step that failed, leaving the target with
 * either its old or its new content. replaceWhole and copyWhole write a fresh hidden temporary
 * beside the target, sync it, read it back and compare, and only then rename it over the target
 * and sync the folder; any failure removes the temporary. overwriteInPlace runs the same checks on
 * the existing file. rewriteInPlace wraps it by first saving the old bytes to an aside file and
 * writing them back if the new write fails. temporaryPath, temporaryTarget and removeTemporaries
 * share one naming scheme, so leftovers of interrupted writes can be found.
 */
#include "FileWrite.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace FileWrite
{

namespace
{

Result failed(Failure failure, const QString &detail)
{
    return Result{failure, detail};
}

bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    // Turns the C runtime descriptor into a Windows handle; -1 means there is no valid handle.
    const intptr_t handle = _get_osfhandle(file.handle());
    return handle != -1 && FlushFileBuffers(reinterpret_cast<HANDLE>(handle));
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// A rename is only as durable as the folder entry that records it.
void syncFolder(const QString &folder)
{
#ifndef Q_OS_WIN
    // On POSIX a folder opened read-only can be fsynced. Failures are ignored because the rename
    // has already happened.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    // On Windows no folder is synced here; renameOver passes MOVEFILE_WRITE_THROUGH.
    Q_UNUSED(folder);
#endif
}

bool renameOver(const QString &from, const QString &to, QString *why)
{
#ifdef Q_OS_WIN
    const QString nativeFrom = QDir::toNativeSeparators(from);
    const QString nativeTo = QDir::toNativeSeparators(to);
    // MOVEFILE_REPLACE_EXISTING lets the move replace an existing target, as rename does on POSIX.
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(nativeFrom.utf16()),
                    reinterpret_cast<const wchar_t *>(nativeTo.utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    *why = qt_error_string(int(GetLastError()));
    return false;
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *why = qt_error_string(errno);
    return false;
#endif
}

// file is open for reading and writing, unbuffered, positioned at 0.
Result writeAndCheck(QFile &file, const QByteArray &bytes)
{
    const qint64 written = file.write(bytes);
    // A short write on a full disk sets no error of its own.
    if (written >= 0 && written < bytes.size() && file.error() == QFileDevice::NoError)
        return failed(Failure::CannotWrite,
                      QStringLiteral("%1 of %2 bytes written").arg(written).arg(bytes.size()));
    // resize truncates when the new content is shorter: writing 10 bytes over a 100-byte file
    // leaves 10.
    if (written != bytes.size() || !file.resize(bytes.size()) || !file.flush())
        return failed(Failure::CannotWrite, file.errorString());
    if (!syncToDisk(file))
        return failed(Failure::CannotSync, qt_error_string(errno));
    // The size is checked after the sync, then the file is rewound for the read-back.
    if (file.size() != bytes.size() || !file.seek(0))
        return failed(Failure::ReadBackDiffers,
                      QStringLiteral("size %1 of %2").arg(file.size()).arg(bytes.size()));
    // Block by block: a copy of a whole image costs more in fresh pages than
    // the comparison itself.
    constexpr qint64 kBlock = 1 << 16;
    // A 64 KiB stack buffer.
    char back[kBlock];
    for (qint64 at = 0; at < bytes.size();) {
        // For 150000 bytes the reads are 65536, 65536 and 18928.
        const qint64 want = std::min(kBlock, qint64(bytes.size()) - at);
        const qint64 got = file.read(back, want);
        if (got != want || std::memcmp(back, bytes.constData() + at, size_t(want)) != 0)
            return failed(Failure::ReadBackDiffers,
                          QStringLiteral("%1 bytes read back of %2 %3")
                              .arg(got < 0 ? at : at + got)
                              .arg(bytes.size())
                              .arg(file.error() == QFileDevice::NoError ? QString() : file.errorString()));
        at += want;
    }
    return Result{};
}

} // namespace

QString temporaryPath(const QString &target)
{
    const QFileInfo info(target);
    // "/data/main.db" gives "/data/.main.db.3fa9c01.part": a random 32-bit value in 1 to 8 hex
    // digits, which is the form temporaryTarget accepts.
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           QString::number(QRandomGenerator::global()->generate(), 16) + QStringLiteral(".part");
}

QString temporaryTarget(const QString &fileName)
{
    // ".main.db.3fa9c01.part" gives "main.db"; any other name gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("^\\.(.+)\\.[0-9a-f]{1,8}\\.part$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    return m.hasMatch() ? m.captured(1) : QString();
}

QStringList removeTemporaries(const QString &folder)
{
    QStringList removed;
    const QDir dir(folder);
    // QDir::Hidden is needed because dot files are hidden on Unix. The filter also admits foreign
    // names, which temporaryTarget screens out.
    for (const QString &name : dir.entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden)) {
        if (temporaryTarget(name).isEmpty())
            continue;
        if (QFile::remove(dir.filePath(name)))
            removed << name;
        else
            qWarning() << "temporary file of an interrupted write not removed:" << dir.filePath(name);
    }
    return removed;
}

Result commitTemporary(const QString &temp, const QString &path)
{
    QFile file(temp);
    // Opened for writing because FlushFileBuffers needs write access on Windows.
    if (!file.open(QIODevice::ReadWrite))
        return failed(Failure::CannotCreate, file.errorString());
    if (!syncToDisk(file))
        return failed(Failure::CannotSync, qt_error_string(errno));
    // Closed before the rename so no handle stays open on the file being moved.
    file.close();
    const QFileInfo target(path);
    QString why;
    if (!renameOver(temp, target.absoluteFilePath(), &why))
        return failed(Failure::CannotReplace, why);
    syncFolder(target.absolutePath());
    return Result{};
}

QString failureName(Failure failure)
{
    // Every enumerator has a case; the empty string after the switch covers values outside the
    // enum.
    switch (failure) {
    case Failure::None:
        return QStringLiteral("written");
    case Failure::CannotCreate:
        return QStringLiteral("cannot create");
    case Failure::CannotWrite:
        return QStringLiteral("cannot write");
    case Failure::CannotSync:
        return QStringLiteral("cannot sync");
    case Failure::ReadBackDiffers:
        return QStringLiteral("read back differs");
    case Failure::CannotReplace:
        return QStringLiteral("cannot replace");
    case Failure::CannotRead:
        return QStringLiteral("cannot read");
    case Failure::CannotCopyAside:
        return QStringLiteral("cannot copy aside");
    case Failure::RollbackFailed:
        return QStringLiteral("rollback failed");
    case Failure::CannotRemoveCopy:
        return QStringLiteral("cannot remove copy");
    }
    return QString();
}

QString Result::text() const
{
    // For example "cannot write: 10 of 20 bytes written", or just "cannot sync" when there is no
    // detail.
    return detail.isEmpty() ? failureName(failure) : failureName(failure) + QStringLiteral(": ") + detail;
}

namespace
{

// Opens a fresh temporary file beside target, for reading and writing,
// unbuffered: a failed write must not linger in a buffer.
bool openTemporary(const QFileInfo &target, QFile &temp)
{
    // A name taken by a leftover of another writer: try a fresh one.
    for (int attempt = 0; attempt < 8 && !temp.isOpen(); ++attempt) {
        temp.setFileName(temporaryPath(target.absoluteFilePath()));
        temp.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered);
    }
    // The temporary takes an existing target's permissions so the replacement keeps them; a new
    // target gets the default mode.
    if (temp.isOpen() && target.exists())
        temp.setPermissions(target.permissions());
    return temp.isOpen();
}

// Renames the checked temporary file over target, or removes it.
Result finish(QFile &temp, const QFileInfo &target, Result result)
{
    temp.close();
    QString why;
    if (result.ok() && !renameOver(temp.fileName(), target.absoluteFilePath(), &why))
        result = failed(Failure::CannotReplace, why);
    if (!result.ok()) {
        // On any failure the temporary is deleted and the target keeps its old content.
        QFile::remove(temp.fileName());
        return result;
    }
    // The folder is synced only after a successful rename.
    syncFolder(target.absolutePath());
    return result;
}

// Copies source into out block by block, then syncs and compares the two
// files block by block.
Result copyAndCheck(QFile &source, QFile &out)
{
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(block.data(), block.size());
        if (n < 0)
            return failed(Failure::CannotRead, source.errorString());
        if (n == 0)
            break;
        const qint64 written = out.write(block.constData(), n);
        // The same short-write test as in writeAndCheck.
        if (written >= 0 && written < n && out.error() == QFileDevice::NoError)
            return failed(Failure::CannotWrite, QStringLiteral("%1 of %2 bytes written").arg(written).arg(n));
        if (written != n)
            return failed(Failure::CannotWrite, out.errorString());
    }
    if (!out.flush())
        return failed(Failure::CannotWrite, out.errorString());
    if (!syncToDisk(out))
        return failed(Failure::CannotSync, qt_error_string(errno));
    // Sizes must match before both files are rewound for the comparison.
    if (out.size() != source.size() || !source.seek(0) || !out.seek(0))
        return failed(Failure::ReadBackDiffers,
                      QStringLiteral("size %1 of %2").arg(out.size()).arg(source.size()));
    QByteArray back(block.size(), Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(block.data(), block.size());
        if (n < 0)
            return failed(Failure::CannotRead, source.errorString());
        if (n == 0)
            return Result{};
        // Each block of the copy is read back and compared with the same block of the source.
        if (out.read(back.data(), n) != n || std::memcmp(block.constData(), back.constData(), size_t(n)) != 0)
            return failed(Failure::ReadBackDiffers, QStringLiteral("contents differ"));
    }
}

} // namespace

Result replaceWhole(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    QFile temp;
    // The error text is the one from the last name tried.
    if (!openTemporary(target, temp))
        return failed(Failure::CannotCreate, temp.errorString());
    return finish(temp, target, writeAndCheck(temp, bytes));
}

Result copyWhole(const QString &source, const QString &path)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed(Failure::CannotRead, in.errorString());
    const QFileInfo target(path);
    QFile temp;
    if (!openTemporary(target, temp))
        return failed(Failure::CannotCreate, temp.errorString());
    return finish(temp, target, copyAndCheck(in, temp));
}

Result overwriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Unbuffered: a failed write must not linger in a buffer and spoil the next one.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failed(Failure::CannotCreate, file.errorString());
    // Without a temporary, a failure here can leave the file partly written; rewriteInPlace is the
    // caller that restores it.
    return writeAndCheck(file, bytes);
}

Result rewriteInPlace(const QString &path, const QByteArray &bytes, const QString &aside)
{
    // A path that is missing or not a regular file goes through replaceWhole instead.
    if (!QFileInfo(path).isFile())
        return replaceWhole(path, bytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(Failure::CannotRead, file.errorString());
    // The whole old content is held in memory for the aside copy and a possible rollback.
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(Failure::CannotRead, file.errorString());
    file.close();

    // The aside is written with temporary and rename, so it is complete before path is touched.
    const Result copy = replaceWhole(aside, old);
    if (!copy.ok())
        return failed(Failure::CannotCopyAside, copy.text());
    const Result written = overwriteInPlace(path, bytes);
    if (written.ok()) {
        // The new bytes are in place even when this reports CannotRemoveCopy with the aside's
        // path.
        if (!QFile::remove(aside))
            return failed(Failure::CannotRemoveCopy, aside);
        return written;
    }
    // Not even opened: the file holds its old bytes.
    if (written.failure != Failure::CannotCreate) {
        // If putting the old bytes back fails, both texts are reported and the aside is kept,
        // since it then holds the only copy of the old bytes.
        const Result back = overwriteInPlace(path, old);
        if (!back.ok())
            return failed(Failure::RollbackFailed,
                          written.text() + QStringLiteral("; putting back: ") + back.text());
    }
    // Reached after a successful rollback or when the file was never opened; the result of the
    // removal is ignored.
    QFile::remove(aside);
    return written;
}

} // namespace FileWrite
