/*
 * Builds the widget-free test fixture around the current working directory. TestWorkDir makes a
 * temporary folder current and fills it from the build's run directory, so the relative paths used
 * by copyFromRunDir, resetDatabases and the program (images/, log/, the database files) all land
 * inside it. When it is destroyed, the previous directory comes back before the folder goes.
 * Started programs run from a private copy with their own temporary folder. Rows and folder trees
 * are read through their own file and SQLite access, apart from the program's shared connections.
 */
#include "TestWorkDir.h"

#include "DbConnection.h"
#include "MainDatabase.h"
#include "PasswordHash.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

namespace
{

// Overwrites a file at the target and merges folders into existing ones; false when the source is
// missing or any copy inside it fails.
bool copyRecursively(const QString &from, const QString &to)
{
    const QFileInfo info(from);
    if (!info.exists())
        return false;
    if (info.isFile()) {
        // Removed first because QFile::copy does not replace an existing file.
        QFile::remove(to);
        return QFile::copy(from, to);
    }
    QDir().mkpath(to);
    bool ok = true;
    const QDir source(from);
    for (const QFileInfo &entry :
         source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        ok = copyRecursively(entry.absoluteFilePath(), to + QLatin1Char('/') + entry.fileName()) && ok;
    return ok;
}

} // namespace

bool copyFromRunDir(const QString &relative)
{
    return copyRecursively(QStringLiteral(TEST_RUN_DIR "/") + relative,
                           QDir::currentPath() + QLatin1Char('/') + relative);
}

QString programCopy(const QString &folder)
{
    const QDir run(QStringLiteral(TEST_RUN_DIR));
    if (!QDir().mkpath(folder))
        return {};
    const QString program = folder + QStringLiteral("/dentalxray");
    // Old copies and links are removed first, since neither copy nor link replaces an existing
    // file; any failure gives an empty path.
    QFile::remove(program);
    if (!QFile::copy(run.filePath(QStringLiteral("dentalxray")), program))
        return {};
    // Libraries found through the executable's own folder (the simulated
    // flat panel); the others are found through the build's run path.
    for (const QString &library : run.entryList({QStringLiteral("*.so")}, QDir::Files)) {
        const QString link = folder + QLatin1Char('/') + library;
        QFile::remove(link);
        if (!QFile::link(run.filePath(library), link))
            return {};
    }
    return program;
}

namespace
{

// Memory-backed when available: every statement commits on its own, and
// syncing each commit to disk would dominate the run time of the tests.
QString temporaryTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/dentalxray-test-XXXXXX");
}

} // namespace

// The hash cost is set even when the temporary folder cannot be made; in that case the current
// directory stays unchanged and isValid() is false.
TestWorkDir::TestWorkDir(int options) : m_dir(temporaryTemplate()), m_previous(QDir::currentPath())
{
    // Accounts made by tests hash at the lowest cost; the program's own cost
    // keeps a test of its own.
    PasswordHash::setCost(PasswordHash::Cost::Light);
    if (!m_dir.isValid())
        return;
    // The folder must be current before the copies, because copyFromRunDir writes below the
    // current path.
    QDir::setCurrent(m_dir.path());
    QDir here;
    here.mkpath(QStringLiteral("images"));
    here.mkpath(QStringLiteral("log"));
    here.mkpath(QStringLiteral("Calibration"));
    copyFromRunDir(QStringLiteral("settings.ini"));
    if (options & WithLanguage)
        copyFromRunDir(QStringLiteral("language"));
    if (options & WithPictures) {
        copyFromRunDir(QStringLiteral("images/icon"));
        copyFromRunDir(QStringLiteral("images/tooth"));
    }
}

TestWorkDir::~TestWorkDir()
{
    // The body runs before the members are destroyed, so the directory is changed back before
    // QTemporaryDir removes the folder.
    QDir::setCurrent(m_previous);
}

bool TestWorkDir::isValid() const
{
    return m_dir.isValid();
}

QString TestWorkDir::path() const
{
    return m_dir.path();
}

QString TestWorkDir::filePath(const QString &relative) const
{
    return m_dir.filePath(relative);
}

void forgetDatabaseConnections()
{
    DbConnection::removeShared(QStringLiteral("qt_sql_vintrasol"));
    DbConnection::removeShared(QStringLiteral("qt_sql_vintrasol_config"));
    MainDatabase::resetResultNumbering();
}

void resetDatabases()
{
    forgetDatabaseConnections();
    // Relative paths: the main database lies in images/ and the configuration database at the top
    // of the working directory.
    QFile::remove(QStringLiteral("images/VintrasolSQL.db"));
    QFile::remove(QStringLiteral("VintrasolSQL_config.db"));
    MainDatabase::resetResultNumbering();
}

QList<QStringList> readRowTexts(const QString &file, const QString &sql)
{
    QList<QStringList> rows;
    // A fresh connection name on each call, so a read never shares a connection with the program's
    // shared ones or with another read.
    const QString name = QStringLiteral("test_reader_") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            // A failed open or query gives an empty list, the same as a query that matches no
            // rows.
            if (q.exec(sql)) {
                while (q.next()) {
                    QStringList row;
                    for (int i = 0; i < q.record().count(); ++i)
                        row << q.value(i).toString();
                    rows << row;
                }
            }
        }
        db.close();
    }
    // The database and query objects are out of scope by this point, so no object still uses the
    // connection when it is removed.
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QMap<QString, QByteArray> folderContents(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            // Folders get a trailing slash and no bytes, so empty folders also take part in a
            // comparison.
            out.insert(rel + QLatin1Char('/'), QByteArray());
            continue;
        }
        // An unreadable file shows as empty bytes.
        out.insert(rel, TestFile::read(path));
    }
    return out;
}

QByteArray TestFile::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestFile::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the folder exists, the file opened, every byte was written and the flush
    // succeeded.
    return QDir().mkpath(QFileInfo(path).absolutePath()) &&
           file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

void TestFile::put(const QString &path, const QByteArray &bytes)
{
    // A failed QVERIFY2 returns only from put; the calling test goes on after the failure is
    // recorded.
    QVERIFY2(write(path, bytes), qPrintable(path));
}

bool startProgramCopy(QProcess &program, const TestWorkDir &dir, const QProcessEnvironment &extra)
{
    program.setWorkingDirectory(dir.path());
    QDir().mkpath(dir.filePath("tmp"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Each working folder has its own temporary folder, which is what gives the started program a
    // single-instance key of its own.
    env.insert(QStringLiteral("TMPDIR"), dir.filePath("tmp"));
    for (const QString &name : extra.keys())
        env.insert(name, extra.value(name));
    program.setProcessEnvironment(env);
    // Only the program's error output goes to the test's output; its standard output can still be
    // read through program.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString executable = programCopy(dir.filePath("app"));
    if (executable.isEmpty())
        return false;
    program.start(executable, {});
    return program.waitForStarted(10000);
}
