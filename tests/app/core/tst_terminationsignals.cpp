// SIGTERM and SIGINT end a running program through its one shutdown, as a
// window close does: the handler runs once, the event loop ends normally and
// the working folder's lock goes with the process.

#include "AppShutdown.h"
#include "Startup.h"
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <unistd.h>
#include <iostream>

// The test program doubles as the program being ended: with --run <folder>
// it takes the folder's lock, registers a shutdown that reports itself, and
// runs its event loop until a signal ends it.
class tst_TerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    // mode "--run": the signal reaches the running event loop; "--notice":
    // it comes while a notice's nested loop runs before the main loop, as
    // during the start's notices, and the main loop is then not entered.
    void signalRunsTheShutdown_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QList<QByteArray>>("report");
        QTest::newRow("SIGTERM") << "--run" << int(SIGTERM)
                                 << QList<QByteArray>{"shutdown 15", "main loop ended"};
        QTest::newRow("SIGINT") << "--run" << int(SIGINT)
                                << QList<QByteArray>{"shutdown 2", "main loop ended"};
        QTest::newRow("SIGTERM during a start notice")
            << "--notice" << int(SIGTERM)
            << QList<QByteArray>{"shutdown 15", "notice closed", "main loop skipped"};
    }
    void signalRunsTheShutdown()
    {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(QList<QByteArray>, report);
        QTemporaryDir work;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {mode, work.path()});
        QVERIFY(child.waitForStarted(10000));
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("running"));
        QVERIFY(QFile::exists(work.filePath("dentalxray.lock")));

        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed().split('\n'), report);
        QVERIFY(!QFile::exists(work.filePath("dentalxray.lock")));
    }

    // A signal that comes while no event loop runs (a start box being made)
    // is handled at once when asked for, and only once: the loop that runs
    // later does not hand it over again.
    void pendingSignalIsHandledOutsideAnEventLoop()
    {
        QTemporaryDir work;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--raise", work.path()});
        QVERIFY(child.waitForStarted(10000));
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed().split('\n'),
                 (QList<QByteArray>{"not pending", "shutdown 15", "handled", "loop ran"}));
        QVERIFY(!QFile::exists(work.filePath("dentalxray.lock")));
    }

    // A shutdown that hangs is not waited for forever: a second signal ends
    // the process the default way.
    void secondSignalEndsAStuckShutdown()
    {
        QTemporaryDir work;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--hang", work.path()});
        QVERIFY(child.waitForStarted(10000));
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("running"));
        QCOMPARE(::kill(pid_t(child.processId()), SIGTERM), 0);
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("shutdown hangs"));
        QCOMPARE(::kill(pid_t(child.processId()), SIGTERM), 0);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }
};

int main(int argc, char *argv[])
{
    const bool child = argc == 3 && (qstrcmp(argv[1], "--run") == 0 || qstrcmp(argv[1], "--notice") == 0 ||
                                     qstrcmp(argv[1], "--hang") == 0 || qstrcmp(argv[1], "--raise") == 0);
    if (child) {
        QCoreApplication app(argc, argv);
        int received = 0;
        const bool hang = qstrcmp(argv[1], "--hang") == 0;
        AppShutdown::setHandler([&] {
            if (hang) {
                std::cout << "shutdown hangs" << std::endl;
                for (;;)
                    pause();
            }
            std::cout << "shutdown " << received << std::endl;
            QCoreApplication::quit();
        });
        TerminationSignals::install(&app, [&](int signal) {
            received = signal;
            AppShutdown::run();
            QCoreApplication::quit();
        });
        if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2])))
            return 2;
        QLockFile lock(Startup::lockFilePath());
        if (Startup::lockWorkingDirectory(lock) != Startup::Lock::Taken)
            return 2;
        if (qstrcmp(argv[1], "--raise") == 0) {
            std::cout << (TerminationSignals::handlePending() ? "handled" : "not pending") << std::endl;
            std::raise(SIGTERM);
            std::cout << (TerminationSignals::handlePending() ? "handled" : "not pending") << std::endl;
            // The byte still in the pipe must not end a loop that runs now.
            QTimer::singleShot(200, [] {
                std::cout << "loop ran" << std::endl;
                QCoreApplication::exit(0);
            });
            return QCoreApplication::exec();
        }
        if (qstrcmp(argv[1], "--notice") == 0) {
            QEventLoop notice;
            QTimer::singleShot(0, [] { std::cout << "running" << std::endl; });
            notice.exec();
            std::cout << "notice closed" << std::endl;
        } else {
            QTimer::singleShot(0, [] { std::cout << "running" << std::endl; });
        }
        const int code = TerminationSignals::caught() ? 0 : QCoreApplication::exec();
        AppShutdown::run();
        std::cout << (TerminationSignals::caught() && qstrcmp(argv[1], "--notice") == 0 ? "main loop skipped"
                                                                                        : "main loop ended")
                  << std::endl;
        return code;
    }
    QCoreApplication app(argc, argv);
    tst_TerminationSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_terminationsignals.moc"
