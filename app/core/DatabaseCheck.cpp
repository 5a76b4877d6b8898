/*
 * Checks a database file with SQLite's quick_check and keeps a copy of one found damaged. check()
 * sorts out missing, non-regular and empty files without opening a connection, then calls
 * checkOnce in short slices until the lock clears, the wait runs out or stop asks to end. Each
 * checkOnce adds its own uniquely named connection and removes it again, so checks on different
 * threads never share one. keepCopy reuses an earlier copy with the same size and SHA-256, or else
 * writes a new one through FileWrite::copyWhole; copyTime reads the time back out of copy names.
 */
#include "DatabaseCheck.h"

#include "FileWrite.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace DatabaseCheck
{

namespace
{

// SQLite's primary result codes SQLITE_BUSY and SQLITE_LOCKED.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
// A lock wait looks for a stop this often.
constexpr int kLockSliceMs = 100;
// keepCopy writes names with this format and copyTime parses them with it, so copies made under
// another format no longer count as copies.
const QString kCopyTimeFormat = QStringLiteral("yyyyMMdd-hhmmss");

bool isLock(const QSqlError &error)
{
    // Extended codes keep the primary code in the low byte; SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5. Non-numeric text gives 0, which is not a lock.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == kSqliteBusy || code == kSqliteLocked;
}

// An empty array on an open or read failure; keepCopy then matches no earlier copy.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) ? hash.result() : QByteArray();
}

// One look at a file that exists and is not empty, waiting at most
// lockWaitMs for another program's lock.
Outcome checkOnce(const QString &file, int lockWaitMs)
{
    // The shared atomic counter gives concurrent checks distinct connection names.
    static QAtomicInt counter;
    const QString name = QStringLiteral("database_check_%1").arg(counter.fetchAndAddRelaxed(1));
    // Damaged unless quick_check answers "ok" (Sound) or the failure is a lock (InUse).
    Outcome outcome{State::Damaged, QString()};
    {
        // The handle lives in this block so it is gone before removeDatabase; Qt warns about
        // removing a connection that is still referenced.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // A hot journal needs a writable connection to be rolled back; without
        // one the file reads as sound but unreadable.
        const QFileInfo journal(file + QStringLiteral("-journal"));
        // Another program's lock is waited for, then told apart from damage.
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs);
        // Only a non-empty journal gets a writable connection; otherwise the file is opened
        // read-only.
        if (!(journal.exists() && journal.size() > 0))
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            outcome.detail = db.lastError().databaseText(); // SQLite's words: the log is English
            if (isLock(db.lastError()))
                outcome.state = State::InUse;
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
                outcome.detail = query.lastError().databaseText();
                if (isLock(query.lastError()))
                    outcome.state = State::InUse;
            } else if (!query.next()) {
                outcome.detail = QStringLiteral("no answer");
            } else {
                // quick_check returns the single row "ok" when it finds nothing wrong, otherwise
                // rows of complaints, of which only the first is kept.
                const QString first = query.value(0).toString();
                if (first == QLatin1String("ok"))
                    outcome = {State::Sound, QString()};
                else
                    outcome.detail = first;
            }
            // The statement is released before the close.
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return outcome;
}

} // namespace

Outcome check(const QString &file, bool emptyIsDamaged, int lockWaitMs, const std::function<bool()> &stop)
{
    // These tests come before any connection, so a missing path is reported and never opened.
    const QFileInfo info(file);
    if (!info.exists())
        return {State::Missing, QString()};
    if (!info.isFile())
        return {State::Damaged, QStringLiteral("not a file")};
    // SQLite treats a 0-byte file as an empty database, which is why it can count as Sound.
    if (info.size() == 0)
        return emptyIsDamaged ? Outcome{State::Damaged, QStringLiteral("empty file")}
                              : Outcome{State::Sound, QString()};

    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Each attempt waits min(100, lockWaitMs) ms, so the default 5000 allows about 50
        // attempts. With lockWaitMs 0 the slice is 0 and the first answer is returned.
        const Outcome outcome = checkOnce(file, int(std::min<qint64>(kLockSliceMs, lockWaitMs)));
        // Once the wait is spent or stop answers true, the last outcome is returned, which is
        // InUse when a lock is still held.
        if (outcome.state != State::InUse || waited.elapsed() >= lockWaitMs || (stop && stop()))
            return outcome;
    }
}

QString keepCopy(const QString &file, const QString &folder, const QDateTime &when)
{
    // No folder means no copy: an empty path.
    if (!QDir().mkpath(folder))
        return QString();
    const QFileInfo source(file);
    const QString prefix = source.fileName() + QStringLiteral(".damaged-");
    // Sizes first: only a copy of the same size is read through.
    QByteArray sourceDigest;
    const QDir dir(folder);
    // Sorted by name, and the timestamp sorts in time order, so the oldest matching copy is the
    // one reused.
    for (const QFileInfo &earlier : dir.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name)) {
        // A name with the prefix but no valid timestamp, such as "x.damaged-old", is never reused.
        if (earlier.size() != source.size() || !copyTime(earlier.fileName()).isValid())
            continue;
        // The source is hashed lazily, at most once, and only when some earlier copy has its size.
        if (sourceDigest.isEmpty())
            sourceDigest = digest(file);
        // If the source cannot be read, its digest stays empty and no earlier copy matches.
        if (!sourceDigest.isEmpty() && digest(earlier.filePath()) == sourceDigest)
            return earlier.filePath();
    }
    const QString copy = dir.filePath(prefix + when.toString(kCopyTimeFormat));
    // A copy takes the source's mode; it holds the same secrets.
    const FileWrite::Result copied = FileWrite::copyWhole(file, copy);
    if (!copied.ok()) {
        qWarning() << "damaged database not kept:" << copy << copied.text();
        return QString();
    }
    // Permissions are narrowed to owner read/write after the copy, whatever the source's mode was.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

QDateTime copyTime(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("\\.damaged-(\\d{8}-\\d{6})$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    // fromString gives an invalid time for impossible values such as month 13, so such names do
    // not count as copies.
    return m.hasMatch() ? QDateTime::fromString(m.captured(1), kCopyTimeFormat) : QDateTime();
}

bool hasNumberedImages(const QString &folder)
{
    // "12.bmp" matches; "a12.bmp" and "12.BMP" do not, because the pattern is case-sensitive.
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\.bmp$"));
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.bmp")}, QDir::Files))
        if (numbered.match(name).hasMatch())
            return true;
    return false;
}

} // namespace DatabaseCheck
