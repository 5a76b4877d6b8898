// What a start finds in a broken working folder, before anything opens a
// database: the outcome, the files left exactly as they were, a copy of each
// damaged database in log/, and a notice that names what is wrong.

#include "PrivilegeSkip.h"
#include "ConfigDatabase.h"
#include "DailyLog.h"
#include "MainDatabase.h"
#include "PathText.h"
#include "Startup.h"
#include "TestWorkDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QTemporaryFile>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>

namespace
{

// Reads the whole file and returns its SHA-256. A file that is missing or cannot be opened gives
// an empty array, so a file that was absent before a start and is still absent after it compares
// equal.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The QTemporaryFile creates a uniquely named file when opened and removes it when it goes out of
// scope, so the probe leaves the folder as it was. Only success at creating a file counts, not the
// permission bits, which the root user ignores.
bool folderTakesAFile(const QString &folder)
{
    QTemporaryFile probe(folder + "/probe-XXXXXX");
    return probe.open();
}

// state: "none", "content", "empty" (0 bytes) or "damaged" (header overwritten).
void makeDatabase(const QString &path, const QString &state)
{
    // "none" leaves no file at all. Every other state first makes a real database with one row,
    // then alters its bytes.
    if (state == "none")
        return;
    // The path picks which database class builds the file, so each file gets its own schema and
    // row.
    if (path == MainDatabase::filePath()) {
        MainDatabase db;
        QVERIFY(db.insertDoctor("13800000001", "pw", "1", "2"));
    } else {
        ConfigDatabase db;
        QVERIFY(db.insertLanguage("ch", "456"));
    }
    // Comes before the resize or overwrite below, which must act on the finished file.
    forgetDatabaseConnections();
    QFile file(path);
    if (state == "empty") {
        // A QFile with only a name can be resized without opening it. This leaves the file at 0
        // bytes.
        QVERIFY(file.resize(0));
    } else if (state == "damaged") {
        // ReadWrite neither truncates nor appends, so the write starts at offset 0 and replaces
        // only the first 100 bytes, the length of SQLite's header. Everything after them is kept.
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(100, '\x01'));
    }
}

} // namespace

class tst_WorkingFolder : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    // Set only when chattr +i succeeded, so cleanup clears the flag only on a folder that carries
    // it.
    bool m_immutable = false;

private slots:
    // Each row starts with the databases reset, an empty images/ and an empty log/, so files left
    // by one row never reach the next.
    void init()
    {
        resetDatabases();
        QDir("images").removeRecursively();
        QDir("log").removeRecursively();
        QDir().mkpath("images");
        QDir().mkpath("log");
    }

    void cleanup()
    {
        // The immutable flag is cleared first, because a folder that carries it refuses the
        // permission change below. Rows that never set it skip the chattr call.
        if (m_immutable)
            QProcess::execute("chattr", {"-i", m_dir.path()});
        m_immutable = false;
        // Restores owner read, write and execute, so the next init can remove and recreate folders
        // inside the working folder.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // outcome: "starts", "another instance", "not writable", or the files
    // found damaged and "images missing", joined by " + ".
    void brokenFolders_data()
    {
        // Each row is one state of the working folder before a start. It holds the state of the
        // configuration and main database ("none", "content", "empty" or "damaged"), the state of
        // the folder, the expected outcome, and whether the notice must be in English.
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>(
            "folder"); // "images", "numbered images", "no images", "read-only", "locked"
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("englishNotice");

        QTest::newRow("fresh installation") << "none"
                                            << "none"
                                            << "images"
                                            << "starts" << false;
        QTest::newRow("fresh installation without images/") << "none"
                                                            << "none"
                                                            << "no images"
                                                            << "starts" << false;
        QTest::newRow("both sound") << "content"
                                    << "content"
                                    << "numbered images"
                                    << "starts" << false;
        // An emptied configuration next to a main database counts as damaged, and its language
        // cannot be read, so the notice is in English. The same emptied file with no main database
        // starts as a fresh installation instead.
        QTest::newRow("configuration emptied beside the main database") << "empty"
                                                                        << "content"
                                                                        << "images"
                                                                        << "VintrasolSQL_config.db" << true;
        QTest::newRow("configuration emptied during the very first start") << "empty"
                                                                           << "none"
                                                                           << "images"
                                                                           << "starts" << false;
        QTest::newRow("configuration damaged") << "damaged"
                                               << "content"
                                               << "images"
                                               << "VintrasolSQL_config.db" << true;
        // An empty main database is damaged only when images/ already holds a numbered image. With
        // images/ empty, the same empty file starts.
        QTest::newRow("main emptied beside numbered images") << "content"
                                                             << "empty"
                                                             << "numbered images"
                                                             << "VintrasolSQL.db" << false;
        QTest::newRow("main emptied, no image stored yet") << "content"
                                                           << "empty"
                                                           << "images"
                                                           << "starts" << false;
        QTest::newRow("images/ gone beside the configuration") << "content"
                                                               << "none"
                                                               << "no images"
                                                               << "images missing" << false;
        // The expected text lists "images missing" before the damaged files, in the order the test
        // builds it.
        QTest::newRow("images/ gone and configuration damaged")
            << "damaged"
            << "none"
            << "no images"
            << "images missing + VintrasolSQL_config.db" << true;
        // The two damaged names appear main first, then configuration: the order of
        // problems.damaged.
        QTest::newRow("both damaged") << "damaged"
                                      << "damaged"
                                      << "images"
                                      << "VintrasolSQL.db + VintrasolSQL_config.db" << true;
        QTest::newRow("main database gone beside the configuration") << "content"
                                                                     << "none"
                                                                     << "images"
                                                                     << "main missing" << false;
        // No configuration exists, yet a numbered image alone makes the missing main database a
        // problem rather than a fresh installation.
        QTest::newRow("main database gone beside numbered images") << "none"
                                                                   << "none"
                                                                   << "numbered images"
                                                                   << "main missing" << false;
        QTest::newRow("working folder read-only") << "content"
                                                  << "content"
                                                  << "read-only"
                                                  << "not writable" << false;
        QTest::newRow("another instance holds the folder") << "content"
                                                           << "content"
                                                           << "locked"
                                                           << "another instance" << false;
    }
    void brokenFolders()
    {
        QFETCH(QString, config);
        QFETCH(QString, main);
        QFETCH(QString, folder);
        QFETCH(QString, outcome);
        QFETCH(bool, englishNotice);
        makeDatabase(ConfigDatabase::filePath(), config);
        makeDatabase(MainDatabase::filePath(), main);
        // Opening WriteOnly creates an empty images/7.bmp, and the file is closed when it goes out
        // of scope. Its mere presence is what the rows test.
        if (folder == "numbered images") {
            QFile image("images/7.bmp");
            QVERIFY(image.open(QIODevice::WriteOnly));
        } else if (folder == "no images") {
            QVERIFY(QDir("images").removeRecursively());
        }
        // Digests are taken before any lock or check, so every later comparison is against the
        // bytes the row built.
        const QByteArray configBefore = digest(ConfigDatabase::filePath());
        const QByteArray mainBefore = digest(MainDatabase::filePath());

        // A second QLockFile on the same name as the start's lock. When it is taken with
        // tryLock(0), the start's lockWorkingDirectory is expected to report HeldByOther.
        QLockFile other(m_dir.filePath("dentalxray.lock"));
        if (folder == "locked")
            QVERIFY(other.tryLock(0));
        if (folder == "read-only") {
            // Write permission is dropped first. If a file can still be created, as it can for
            // root, the folder is made immutable. If even that fails, the row is skipped rather
            // than run against a writable folder.
            QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            if (folderTakesAFile(m_dir.path()))
                m_immutable = QProcess::execute("chattr", {"+i", m_dir.path()}) == 0;
            if (folderTakesAFile(m_dir.path()))
                QSKIP_PRIVILEGE("no way to make a folder read-only for this user");
        }

        QLockFile lock(Startup::lockFilePath());
        // Only a lock that was taken goes on to checkWorkingFolder. HeldByOther and
        // FolderNotWritable each end the row with their own outcome, and problems stays as
        // constructed.
        const Startup::Lock locked = Startup::lockWorkingDirectory(lock);
        QStringList seen;
        Startup::Problems problems;
        if (locked == Startup::Lock::HeldByOther) {
            seen << "another instance";
        } else if (locked == Startup::Lock::FolderNotWritable) {
            seen << "not writable";
            // The notice must name the working folder in native separators, so the user sees the
            // path as the platform writes it.
            QVERIFY2(Startup::notWritableNotice().contains(QDir::toNativeSeparators(QDir::currentPath())),
                     qPrintable(Startup::notWritableNotice()));
        } else {
            // A fixed moment makes the copy names predictable. Its time 09:05:07 becomes the
            // "-090507" part of the ".damaged-" suffix checked below.
            const QDateTime when(QDate(2026, 12, 16), QTime(9, 5, 7));
            problems = Startup::checkWorkingFolder(when);
            if (!problems.missingFolder.isEmpty())
                seen << "images missing";
            if (!problems.missingDatabase.isEmpty()) {
                seen << "main missing";
                // The missing database is reported by absolute path, resolved against the current
                // directory.
                QCOMPARE(problems.missingDatabase,
                         QDir::current().absoluteFilePath(MainDatabase::filePath()));
                QVERIFY2(Startup::noticeText(problems).contains(
                             QDir::toNativeSeparators(problems.missingDatabase)),
                         qPrintable(Startup::noticeText(problems)));
                // The check must not create an empty main database in place of a missing one.
                QVERIFY(!QFileInfo::exists(MainDatabase::filePath())); // not made up empty
            }
            // Only file names go into the outcome, so the expected strings do not depend on where
            // the test runs.
            for (const QString &file : problems.damaged)
                seen << QFileInfo(file).fileName();
            if (problems.isEmpty())
                seen << "starts";
            // For rows that reach the check, configUnreadable must be true exactly where the data
            // row asks for an English notice.
            QCOMPARE(problems.configUnreadable, englishNotice);

            // Each damaged file stays as it was, its copy beside the log.
            QCOMPARE(problems.copies.size(), problems.damaged.size());
            const QString notice = Startup::noticeText(problems);
            for (int i = 0; i < problems.damaged.size(); ++i) {
                const QString name = QFileInfo(problems.damaged.at(i)).fileName();
                // Each copy sits in log/ under the damaged file's name plus ".damaged-" and the
                // check's moment as yyyyMMdd-hhmmss.
                QCOMPARE(problems.copies.at(i),
                         QDir::current().absoluteFilePath("log/" + name + ".damaged-20261216-090507"));
                // The copy holds exactly the damaged bytes.
                QCOMPARE(digest(problems.copies.at(i)), digest(problems.damaged.at(i)));
                // The notice names both the damaged file and its copy, in native separators.
                QVERIFY2(notice.contains(QDir::toNativeSeparators(problems.damaged.at(i))),
                         qPrintable(notice));
                QVERIFY2(notice.contains(QDir::toNativeSeparators(problems.copies.at(i))),
                         qPrintable(notice));
            }
            if (!problems.missingFolder.isEmpty()) {
                QCOMPARE(problems.missingFolder, QDir::current().absoluteFilePath("images"));
                QVERIFY2(notice.contains(QDir::toNativeSeparators(problems.missingFolder)),
                         qPrintable(notice));
                // A missing images/ is only reported, never recreated empty.
                QVERIFY(!QFileInfo::exists("images")); // not made up empty
            }
        }
        QCOMPARE(seen.join(" + "), outcome);
        // Whatever the outcome, the configuration keeps its bytes. A missing one stays missing,
        // since both digests are then empty.
        QCOMPARE(digest(ConfigDatabase::filePath()), configBefore);
        // The rows that reach this branch are a fresh installation, with or without images/, and
        // an emptied configuration on the very first start.
        if (main == "none" && outcome == "starts") {
            // A fresh installation gets its main database at once, empty.
            QVERIFY(QFileInfo(MainDatabase::filePath()).isFile());
            QCOMPARE(QFileInfo(MainDatabase::filePath()).size(), 0);
        } else {
            // In all other rows the main database is untouched. A missing one stays missing, which
            // the equal empty digests confirm.
            QCOMPARE(digest(MainDatabase::filePath()), mainBefore);
        }
        // This covers "fresh installation without images/" too, whose images/ was removed above,
        // so a start that goes ahead must create the folder.
        if (outcome == "starts")
            QVERIFY(QFileInfo("images").isDir());
        // When no problem was found, nothing may have been copied to log/.
        if (problems.isEmpty())
            QVERIFY(QDir("log").entryList(QDir::Files).isEmpty());
    }

    // Another program's write lock is waited for, then reported as a lock:
    // no copy, nothing called damaged, the user told to close that program.
    void lockedDatabaseIsInUseNotDamaged_data()
    {
        QTest::addColumn<QString>("file");
        // A non-negative value commits the other connection's transaction after that many
        // milliseconds, within the 1500 ms wait given below.
        QTest::addColumn<int>("releaseAfterMs"); // -1: held throughout
        QTest::newRow("main database held") << MainDatabase::filePath() << -1;
        QTest::newRow("configuration held") << ConfigDatabase::filePath() << -1;
        QTest::newRow("lock cleared within the wait") << MainDatabase::filePath() << 300;
    }
    void lockedDatabaseIsInUseNotDamaged()
    {
        QFETCH(QString, file);
        QFETCH(int, releaseAfterMs);
        makeDatabase(ConfigDatabase::filePath(), "content");
        makeDatabase(MainDatabase::filePath(), "content");
        {
            // A named connection of its own, so it never clashes with the connections the check
            // opens.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other program");
            other.setDatabaseName(file);
            QVERIFY(other.open());
            QSqlQuery q(other);
            // BEGIN EXCLUSIVE takes the file's write lock, and the uncommitted insert keeps a
            // pending change under it until COMMIT or ROLLBACK.
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QVERIFY(q.exec("INSERT INTO settinginfo (phone, language) VALUES ('9', 'en')"));
            if (releaseAfterMs >= 0)
                QTimer::singleShot(releaseAfterMs, [] {
                    // Passing false fetches the existing connection without opening it again. The
                    // commit ends the transaction and releases the lock.
                    QSqlQuery(QSqlDatabase::database("other program", false)).exec("COMMIT");
                });
            // The wait runs on this thread: the timer needs a thread of its own.
            Startup::Problems problems;
            // checkWorkingFolder waits up to 1500 ms for the lock. Running it on its own thread
            // keeps this thread's event loop free to fire the commit timer at 300 ms.
            QThread *checker = QThread::create(
                [&problems] { problems = Startup::checkWorkingFolder(QDateTime::currentDateTime(), 1500); });
            checker->start();
            // QTRY_VERIFY_WITH_TIMEOUT processes events while it polls, which is what lets the
            // single-shot timer run. The checker is deleted only once it has finished.
            QTRY_VERIFY_WITH_TIMEOUT(checker->isFinished(), 10000);
            delete checker;
            // Rolls back a lock that was still held. After the timer's commit there is no
            // transaction left to end.
            q.exec("ROLLBACK");
            q.finish();
            other.close();

            // A lock, whether released or not, never counts as damage and never produces a copy.
            QVERIFY(problems.damaged.isEmpty());
            QVERIFY(QDir("log").entryList(QDir::Files).isEmpty());
            if (releaseAfterMs >= 0) {
                QVERIFY(problems.isEmpty());
            } else {
                // Only the held file is listed, by absolute path.
                QCOMPARE(problems.inUse, QStringList{QDir::current().absoluteFilePath(file)});
                const QString notice = Startup::noticeText(problems);
                // The notice must carry the in-use wording of the test's opening comment. The last
                // check shuts out the damage and support wording.
                QVERIFY2(notice.contains("数据库正被其他程序使用") &&
                             notice.contains("请关闭该程序后重新启动"),
                         qPrintable(notice));
                QVERIFY2(!notice.contains("损坏") && !notice.contains("技术支持"), qPrintable(notice));
            }
        }
        // This runs outside the inner block, so the QSqlDatabase and QSqlQuery using the
        // connection are gone. removeDatabase warns while copies of a connection are still alive.
        QSqlDatabase::removeDatabase("other program");
    }

    // A lock held for good keeps the wait going only until the start is told
    // to end (a session end): then it ends at once, the file counted as in
    // use, whatever the wait's bound.
    void lockWaitEndsWhenStopped()
    {
        makeDatabase(ConfigDatabase::filePath(), "content");
        makeDatabase(MainDatabase::filePath(), "content");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other program");
            other.setDatabaseName(ConfigDatabase::filePath());
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            int asked = 0;
            const Startup::Problems problems = Startup::checkWorkingFolder(
                QDateTime::currentDateTime(), 24 * 3600 * 1000, [&asked] { return ++asked >= 3; });
            q.exec("ROLLBACK");
            q.finish();
            other.close();
            // Exactly 3 calls: the check stops asking once the answer is true.
            QCOMPARE(asked, 3);
            // Stopping the wait reports the held configuration as in use, not as damaged.
            QCOMPARE(problems.inUse,
                     QStringList{QDir::current().absoluteFilePath(ConfigDatabase::filePath())});
            QVERIFY(problems.damaged.isEmpty());
        }
        QSqlDatabase::removeDatabase("other program");
    }

    // A refused start copies a damaged file once, owner-only; the copies go
    // with the logs of their day.
    void damagedCopiesAreMadeOncePrivateAndPruned()
    {
        makeDatabase(MainDatabase::filePath(), "content");
        makeDatabase(ConfigDatabase::filePath(), "damaged");
        // As an older installation left it: readable by all.
        QVERIFY(::chmod(QFile::encodeName(ConfigDatabase::filePath()).constData(), 0644) == 0);
        const QDateTime first(QDate(2026, 11, 1), QTime(8, 0, 0));
        // Three starts an hour apart see the same damaged bytes. Each returns the copy named for
        // the first start's time, so an identical copy is reused, not made again.
        for (int start = 0; start < 3; ++start)
            QCOMPARE(Startup::checkWorkingFolder(first.addSecs(start * 3600)).copies,
                     QStringList{QDir::current().absoluteFilePath(
                         "log/VintrasolSQL_config.db.damaged-20261101-080000")});
        QCOMPARE(QDir("log").entryList(QDir::Files).size(), 1);
        struct stat st {
        };
        QCOMPARE(::stat("log/VintrasolSQL_config.db.damaged-20261101-080000", &st), 0);
        // Only the owner may read or write the copy.
        QCOMPARE(int(st.st_mode & 0777), 0600);

        // Damaged differently: a copy of its own.
        QFile file(ConfigDatabase::filePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Writing 50 bytes of 0x02 at offset 200 changes the file after its header, so its bytes
        // no longer match the existing copy.
        QVERIFY(file.seek(200));
        file.write(QByteArray(50, '\x02'));
        file.close();
        const QDateTime later(QDate(2026, 12, 10), QTime(9, 0, 0));
        // The changed bytes get a new copy, named for this start's time, and the first copy stays.
        QCOMPARE(Startup::checkWorkingFolder(later).copies,
                 QStringList{
                     QDir::current().absoluteFilePath("log/VintrasolSQL_config.db.damaged-20261210-090000")});
        QCOMPARE(QDir("log").entryList(QDir::Files).size(), 2);

        // Thirty days on, the first goes; other files in log/ stay.
        QFile other("log/notes-20261101-080000.damaged");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // Prune returns the number of files removed: 1. The copy stamped thirty days before the
        // given date goes, and the copy stamped after it stays.
        QCOMPARE(DailyLog::prune("log", QDate(2026, 12, 1)), 1);
        // entryList sorts by name and ignores case by default, which puts the notes file first.
        QCOMPARE(
            QDir("log").entryList(QDir::Files),
            QStringList({"notes-20261101-080000.damaged", "VintrasolSQL_config.db.damaged-20261210-090000"}));
    }

    // What keeps the lock from being taken is named, not taken for another
    // instance or a folder without write access.
    void lockFileCauses_data()
    {
        // The data rows actually put "folder" or "full" in this column.
        QTest::addColumn<QString>("cause"); // "folder at the lock's name", "full disk"
        // The expected Startup::Lock value is stored as an int and compared as int(taken).
        QTest::addColumn<int>("lock");
        QTest::addColumn<QString>("notice");
        QTest::newRow("folder at the lock's name")
            << "folder" << int(Startup::Lock::FileBlocked) << "锁文件的位置被一个文件夹占用";
        QTest::newRow("full disk") << "full" << int(Startup::Lock::DiskFull) << "磁盘已满";
    }
    void lockFileCauses()
    {
        QFETCH(QString, cause);
        QFETCH(int, lock);
        QFETCH(QString, notice);
        const QString previous = QDir::currentPath();
        const QString disk = m_dir.filePath("disk");
        bool mounted = false;
        // The guard runs on failure or skip too. It restores the current directory before
        // unmounting, since a mount that is the current directory cannot be unmounted.
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(previous);
            if (mounted)
                QProcess::execute("umount", {disk});
        });
        if (cause == "folder") {
            // A directory created at the lock file's path keeps the lock file from being created
            // there.
            QVERIFY(QDir().mkpath(Startup::lockFilePath()));
        } else {
            QVERIFY(QDir().mkpath(disk));
            // A 64 KiB tmpfs is small enough to fill in a few dozen writes. Without the right to
            // mount it, the row is skipped.
            mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk}) == 0;
            if (!mounted)
                QSKIP_PRIVILEGE("no right to mount a file system here");
            QFile filler(disk + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'f');
            // Writes 1 KiB blocks until a write comes up short or a flush fails, which leaves the
            // file system full.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
            // With the full disk as the current directory, the lock path resolves onto it.
            QVERIFY(QDir::setCurrent(disk));
        }
        QLockFile file(Startup::lockFilePath());
        const Startup::Lock taken = Startup::lockWorkingDirectory(file);
        QCOMPARE(int(taken), lock);
        const QString text = Startup::lockNotice(taken);
        QVERIFY2(text.contains(notice), qPrintable(text));
        // The folder cause must be named by the lock file's absolute path in native separators.
        if (cause == "folder")
            QVERIFY2(
                text.contains(QDir::toNativeSeparators(QDir::current().absoluteFilePath("dentalxray.lock"))),
                qPrintable(text));
        // Removes the directory made for the folder cause. For the full disk the rmdir can fail,
        // and the row still passes.
        QVERIFY(QDir().rmdir(Startup::lockFilePath()) || cause != "folder");
    }

    // Its language cannot be read, so the notice of a damaged configuration
    // is shown in English: the texts are in the English table. Paths stand
    // between left-to-right marks, so they read the same in Arabic.
    void configurationNoticeReadsInEnglish()
    {
        QTranslator english;
        // TEST_RUN_DIR supplies the folder holding the English translation table, which must load
        // for the texts below to be English.
        QVERIFY(english.load(QStringLiteral(TEST_RUN_DIR "/language/Language_EN.qm")));
        // Every text is built while the translator is installed. It is removed before any
        // comparison, so a failing QCOMPARE never leaves it installed past this test.
        QCoreApplication::installTranslator(&english);
        Startup::Problems problems;
        problems.damaged << "/clinic/VintrasolSQL_config.db";
        problems.copies << "/clinic/log/VintrasolSQL_config.db.damaged-20261216-090507";
        // configUnreadable is what the test's opening comment ties to an English notice for the
        // damaged configuration.
        problems.configUnreadable = true;
        const QString title = Startup::noticeTitle(problems);
        const QString text = Startup::noticeText(problems);
        Startup::Problems folder;
        folder.missingFolder = "/clinic/images";
        const QString folderTitle = Startup::noticeTitle(folder);
        const QString folderText = Startup::noticeText(folder);
        const QString notWritable = Startup::notWritableNotice();
        QCoreApplication::removeTranslator(&english);

        QCOMPARE(title, QStringLiteral("Database error"));
        // Each path goes through PathText::shown, the form the notice must use, so the expected
        // text builds it the same way.
        QCOMPARE(text,
                 QStringLiteral("Database file damaged: %1\n"
                                "The file was left unchanged.\n"
                                "A copy was saved to: %2\n\n"
                                "Please contact technical support. The program will close.")
                     .arg(PathText::shown("/clinic/VintrasolSQL_config.db"),
                          PathText::shown("/clinic/log/VintrasolSQL_config.db.damaged-20261216-090507")));
        QCOMPARE(folderTitle, QStringLiteral("Folder error"));
        QCOMPARE(folderText, QStringLiteral("The image folder is missing: %1\n\n"
                                            "Please contact technical support. The program will close.")
                                 .arg(PathText::shown("/clinic/images")));
        // The not-writable notice names the current directory.
        QCOMPARE(notWritable, QStringLiteral("The working folder is not writable: %1\n\n"
                                             "Please contact technical support. The program will close.")
                                  .arg(PathText::shown(QDir::currentPath())));
    }
};

QTEST_GUILESS_MAIN(tst_WorkingFolder)
#include "tst_workingfolder.moc"
