// A session end that comes while a start box is being made: building and
// first showing a box takes a good part of a second, and the signal must end
// the start at whichever point of that it comes, the box dropped unread.
// A signal from outside cannot hit an exact point, so each row runs this
// program again as a child that sends itself SIGTERM at its point through
// the box's point hook; a child handles one signal in its life, as the
// program does. Once the box waits for its answer the signal comes from
// outside, as a session's end sends it.
#include "StartNotice.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaEnum>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace
{

constexpr char kChildFlag[] = "-signal-at";
// The point at which the box waits for its answer: the signal comes from
// outside then.
constexpr char kWaiting[] = "waiting";

// Knows the events being delivered at any moment, so the signal's handler
// can tell what woke the program for it.
class EventTrail : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        m_delivering << event->type();
        const bool done = QApplication::notify(receiver, event);
        m_delivering.removeLast();
        return done;
    }
    QByteArray delivering() const
    {
        const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
        QByteArrayList names;
        for (QEvent::Type type : m_delivering)
            names << types.valueToKey(type);
        return names.isEmpty() ? QByteArray("no event") : names.join(' ');
    }

private:
    QList<QEvent::Type> m_delivering;
};

// Tells whether the box left the screen while still whole or only as it
// was destroyed, with the rest of the program's teardown.
struct HideWatch : QObject {
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            std::printf("box hidden %s\n",
                        qobject_cast<QMessageBox *>(watched) ? "before its end" : "in its destruction");
        return false;
    }
};

// The child: the start's signal handling and one box, ended at point.
int endBoxAt(int argc, char *argv[], const QByteArray &point)
{
    EventTrail app(argc, argv);
    TerminationSignals::install(&app, [&app](int signal) {
        std::printf("handled signal %d during %s\n", signal, app.delivering().constData());
        QCoreApplication::quit();
    });
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    HideWatch hides;
    QByteArrayList seen;
    StartNotice::setPointHook([&](const char *at) {
        seen << at;
        if (point == at)
            std::raise(SIGTERM);
    });
    const bool answered = StartNotice::exec([&hides] {
        std::unique_ptr<QMessageBox> box = StartNotice::alreadyRunning();
        box->installEventFilter(&hides);
        return box;
    });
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
        QTest::newRow("box waiting for its answer")
            << QByteArray(kWaiting) << QByteArray("before-box box-built box-shown");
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
        const auto keptTheStart = [&child](const QByteArray &out) {
            child.kill();
            child.waitForFinished(10000);
            return qPrintable("the box kept the start: " + out + child.readAll());
        };
        QByteArray out;
        const bool waiting = point == kWaiting;
        if (waiting) {
            // Sent once the box waits for its answer: the program's own line.
            while (!out.contains("start notice shown") && child.waitForReadyRead(60000))
                out += child.readAll();
            if (!out.contains("start notice shown"))
                QFAIL(keptTheStart(out));
            QCOMPARE(::kill(pid_t(child.processId()), SIGTERM), 0);
        }
        if (!child.waitForFinished(60000))
            QFAIL(keptTheStart(out));
        out += child.readAll();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains("points " + pointsSeen + "\nended\n"), out.constData());
        QVERIFY2(out.contains("handled signal 15"), out.constData());
        if (!waiting) {
            QVERIFY2(out.contains("start notice closed unread on signal 15"), out.constData());
            QVERIFY2(!out.contains("start notice shown"), out.constData());
            return;
        }
        // The box's loop wakes in the signal pipe's event (a poll would wake
        // it in a timer's, late by its period), and the box leaves the screen
        // then rather than with the program's teardown.
        QVERIFY2(out.contains("handled signal 15 during SockAct\n"), out.constData());
        QVERIFY2(out.contains("box hidden before its end"), out.constData());
        QVERIFY2(!out.contains("box hidden in its destruction"), out.constData());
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
