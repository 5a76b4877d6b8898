// The program itself, ended by the session: SIGTERM and SIGINT run its
// shutdown (the lock file goes, the log says why) and it exits normally.

#include "DailyLog.h"
#include "DatabaseCheck.h"
#include "TestWorkDir.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

class tst_ProgramSignals : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithAll};

    // Starts the program in the working folder and waits until it holds
    // the lock, which it takes after the signals are caught.
    void startUntilLocked(QProcess &program)
    {
        QVERIFY(startProgramCopy(program, m_dir));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir.filePath("dentalxray.lock")), 20000);
    }

    // Makes both databases anew and lets another program (as a backup tool
    // does) hold file until the test ends.
    void holdDatabase(QProcess &holder, const QString &file)
    {
        const QString config = m_dir.filePath("VintrasolSQL_config.db");
        const QString main = m_dir.filePath("images/VintrasolSQL.db");
        // Made anew: a start before may have left them in WAL mode, where an
        // exclusive transaction keeps no reader out.
        for (const QString &made : {config, main})
            for (const char *suffix : {"", "-wal", "-shm", "-journal"})
                QFile::remove(made + QLatin1String(suffix));
        for (const QString &made : {config, main})
            QCOMPARE(
                QProcess::execute("sqlite3", {made, "CREATE TABLE other(x); INSERT INTO other VALUES (1);"}),
                0);
        holder.start("sqlite3", {file});
        QVERIFY(holder.waitForStarted(10000));
        // The checks below read the file meanwhile: the holder waits them out
        // instead of giving up at its first busy answer.
        holder.write(".timeout 20000\nBEGIN EXCLUSIVE;\n");
        QTRY_VERIFY_WITH_TIMEOUT(DatabaseCheck::check(file, false, 0).state == DatabaseCheck::State::InUse,
                                 20000);
    }

    // Sends signal and checks that the program went through its shutdown: a
    // normal exit with exitCode, the working folder's lock gone. A start that
    // ignored the signal would keep the lock for good; ended, it is gone well
    // within the bound.
    void endAndCheckShutdown(QProcess &program, int signal, int exitCode)
    {
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY(!QFile::exists(m_dir.filePath("dentalxray.lock")));
    }

    // Nothing on the way out waited for the held file: the holder still
    // holds it. Then it lets go.
    static void releaseHolder(QProcess &holder)
    {
        QCOMPARE(holder.state(), QProcess::Running);
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
    }

    // Every file of the images folder (the main database and the images)
    // with a digest of its bytes.
    QStringList imageFolderFiles() const
    {
        QStringList files;
        const QDir root(m_dir.filePath("images"));
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = root.relativeFilePath(it.next());
            QFile file(it.filePath());
            const QByteArray bytes =
                file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
            files << relative + ' ' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
        }
        files.sort();
        return files;
    }

private slots:
    void endsThroughItsShutdown_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void endsThroughItsShutdown()
    {
        QFETCH(int, signal);
        const QString log = DailyLog::filePath(m_dir.filePath("log"), QDate::currentDate());
        QFile::remove(log);
        QProcess program;
        startUntilLocked(program);
        if (QTest::currentTestFailed())
            return;
        endAndCheckShutdown(program, signal, 0);
        if (QTest::currentTestFailed())
            return;
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("ending on signal " + QByteArray::number(signal)));
    }

    // Tests lighten the password cost in their own process; the program
    // itself must hash at libsodium's interactive cost (64 MiB, two passes),
    // as the hash it stores for its default account names.
    void storesItsDefaultAccountAtInteractiveCost()
    {
        const QString main = m_dir.filePath("images/VintrasolSQL.db");
        // The starts before may have been ended before the program made its
        // main database or its tables; then it makes the account anyway.
        if (QFile::exists(main) &&
            !readRowTexts(main, "SELECT name FROM sqlite_master WHERE name = 'doctors'").isEmpty())
            QCOMPARE(QProcess::execute("sqlite3", {main, "DELETE FROM doctors;"}), 0);
        QProcess program;
        startUntilLocked(program);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(
            !readRowTexts(main, "SELECT passwords FROM doctors WHERE phone = 'admin'").isEmpty(), 30000);
        const QString stored =
            readRowTexts(main, "SELECT passwords FROM doctors WHERE phone = 'admin'").value(0).value(0);
        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        QVERIFY(program.waitForFinished(30000));
        QVERIFY2(stored.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")), qPrintable(stored));
    }

    // A backup tool holds the configuration database for as long as it
    // likes: the start waits for it without a window, and a session end
    // during that wait ends the start, as at any other point of it.
    void endsWhileTheConfigurationIsHeldByAnotherProgram()
    {
        QProcess holder;
        holdDatabase(holder, m_dir.filePath("VintrasolSQL_config.db"));
        if (QTest::currentTestFailed())
            return;

        QProcess program;
        startUntilLocked(program);
        if (QTest::currentTestFailed())
            return;
        endAndCheckShutdown(program, SIGTERM, 0);
        releaseHolder(holder);
    }

    // Past the lock wait the start refuses in a box that names the program
    // holding the main database. A session end while the box waits for a
    // click ends the program while the holder still holds the file (a signal
    // during the box's making: tst_start_notice_signals). The refused data
    // set is left as it was (the configuration takes its tables at any start
    // that can read it).
    void endsWhileTheHeldDatabaseIsRefused()
    {
        const QString log = DailyLog::filePath(m_dir.filePath("log"), QDate::currentDate());
        QFile::remove(log);
        QProcess holder;
        holdDatabase(holder, m_dir.filePath("images/VintrasolSQL.db"));
        if (QTest::currentTestFailed())
            return;
        const QStringList before = imageFolderFiles();

        QProcess program;
        startUntilLocked(program);
        if (QTest::currentTestFailed())
            return;
        auto logged = [&log](const QByteArray &line) {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(line);
        };
        // The refusal is made after the language is chosen: a signal before
        // the box stands ends an unrefused start.
        QTRY_VERIFY_WITH_TIMEOUT(logged("start notice shown"), 60000);
        QCOMPARE(program.state(), QProcess::Running);
        endAndCheckShutdown(program, SIGTERM, 1); // the refused start's code
        if (QTest::currentTestFailed())
            return;
        QVERIFY(logged("ending on signal 15"));
        releaseHolder(holder);
        QCOMPARE(imageFolderFiles(), before);
    }
};

QTEST_GUILESS_MAIN(tst_ProgramSignals)
#include "tst_program_signals.moc"
