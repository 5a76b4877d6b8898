// Files with account secrets or patient data are owner-only, and the
// recovery lock-out's rules, without widgets.
#include "ConfigDatabase.h"
#include "ReadValue.h"
#include "DailyLog.h"
#include "ImageFile.h"
#include "MainDatabase.h"
#include "PrivateFiles.h"
#include "RecoveryLock.h"
#include "Startup.h"
#include "TestWorkDir.h"
#include "UnrecordedFrame.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

namespace
{

// The mode bits as the system reports them, not as Qt maps them.
int modeOf(const QString &path)
{
    // The stat buffer is zero-initialised so no field is read uninitialised.
    struct stat st {
    };
    // A missing file yields -1, which matches no expected mode, so the comparison fails instead of
    // passing by accident.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // Masking with 0777 drops the file-type and setuid, setgid and sticky bits, so an owner
    // read-write regular file compares as plain 0600.
    return int(st.st_mode & 0777);
}

} // namespace

class tst_PrivateFiles : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    // QtTest calls init before every test function, so each slot starts after resetDatabases
    // whatever the previous slot left behind.
    void init() { resetDatabases(); }

    void databasesAreCreatedOwnerOnly()
    {
        // A permissive umask, as a shared machine may have.
        const mode_t previous = ::umask(0022);
        {
            // Both databases are opened in an inner scope so their objects are gone before the
            // umask is restored and the modes are read. Under umask 0022 a plain create gives
            // 0644, so 0600 shows that the database code narrows its files itself.
            MainDatabase main;
            ConfigDatabase config;
            // The insert must succeed, so the config database has been written through at least
            // once before its mode is read.
            QVERIFY(config.insertLanguage(QStringLiteral("en"), QStringLiteral("123")));
        }
        ::umask(previous);
        // The main database sits under images/ while the config database is at the top of the
        // working folder; both must end as owner read and write only.
        QCOMPARE(modeOf(QStringLiteral("images/VintrasolSQL.db")), 0600);
        QCOMPARE(modeOf(QStringLiteral("VintrasolSQL_config.db")), 0600);
    }

    void everyStartNarrowsExistingFiles()
    {
        // Missing paths are created empty so every listed path exists, then each is widened to
        // 0644, the mode a permissive umask would give.
        for (const QString &path : PrivateFiles::paths()) {
            QFile f(path);
            if (!f.exists()) {
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.close();
            }
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        }
        // restrictExisting must bring every listed path back to 0600, whether the file was just
        // created here or already existed.
        PrivateFiles::restrictExisting();
        for (const QString &path : PrivateFiles::paths())
            QCOMPARE(modeOf(path), 0600);
        // The settings file keeps its content.
        QVERIFY(QFile(QStringLiteral("settings.ini")).size() > 0);
    }

    // Result images, unrecorded frames, the daily log and their folders, as
    // the program's own steps create them on a fresh start.
    void patientDataIsCreatedOwnerOnly()
    {
        // Both folders are removed so the calls below must create them afresh, which is where a
        // new folder's mode is decided.
        QVERIFY(QDir(QStringLiteral("images")).removeRecursively());
        QVERIFY(QDir(QStringLiteral("log")).removeRecursively());
        const mode_t previous = ::umask(0022);
        // The umask swapped back out at the end must be 077, so narrowNewFiles is expected to
        // replace the 0022 set just above; every creation below then happens under it.
        PrivateFiles::narrowNewFiles();
        Startup::createWorkFolders();
        Startup::checkWorkingFolder(QDateTime::currentDateTime()); // a fresh installation's images/
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QVERIFY(ImageFile::saveWhole(image, QStringLiteral("images/1.bmp"), "BMP"));
        // keep returns the path it wrote, which is checked below to lie under images/ with an
        // unrecorded- prefix.
        const QString kept = UnrecordedFrame::keep(image);
        DailyLog::install(QStringLiteral("log"));
        // The log file must be non-empty below, so this warning is expected to reach the installed
        // daily log before uninstall.
        qWarning("a line for the daily log");
        DailyLog::uninstall();
        // umask returns the mask it replaces, so this one call both restores the caller's mask and
        // captures the one in force during the creations.
        const mode_t ours = ::umask(previous);

        QCOMPARE(int(ours), 077);
        QCOMPARE(modeOf(QStringLiteral("images")), 0700);
        QCOMPARE(modeOf(QStringLiteral("log")), 0700);
        QCOMPARE(modeOf(QStringLiteral("images/1.bmp")), 0600);
        QVERIFY(kept.startsWith(QStringLiteral("images/unrecorded-")));
        QCOMPARE(modeOf(kept), 0600);
        const QString logFile = DailyLog::filePath(QStringLiteral("log"), QDate::currentDate());
        QVERIFY(QFile(logFile).size() > 0);
        QCOMPARE(modeOf(logFile), 0600);
    }

    void everyStartNarrowsPatientData()
    {
        // The names cover both folders, including unrecorded frames and a damaged-database copy
        // under log/, so restrictExisting has to reach more than numbered result images.
        const QStringList files = {QStringLiteral("images/3.bmp"), QStringLiteral("images/unrecorded-1.bmp"),
                                   QStringLiteral("log/unrecorded-2.bmp"),
                                   QStringLiteral("log/2026-12-01.txt"),
                                   QStringLiteral("log/VintrasolSQL.db.damaged-20261201-080000")};
        for (const QString &path : files) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            f.close();
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        }
        // The folders are widened to 0755 as well and must come back as 0700.
        for (const char *folder : {"images", "log"})
            QVERIFY(::chmod(folder, 0755) == 0);
        PrivateFiles::restrictExisting();
        for (const QString &path : files)
            QCOMPARE(modeOf(path), 0600);
        QCOMPARE(modeOf(QStringLiteral("images")), 0700);
        QCOMPARE(modeOf(QStringLiteral("log")), 0700);
        // A size of 1 shows that narrowing changes only the mode and neither truncates nor
        // rewrites the byte written above.
        QCOMPARE(QFile(files.first()).size(), 1);
    }

    // Saved reports and their save copies are patient data too.
    void everyStartNarrowsReports()
    {
        const QString reports = QDir::current().absoluteFilePath("app/reportInfo");
        const QStringList files = {reports + "/Wang12/1.xml", reports + "/Wang12/1.xml.previous",
                                   reports + "/Wang12/.patient-id"};
        QVERIFY(QDir().mkpath(reports + "/Wang12"));
        for (const QString &path : files) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            f.close();
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        }
        for (const QString &folder : {reports, reports + "/Wang12"})
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        // restrictReports is given the folder explicitly and must reach a nested folder, a hidden
        // file and the .previous copy alike.
        PrivateFiles::restrictReports(reports);
        for (const QString &path : files)
            QCOMPARE(modeOf(path), 0600);
        QCOMPARE(modeOf(reports), 0700);
        QCOMPARE(modeOf(reports + "/Wang12"), 0700);
        QCOMPARE(QFile(files.first()).size(), 1);
    }

    void lockOut_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("lockedFor"); // seconds the lock still runs; 0 none, <0 ran out
        QTest::addColumn<bool>("lockedBefore");
        QTest::addColumn<int>("failuresAfter");
        QTest::addColumn<bool>("lockedAfter");
        // Traced through the rows: up to three earlier failures stay unlocked after one more; four
        // earlier failures lock on the fifth; while locked a failure still counts up; once the
        // lock has ended the count restarts at one instead of going to six.
        QTest::newRow("first failure") << 0 << 0 << false << 1 << false;
        QTest::newRow("fourth failure") << 3 << 0 << false << 4 << false;
        QTest::newRow("fifth failure locks") << 4 << 0 << false << 5 << true;
        QTest::newRow("locked, one second left") << 5 << 1 << true << 6 << true;
        QTest::newRow("lock ran out: counting starts again") << 5 << -1 << false << 1 << false;
    }
    void lockOut()
    {
        QFETCH(int, failures);
        QFETCH(int, lockedFor);
        QFETCH(bool, lockedBefore);
        QFETCH(int, failuresAfter);
        QFETCH(bool, lockedAfter);
        // A fixed UTC time keeps every row independent of the local clock and daylight saving.
        const QDateTime now(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
        RecoveryLock::State state;
        state.failures = failures;
        // Zero leaves lockedUntil default-constructed, meaning no lock; a negative offset puts the
        // end in the past, which isLocked must treat as unlocked.
        if (lockedFor != 0)
            state.lockedUntil = now.addSecs(lockedFor);
        QCOMPARE(RecoveryLock::isLocked(state, now), lockedBefore);
        const RecoveryLock::State after = RecoveryLock::afterFailure(state, now);
        QCOMPARE(after.failures, failuresAfter);
        QCOMPARE(RecoveryLock::isLocked(after, now), lockedAfter);
        if (failures == 4) // the lock runs fifteen minutes from the fifth failure
            QCOMPARE(after.lockedUntil, now.addSecs(15 * 60));
    }

    void lockOutSurvivesARestart()
    {
        const QDateTime until(QDate(2026, 3, 1), QTime(10, 15), Qt::UTC);
        {
            ConfigDatabase config;
            // Both states are written inside a scope; forgetDatabaseConnections below then drops
            // the cached connections, so the reads come from the file as a new process would see
            // it.
            QVERIFY(config.setRecoveryState(QStringLiteral("13800000001"), {5, until}));
            QVERIFY(config.setRecoveryState(QStringLiteral("13800000002"), {2, QDateTime()}));
        }
        forgetDatabaseConnections();
        ConfigDatabase config;
        const RecoveryLock::State locked = readValue(config.recoveryState(QStringLiteral("13800000001")));
        QCOMPARE(locked.failures, 5);
        QCOMPARE(locked.lockedUntil, until);
        QCOMPARE(readValue(config.recoveryState(QStringLiteral("13800000002"))).failures, 2);
        // An invalid QDateTime is stored for no lock and must read back invalid, not as some fixed
        // time.
        QVERIFY(!readValue(config.recoveryState(QStringLiteral("13800000002"))).lockedUntil.isValid());
        QVERIFY(config.clearRecoveryState(QStringLiteral("13800000001")));
        // After clearRecoveryState the account reads back with zero failures.
        QCOMPARE(readValue(config.recoveryState(QStringLiteral("13800000001"))).failures, 0);
    }
};

QTEST_GUILESS_MAIN(tst_PrivateFiles)
#include "tst_privatefiles.moc"
