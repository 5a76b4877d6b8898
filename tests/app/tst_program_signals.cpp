// The program itself, ended by the session: SIGTERM and SIGINT run its
// shutdown (the lock file goes, the log says why) and it exits normally.

#include "DailyLog.h"
#include "TestWorkDir.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

class tst_ProgramSignals : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithAll};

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
        program.setWorkingDirectory(m_dir.path());
        // A temporary folder of its own gives it a single-instance key of
        // its own, whatever else runs on this machine.
        QDir().mkpath(m_dir.filePath("tmp"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), m_dir.filePath("tmp"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(TEST_RUN_DIR "/dentalxray"), {});
        QVERIFY(program.waitForStarted(10000));
        // The lock is taken after the signals are caught.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir.filePath("dentalxray.lock")), 20000);
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFile::exists(m_dir.filePath("dentalxray.lock")));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("ending on signal " + QByteArray::number(signal)));
    }
};

QTEST_GUILESS_MAIN(tst_ProgramSignals)
#include "tst_program_signals.moc"
