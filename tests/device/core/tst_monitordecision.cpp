// The device monitor's decision per pass: what it reports, what it takes and
// how it goes on, for the flags of one moment and what it reported before.

#include "MonitorDecision.h"

#include <QtTest>

using namespace MonitorDecision;

namespace
{

// "xv close connected acquiring ready xvtimeout flattimeout exit grace"
Flags flagsFrom(const QString &words)
{
    // Splits on spaces with empty parts dropped, so extra spaces do no harm. A flag is true only
    // when its exact word appears, so "" gives every flag false and an unknown word is ignored.
    const QStringList w = words.split(' ', Qt::SkipEmptyParts);
    Flags f;
    f.xvFamily = w.contains("xv");
    f.closeRequested = w.contains("close");
    f.connected = w.contains("connected");
    f.acquiring = w.contains("acquiring");
    f.imageReady = w.contains("ready");
    f.xvTimeout = w.contains("xvtimeout");
    f.flatTimeout = w.contains("flattimeout");
    f.exitRequested = w.contains("exit");
    f.exitGraceLeft = w.contains("grace");
    return f;
}

// Builds the action words in a fixed order: take, rearm, xvtimeout, flattimeout, keepclose.
// Expected strings in the table must list them in that order, and a step with no action gives "".
QString actions(const Step &s)
{
    QStringList out;
    if (s.takeImage)
        out << "take";
    if (s.rearm)
        out << "rearm";
    if (s.takeXvTimeout)
        out << "xvtimeout";
    if (s.takeFlatTimeout)
        out << "flattimeout";
    if (s.keepCloseRequest)
        out << "keepclose";
    return out.join(' ');
}

// Turns Next into the words used in the table. "?" comes back only for a value outside the four
// cases, and it matches no expected string.
QString nextName(Next n)
{
    switch (n) {
    case Next::Now:
        return "now";
    case Next::Pause:
        return "pause";
    case Next::ExitPoll:
        return "exitpoll";
    case Next::End:
        return "end";
    }
    return "?";
}

// Passes over one moment's flags until the monitor would pause; the reports.
QList<int> settle(Flags f, Memory &memory)
{
    // Stops after ten passes even if every step asks for Now, so a decision that never settles
    // ends the test instead of hanging it, with the reports gathered so far.
    QList<int> reports;
    for (int pass = 0; pass < 10; ++pass) {
        const Step s = decide(f, memory);
        // A close request is used up by the pass that read it, and the next pass sees it only when
        // the step keeps it. "XV closed with an image" keeps it, so the following pass still
        // treats the link as closed.
        f.closeRequested = s.keepCloseRequest; // taken by the pass that read it, unless kept
        // Clears the ready flag once the image is taken, so the next pass does not take the same
        // frame again.
        if (s.takeImage)
            f.imageReady = false;
        // The step's memory is carried to the next pass and back to the caller, so the next moment
        // in sequences starts from what this one reported.
        memory = s.memory;
        // A negative report means the pass had nothing to report.
        if (s.report >= 0)
            reports << s.report;
        // Only Now goes round again; Pause, ExitPoll and End all end the moment.
        if (s.next != Next::Now)
            break;
    }
    return reports;
}

} // namespace

// onePass checks a single decide call against a table row. sequences checks the reports that
// settle gathers over several moments that share one Memory.
class tst_MonitorDecision : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the flag words and the memory before the pass (lastConnected, acquiringSeen).
    // It then gives the expected report (-1 for none), the actions, the next step and the memory
    // after the pass.
    void onePass_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("lastConnected");
        QTest::addColumn<bool>("acquiringSeen");
        QTest::addColumn<int>("report");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("lastConnectedAfter");
        QTest::addColumn<bool>("acquiringSeenAfter");

        // With lastConnected 0 and nothing connected there is no change, so the pass is silent and
        // pauses.
        QTest::newRow("nothing connected at start: silence") << "" << 0 << false << -1 << ""
                                                             << "pause" << 0 << false;
        // A change in connection is reported as 1, and the pass asks for Now so the remaining
        // flags are looked at at once.
        QTest::newRow("connects") << "connected" << 0 << false << 1 << ""
                                  << "now" << 1 << false;
        QTest::newRow("stays connected") << "connected" << 1 << false << -1 << ""
                                         << "pause" << 1 << false;
        // Losing the device is reported as 0, and lastConnected drops to 0.
        QTest::newRow("lost") << "" << 1 << false << 0 << ""
                              << "now" << 0 << false;
        // Close is handled before connected: the link is reported lost (0) with memory 0, so a
        // later pass reports it back as 1.
        QTest::newRow("closed and back at once: lost first") << "close connected" << 1 << false << 0 << ""
                                                             << "now" << 0 << false;
        QTest::newRow("close while not connected") << "close" << 0 << false << -1 << ""
                                                   << "pause" << 0 << false;
        // Report 2 marks the start of an acquisition once, and acquiringSeen remembers it so the
        // next row stays silent.
        QTest::newRow("acquisition starts") << "connected acquiring" << 1 << false << 2 << ""
                                            << "now" << 1 << true;
        QTest::newRow("acquisition goes on") << "connected acquiring" << 1 << true << -1 << ""
                                             << "pause" << 1 << true;
        // The acquisition ending without an image only clears acquiringSeen; there is no report.
        QTest::newRow("acquisition ends without image") << "connected" << 1 << true << -1 << ""
                                                        << "pause" << 1 << false;
        // The acquisition start is reported before the ready image is taken; the take is left for
        // a later pass.
        QTest::newRow("acquisition report before its image")
            << "connected acquiring ready" << 1 << false << 2 << ""
            << "now" << 1 << true;
        // A frame the sensor finished is its patient's exposure: taken while
        // the arming it belongs to still stands.
        QTest::newRow("unplugged with an image: image first") << "ready" << 1 << false << -1 << "take"
                                                              << "now" << 1 << false;
        // For XV the image is taken and the close request kept, but there is no re-arm, because
        // the device is closing.
        QTest::newRow("XV closed with an image: image first, no re-arm")
            << "xv close connected ready" << 1 << false << -1 << "take keepclose"
            << "now" << 1 << false;
        // A flat panel that is closed and no longer connected still has its image taken before the
        // loss is reported.
        QTest::newRow("flat panel closed with images: images first")
            << "close ready" << 1 << false << -1 << "take keepclose"
            << "now" << 1 << false;
        QTest::newRow("flat-panel image") << "connected ready" << 1 << false << -1 << "take"
                                          << "pause" << 1 << false;
        QTest::newRow("XV image re-arms") << "xv connected ready" << 1 << false << -1 << "take rearm"
                                          << "pause" << 1 << false;
        // An XV time-out is handled by its own action, with no take.
        QTest::newRow("XV time-out re-arms") << "xv connected xvtimeout" << 1 << false << -1 << "xvtimeout"
                                             << "pause" << 1 << false;
        QTest::newRow("XV time-out flag ignored for the flat panel")
            << "connected xvtimeout" << 1 << false << -1 << ""
            << "pause" << 1 << false;
        // A flat-panel time-out clears acquiringSeen, so the next acquiring flag is reported as a
        // new start.
        QTest::newRow("flat-panel time-out: the next acquisition is new")
            << "connected acquiring flattimeout" << 1 << true << -1 << "flattimeout"
            << "pause" << 1 << false;
        QTest::newRow("flat-panel time-out flag ignored for XV")
            << "xv connected acquiring flattimeout" << 1 << true << -1 << ""
            << "pause" << 1 << true;
        // With no acquisition running, exit ends at once even while grace is left.
        QTest::newRow("exit while idle") << "connected exit grace" << 1 << false << -1 << ""
                                         << "end" << 1 << false;
        // While acquiring and within its grace, exit keeps polling instead of ending.
        QTest::newRow("exit waits for an upload") << "connected acquiring exit grace" << 1 << true << -1 << ""
                                                  << "exitpoll" << 1 << true;
        QTest::newRow("exit stops waiting after its grace")
            << "connected acquiring exit" << 1 << true << -1 << ""
            << "end" << 1 << true;
        // A ready image is taken in the same pass that ends.
        QTest::newRow("exit stores a ready image first")
            << "connected ready exit" << 1 << false << -1 << "take"
            << "end" << 1 << false;
        // A pending connection change is reported, with Now, before the exit is acted on.
        QTest::newRow("exit reports a change first") << "exit" << 1 << false << 0 << ""
                                                     << "now" << 0 << false;
    }
    void onePass()
    {
        QFETCH(QString, flags);
        QFETCH(int, lastConnected);
        QFETCH(bool, acquiringSeen);
        QFETCH(int, report);
        QFETCH(QString, actions);
        QFETCH(QString, next);
        QFETCH(int, lastConnectedAfter);
        QFETCH(bool, acquiringSeenAfter);
        // Builds Memory from the row as {lastConnected, acquiringSeen}, with lastConnected
        // narrowed to uint8_t.
        const Step s = decide(flagsFrom(flags), {uint8_t(lastConnected), acquiringSeen});
        QCOMPARE(s.report, report);
        // The global qualifier reaches the helper, because the QFETCH local named actions hides
        // it.
        QCOMPARE(::actions(s), actions);
        QCOMPARE(nextName(s.next), next);
        QCOMPARE(int(s.memory.lastConnected), lastConnectedAfter);
        QCOMPARE(s.memory.acquiringSeen, acquiringSeenAfter);
    }

    // Moments one after another, each looked at until the monitor pauses.
    void sequences_data()
    {
        // Each moment is settled in turn with the memory carried over, and all reports are joined
        // in order.
        QTest::addColumn<QStringList>("moments");
        QTest::addColumn<QList<int>>("reports");
        // The first moment is silent, the second connects (1), the third is silent and the fourth
        // loses the device (0).
        QTest::newRow("connected 0, 1, 1, 0")
            << QStringList{"", "connected", "connected", ""} << QList<int>{1, 0};
        // The fourth moment clears acquiringSeen without a report, so the fifth reports the start
        // (2) again.
        QTest::newRow("two acquisitions, the first without image")
            << QStringList{"connected", "connected acquiring", "connected acquiring", "connected",
                           "connected acquiring"}
            << QList<int>{1, 2, 2};
        // The close is used up in the first pass, which reports 0. The next pass sees connected
        // with lastConnected 0 and reports 1.
        QTest::newRow("closed and reconnected before the next look")
            << QStringList{"connected", "close connected"} << QList<int>{1, 0, 1};
        // The image is taken first with the close kept, then the loss (0) and the reconnection (1)
        // are reported. The third moment changes nothing.
        QTest::newRow("closed with an image, taken, then reported")
            << QStringList{"connected", "close connected ready", "connected"} << QList<int>{1, 0, 1};
    }
    // Starts from a default Memory, and each moment's flags are settled until the monitor stops
    // asking for Now.
    void sequences()
    {
        QFETCH(QStringList, moments);
        QFETCH(QList<int>, reports);
        Memory memory;
        QList<int> seen;
        for (const QString &m : moments)
            seen << settle(flagsFrom(m), memory);
        QCOMPARE(seen, reports);
    }
};

QTEST_GUILESS_MAIN(tst_MonitorDecision)
#include "tst_monitordecision.moc"
