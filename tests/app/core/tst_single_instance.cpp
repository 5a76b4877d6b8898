#include "Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QProcess>
#include <QSharedMemory>
#include <QUuid>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

// The test program doubles as the "other instance": with --hold it takes the
// segment and keeps it until its input closes; with --crash it takes the
// segment and dies without releasing it, as a crashed program would. The
// --hold-lock and --crash-lock modes do the same with the lock file of the
// working directory given as their argument.
class tst_SingleInstance : public QObject
{
    Q_OBJECT

    static QString uniqueKey()
    {
        return QStringLiteral("dx-test-") + QUuid::createUuid().toString(QUuid::Id128);
    }

    static bool runOther(QProcess &other, const char *mode, const QString &key)
    {
        other.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), key});
        return other.waitForStarted(10000) && other.waitForReadyRead(10000) &&
               other.readLine().trimmed() == "holding";
    }

private slots:
    void firstInstanceTakesTheSegment()
    {
        QSharedMemory segment(uniqueKey());
        QVERIFY(Startup::acquireSingleInstance(segment));
        QCOMPARE(segment.size(), 4);
    }

    void liveInstanceBlocksUntilItEnds()
    {
        const QString key = uniqueKey();
        QProcess other;
        QVERIFY(runOther(other, "--hold", key));
        {
            QSharedMemory segment(key);
            QVERIFY(!Startup::acquireSingleInstance(segment));
        }
        // Our failed try must not have removed the live holder's segment.
        {
            QSharedMemory segment(key);
            QVERIFY(!Startup::acquireSingleInstance(segment));
        }
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
        QSharedMemory segment(key);
        QVERIFY(Startup::acquireSingleInstance(segment));
    }

    void staleSegmentOfACrashedInstanceDoesNotBlock()
    {
        const QString key = uniqueKey();
        QProcess other;
        QVERIFY(runOther(other, "--crash", key));
        QVERIFY(other.waitForFinished(10000));
        QCOMPARE(other.exitStatus(), QProcess::CrashExit);
        // The segment outlived its creator and blocks a plain create (which,
        // unlike an attach, leaves it in place)...
        {
            QSharedMemory plain(key);
            QVERIFY(!plain.create(4, QSharedMemory::ReadOnly));
            QCOMPARE(plain.error(), QSharedMemory::AlreadyExists);
        }
        // ...and still the next start goes ahead.
        QSharedMemory segment(key);
        QVERIFY(Startup::acquireSingleInstance(segment));
        QSharedMemory second(key);
        QVERIFY(!Startup::acquireSingleInstance(second));
    }

    // Two starts with different temporary folders get different segment keys;
    // the lock file in the shared working directory still keeps one out.
    void otherTemporaryFolderSameWorkingDirectoryIsRefused()
    {
        QTemporaryDir work;
        QTemporaryDir otherTemp;
        QProcess other;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), otherTemp.path());
        other.setProcessEnvironment(env);
        QVERIFY(runOther(other, "--hold-lock", work.path()));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        {
            QLockFile lock(Startup::lockFilePath());
            QCOMPARE(Startup::lockWorkingDirectory(lock), Startup::Lock::HeldByOther);
        }
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
        {
            QLockFile lock(Startup::lockFilePath());
            QCOMPARE(Startup::lockWorkingDirectory(lock), Startup::Lock::Taken);
        }
        QVERIFY(QDir::setCurrent(previous));
    }

    void lockOfACrashedInstanceIsTakenOver()
    {
        QTemporaryDir work;
        QProcess other;
        QVERIFY(runOther(other, "--crash-lock", work.path()));
        QVERIFY(other.waitForFinished(10000));
        QCOMPARE(other.exitStatus(), QProcess::CrashExit);
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        QVERIFY(QFile::exists(Startup::lockFilePath())); // left behind
        QLockFile lock(Startup::lockFilePath());
        QCOMPARE(Startup::lockWorkingDirectory(lock), Startup::Lock::Taken);
        QLockFile second(Startup::lockFilePath());
        QCOMPARE(Startup::lockWorkingDirectory(second), Startup::Lock::HeldByOther);
        QVERIFY(QDir::setCurrent(previous));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && (qstrcmp(argv[1], "--hold-lock") == 0 || qstrcmp(argv[1], "--crash-lock") == 0)) {
        QCoreApplication app(argc, argv);
        if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2])))
            return 2;
        QLockFile lock(Startup::lockFilePath());
        if (Startup::lockWorkingDirectory(lock) != Startup::Lock::Taken)
            return 2;
        std::cout << "holding" << std::endl;
        if (qstrcmp(argv[1], "--crash-lock") == 0)
            std::raise(SIGKILL);
        std::string line;
        std::getline(std::cin, line);
        return 0;
    }
    if (argc == 3 && (qstrcmp(argv[1], "--hold") == 0 || qstrcmp(argv[1], "--crash") == 0)) {
        QCoreApplication app(argc, argv);
        QSharedMemory segment(QString::fromLocal8Bit(argv[2]));
        if (!segment.create(4, QSharedMemory::ReadOnly))
            return 2;
        std::cout << "holding" << std::endl;
        if (qstrcmp(argv[1], "--crash") == 0)
            std::raise(SIGKILL);
        std::string line;
        std::getline(std::cin, line);
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_SingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance.moc"
