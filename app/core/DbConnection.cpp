/*
 * Keeps a mutex-guarded registry of shared SQLite connections by name, recording each one's file,
 * owning thread and whether the file must already exist. The owning thread uses the named
 * connection itself. Any other thread gets from forCurrentThread a private connection
 * "<name>_thread_<n>", configured from the registry entry and kept in thread-local storage whose
 * destructor closes and removes it when the thread ends. addShared must come first: for an unknown
 * name forCurrentThread returns an invalid handle and requireExisting does nothing.
 */
#include "DbConnection.h"

#include "AppSettings.h"
#include "PrivateFiles.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QUrl>
#include <QHash>
#include <QThread>
#include <QThreadStorage>

#include <mutex>

namespace
{

// One registry entry: the file, the thread that added it, and the flag set by requireExisting.
struct Shared {
    QString file;
    QThread *owner = nullptr;
    bool mustExist = false;
};

std::mutex &registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

QHash<QString, Shared> &registry()
{
    static QHash<QString, Shared> shared;
    return shared;
}

// Never reset, so private names stay unique across threads and across threads that have already
// ended.
QAtomicInt threadConnectionCounter;

// The private connections of one thread; removed when the thread ends.
struct ThreadConnections {
    QHash<QString, QString> byShared; // shared name -> private name
    ~ThreadConnections()
    {
        // Each handle is released inside its own block before removeDatabase.
        for (const QString &name : qAsConst(byShared)) {
            {
                QSqlDatabase db = QSqlDatabase::database(name, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
    }
};

QThreadStorage<ThreadConnections *> &threadConnections()
{
    // QThreadStorage deletes the stored pointer when its thread exits, which runs the destructor
    // above.
    static QThreadStorage<ThreadConnections *> storage;
    return storage;
}

void configure(QSqlDatabase &db, const QString &file, bool mustExist = false)
{
    // SQLite opens a URI with mode=rw without creating the file.
    if (mustExist) {
        // The URI option is appended only once, keeping any options already set; "A=1" becomes
        // "A=1;QSQLITE_OPEN_URI".
        const QString uri = QStringLiteral("QSQLITE_OPEN_URI");
        const QString options = db.connectOptions();
        if (!options.contains(uri))
            db.setConnectOptions(options.isEmpty() ? uri : options + QLatin1Char(';') + uri);
        db.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded) +
            QStringLiteral("?mode=rw"));
    } else {
        db.setDatabaseName(file);
    }
    db.setUserName(QStringLiteral("root"));
    db.setPassword(AppSettings::databasePassword());
}

} // namespace

bool DbConnection::addShared(const QString &name, const QString &file)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    // A duplicate name returns false and leaves the existing entry and connection untouched.
    if (registry().contains(name))
        return false;
    // A Qt connection with this name that is not in the registry is reused and reconfigured.
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // The databases hold password and answer hashes: never readable by others.
    PrivateFiles::restrict(file);
    configure(db, file);
    // mustExist starts false; only requireExisting sets it.
    registry().insert(name, Shared{file, QThread::currentThread()});
    return true;
}

QSqlDatabase DbConnection::forCurrentThread(const QString &name)
{
    QString file;
    bool mustExist = false;
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        const auto it = registry().constFind(name);
        if (it == registry().constEnd())
            return {};
        // Only the owner receives the shared connection; every other thread falls through to a
        // private one.
        if (it->owner == QThread::currentThread())
            return QSqlDatabase::database(name, false);
        // The entry is copied under the lock so the connection can be configured after the lock is
        // released.
        file = it->file;
        mustExist = it->mustExist;
    }
    auto &storage = threadConnections();
    if (!storage.hasLocalData())
        storage.setLocalData(new ThreadConnections);
    ThreadConnections *mine = storage.localData();
    // An empty name means this thread has no private connection for it yet.
    QString privateName = mine->byShared.value(name);
    if (privateName.isEmpty()) {
        privateName =
            QStringLiteral("%1_thread_%2").arg(name).arg(threadConnectionCounter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), privateName);
        configure(db, file, mustExist);
        // Later calls on this thread return the same private connection.
        mine->byShared.insert(name, privateName);
    }
    return QSqlDatabase::database(privateName, false);
}

void DbConnection::requireExisting(const QString &name)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    const auto it = registry().find(name);
    // Does nothing for an unknown name or a second call.
    if (it == registry().end() || it->mustExist)
        return;
    it->mustExist = true;
    // The owner's connection; a thread's own ones are made from the registry.
    if (it->owner == QThread::currentThread() && QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        configure(db, it->file, true);
    }
}

void DbConnection::removeShared(const QString &name)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    // Removed from the registry first, so forCurrentThread returns an invalid handle from now on.
    // Private connections on other threads stay until those threads end.
    registry().remove(name);
    if (QSqlDatabase::contains(name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}
