// A session end that comes while a start box is being made: building and
// first showing a box takes a good part of a second, and the signal must end
// the start at whichever point of that it comes, the box dropped unread.
// A signal from outside cannot hit an exact point, so each row runs this
// program again as a child that sends itself SIGTERM at its point through
// the box's point hook; a child handles one signal in its life, as the
// program does.
#include "StartNotice.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace
{

constexpr char kChildFlag[] = "-signal-at";

// The child: the start's signal handling and one box, ended at point.
int endBoxAt(int argc, char *argv[], const QByteArray &point)
{
    QApplication app(argc, argv);
    TerminationSignals::install(&app, [](int signal) {
        std::printf("handled signal %d\n", signal);
        QCoreApplication::quit();
    });
    QByteArrayList seen;
    StartNotice::setPointHook([&](const char *at) {
        seen << at;
        if (point == at)
            std::raise(SIGTERM);
    });
    const bool answered = StartNotice::exec(&StartNotice::alreadyRunning);
    std::printf("points %s\n%s\n", seen.join(' ').constData(), answered ? "answered" : "ended");
    return 0;
}

} // namespace

class tst_StartNoticeSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalEndsTheBoxAtEachPoint_data()
    {
        QTest::addColumn<QByteArray>("point");
        QTest::addColumn<QByteArray>("pointsSeen");
        QTest::newRow("before the box is built") << QByteArray("before-box") << QByteArray("before-box");
        QTest::newRow("box built") << QByteArray("box-built") << QByteArray("before-box box-built");
        QTest::newRow("box shown") << QByteArray("box-shown") << QByteArray("before-box box-built box-shown");
    }
    void signalEndsTheBoxAtEachPoint()
    {
        QFETCH(QByteArray, point);
        QFETCH(QByteArray, pointsSeen);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {kChildFlag, QString::fromLatin1(point)});
        QVERIFY(child.waitForStarted(10000));
        // A box left waiting would keep the child; it is ended then.
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished(10000);
            QFAIL(qPrintable("the box kept the start: " + child.readAll()));
        }
        const QByteArray out = child.readAll();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains("points " + pointsSeen + "\nended\n"), out.constData());
        QVERIFY2(out.contains("handled signal 15"), out.constData());
        QVERIFY2(out.contains("start notice closed unread on signal 15"), out.constData());
        QVERIFY2(!out.contains("start notice shown"), out.constData());
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kChildFlag) == 0)
        return endBoxAt(argc, argv, argv[2]);
    QCoreApplication app(argc, argv);
    tst_StartNoticeSignals test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_start_notice_signals.moc"
