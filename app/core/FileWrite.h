#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writing a user's file so that success means the bytes are on the disk:
// every write is flushed, synced and read back before it replaces anything,
// because a full disk can let a buffered write or a flush fail unseen (Qt
// 5.15's QSaveFile::commit() reports success over a failed flush). Any
// thread; calls on different paths do not interfere.
namespace FileWrite
{

// Why a write failed; the first step that went wrong.
enum class Failure {
    None,
    CannotCreate,     // the temporary file or the target could not be opened
    CannotWrite,      // a write, flush or truncation failed (a full disk among others)
    CannotSync,       // the system could not put the bytes on the disk
    ReadBackDiffers,  // the file does not hold exactly the bytes written
    CannotReplace,    // the finished temporary file could not take the target's name
    CannotRead,       // the bytes to copy (a source, or the old bytes of a rewrite) could not be read
    CannotCopyAside,  // the safety copy of the old bytes could not be written whole
    RollbackFailed,   // the old bytes could not be put back; the safety copy keeps them
    CannotRemoveCopy, // the new bytes are in place but the safety copy stayed behind
};

struct Result {
    Failure failure = Failure::None;
    QString detail; // the system's text, for the log

    bool ok() const { return failure == Failure::None; }
    // The reason's name and the detail, for the log.
    QString text() const;
};

// Short English name of a reason, for the log ("rollback failed").
QString failureName(Failure failure);

// The hidden name a write of target goes through first: ".<name>.<hex>.part"
// in target's folder. Every writer of a user's file that cannot use the
// functions below (an archive library writing by itself) writes there too,
// so that one tidy knows every leftover of a kill.
QString temporaryPath(const QString &target);
// The file name a temporary name stands for ("12.bmp" for
// ".12.bmp.3fa0c1.part"); empty for any other name.
QString temporaryTarget(const QString &fileName);
// Removes the temporary files a killed write left directly in folder; only
// a folder no write is under way in (at start, under the instance lock). The
// names removed; each failure is logged.
QStringList removeTemporaries(const QString &folder);
// Syncs the finished temporary file temp and renames it over path, then
// syncs the folder. On failure temp stays for the caller to remove.
Result commitTemporary(const QString &temp, const QString &path);

// Writes bytes to path whole: a temporary file in the same folder is written,
// flushed, synced and read back, and only then renamed over path (keeping
// path's permissions). On any failure path is untouched and the temporary
// file is gone. The temporary name starts with a dot, so folder listings that
// skip hidden files never show it.
Result replaceWhole(const QString &path, const QByteArray &bytes);

// Copies the file source to path whole, the same way as replaceWhole: the
// copy is synced and compared with source before it replaces path. For files
// too large to hold in memory.
Result copyWhole(const QString &source, const QString &path);

// Overwrites the existing file path in place (the same file, so it keeps its
// creation time): writes, truncates to the new length, flushes, syncs and
// reads back. On failure path may hold anything: callers keep the old bytes
// elsewhere first (rewriteInPlace does).
Result overwriteInPlace(const QString &path, const QByteArray &bytes);

// Rewrites the existing file path in place without ever losing its old
// bytes: they are first written whole to aside (replaceWhole), then path is
// overwritten. When that fails the old bytes are written back and the result
// names the first failure; when putting them back fails too, the result is
// RollbackFailed and aside keeps them. aside is removed whenever path holds a
// whole version again. A missing path is written through replaceWhole.
Result rewriteInPlace(const QString &path, const QByteArray &bytes, const QString &aside);

} // namespace FileWrite
