// An exposure from its arming to its filing: for each order of arming, shot,
// read-out, frame, close, unplug, time-out, patient change, tooth choice and
// deletion, whose frame it is, with what tooth, and where it goes.

#include "ExposureCoordinator.h"
#include "FrameFiling.h"
#include "PatientRules.h"

#include <QSet>
#include <QtTest>

#include <utility>

namespace
{

const QHash<QString, ExposureLedger::Patient> kPatients = {
    {"Li", {"000012", "7", "Li"}},
    {"Han", {"3", "9", "Han"}},
    {"-", {}},
};

// Turns each filing verdict into the word the expected logs use, so a row reads like "Li 36
// shown"; "?" covers a value outside the enumeration.
QString verdictName(FrameFiling::Verdict v)
{
    switch (v) {
    case FrameFiling::Verdict::KeepHeld:
        return "held";
    case FrameFiling::Verdict::KeepUnknown:
        return "kept-unknown";
    case FrameFiling::Verdict::KeepNoPatient:
        return "kept-nobody";
    case FrameFiling::Verdict::KeepFailed:
        return "kept-failed";
    case FrameFiling::Verdict::KeepDeleted:
        return "kept-deleted";
    case FrameFiling::Verdict::FileShown:
        return "shown";
    case FrameFiling::Verdict::FileElsewhere:
        return "elsewhere";
    }
    return "?";
}

// The sensor and the window around the coordinator, driven by words; the
// monitor's looks carry out the coordinator's own steps. What happened, in
// order: armings ("arm Li 36", "no arm: <why>"), a shot the sensor could
// not take ("no shot") and filings ("owner tooth verdict").
class Run
{
public:
    // The monitor runs once before any step, with the sensor connected and idle, so the
    // coordinator starts from a settled state.
    explicit Run(bool xv) : m_xv(xv) { look(); }

    void step(const QString &word)
    {
        // A step is "name" or "name:argument": "show:Li" gives what "show" and arg "Li", while
        // "arm" gives an empty arg.
        const QString what = word.section(':', 0, 0);
        const QString arg = word.section(':', 1);
        if (what == "show") {
            show(arg);
        } else if (what == "tooth") {
            m_coordinator.chooseTooth(arg.toInt());
        } else if (what == "arm") {
            arm();
        } else if (what == "shot") {
            shot();
        } else if (what == "seen" || what == "frame") {
            look();
        } else if (what == "readout") {
            // A read-out ends the acquisition and queues one frame, which is filed only at a later
            // look whose step asks for the image.
            m_acquiring = false;
            ++m_ready;
        } else if (what == "close" || what == "unplug") {
            // A close is reported even when the sensor is back at the next look.
            m_close = what == "close";
            m_connected = what == "close";
            m_sensorArmed = false;
            look();
        } else if (what == "timeout") {
            m_sensorArmed = false;
            (m_xv ? m_xvTimeout : m_flatTimeout) = true;
            m_acquiring = m_acquiring && m_xv;
            look();
        } else if (what == "delete") {
            // Only the name is marked; the ledger is not told, and the deletion shows up when a
            // frame of this owner is filed.
            m_deleted.insert(arg);
        } else {
            QFAIL(qPrintable("unknown step " + word));
        }
    }

    QString log() const { return m_log.join(", "); }

private:
    // The window: another patient ends the arming on the sensor.
    void show(const QString &name)
    {
        const ExposureLedger::Patient p = kPatients.value(name);
        if (!PatientRules::samePatient(p.id, kPatients.value(m_shown).id))
            m_sensorArmed = false;
        m_shown = name;
        m_coordinator.showPatient(p.id, p.recordId, p.name);
    }

    void arm()
    {
        // Flat panels are never armed, so their logs hold only filings.
        if (!m_xv)
            return;
        Exposure e;
        // A frame counts as in flight while acquiring or while any read-out frame is still
        // untaken, so "arm" between read-out and "frame" is refused.
        switch (m_coordinator.arm(m_acquiring || m_ready > 0, &e)) {
        case ExposureCoordinator::Arming::Allowed:
            m_sensorArmed = true;
            m_log << QString("arm %1 %2").arg(owner(e)).arg(e.tooth);
            return;
        case ExposureCoordinator::Arming::FrameInFlight:
            m_log << "no arm: in flight";
            return;
        case ExposureCoordinator::Arming::NoPatient:
            m_log << "no arm: nobody";
            return;
        case ExposureCoordinator::Arming::NoTooth:
            m_log << "no arm: no tooth";
            return;
        }
    }

    // An XV sensor takes an exposure only when armed; a flat panel always.
    void shot()
    {
        // A shot consumes the sensor's arming, so a second shot needs a new arming; an unarmed XV
        // sensor logs "no shot" and the coordinator never hears of it.
        if (m_xv && !m_sensorArmed) {
            m_log << "no shot";
            return;
        }
        m_sensorArmed = false;
        m_acquiring = true;
        m_coordinator.exposureStarted(m_xv);
    }

    // The monitor, until it pauses.
    void look()
    {
        // At most eight passes per look. The close request goes into one pass and is cleared, and
        // it comes back only if that pass asks to keep it. Looking ends at the first step that
        // does not ask for another pass at once.
        for (int pass = 0; pass < 8; ++pass) {
            MonitorDecision::Flags f;
            f.xvFamily = m_xv;
            f.closeRequested = std::exchange(m_close, false);
            f.connected = m_connected;
            f.acquiring = m_acquiring;
            f.imageReady = m_ready > 0;
            f.xvTimeout = m_xvTimeout;
            f.flatTimeout = m_flatTimeout;
            const MonitorDecision::Step s = m_coordinator.pass(f);
            m_close = m_close || s.keepCloseRequest;
            // The window withdraws the tooth of a sensor reported gone.
            if (s.report == 0)
                m_coordinator.chooseTooth(0);
            // All queued frames are filed in this pass, oldest first, before any re-arming, which
            // is why a filing precedes the "arm" that follows it in the logs.
            if (s.takeImage)
                for (; m_ready > 0; --m_ready)
                    file(m_coordinator.takeFrame(m_xv));
            if (s.rearm)
                arm();
            if (s.takeXvTimeout && std::exchange(m_xvTimeout, false))
                arm();
            if (s.takeFlatTimeout && std::exchange(m_flatTimeout, false))
                m_coordinator.flatTimedOut();
            if (s.next != MonitorDecision::Next::Now)
                return;
        }
        QFAIL("the monitor never paused");
    }

    static QString owner(const Exposure &e)
    {
        // Only a known exposure is matched against the ids, so an unknown one gives "?" whichever
        // patient is shown.
        for (auto it = kPatients.cbegin(); it != kPatients.cend(); ++it)
            if (e.known() && it.value().id == e.patientId)
                return it.key();
        return "?";
    }

    void file(const Exposure &e)
    {
        // Facts for the filing decision: the frame always exists, the shown id is that of the
        // current window, and the owner row is missing only if the owner's name was deleted.
        FrameFiling::Facts f;
        f.exposure = e;
        f.frameExists = true;
        f.shownId = kPatients.value(m_shown).id;
        const QString who = owner(e);
        f.ownerRow =
            m_deleted.contains(who) ? FrameFiling::OwnerRow::Missing : FrameFiling::OwnerRow::Present;
        m_log << QString("%1 %2 %3").arg(who).arg(e.tooth).arg(verdictName(FrameFiling::decide(f)));
    }

    // Simulated sensor and window state, which step() changes and look() reports to the
    // coordinator as monitor flags.
    const bool m_xv;
    ExposureCoordinator m_coordinator;
    bool m_connected = true;
    bool m_close = false;
    bool m_sensorArmed = false;
    bool m_acquiring = false;
    // Count of frames read out but not yet taken.
    int m_ready = 0;
    bool m_xvTimeout = false;
    bool m_flatTimeout = false;
    // Name of the patient on show, starting with nobody.
    QString m_shown = "-";
    QSet<QString> m_deleted;
    QStringList m_log;
};

} // namespace

class tst_ExposureLedger : public QObject
{
    Q_OBJECT

private slots:
    // "xv" or "flat", then the steps; the log of armings and filings.
    void eachOrderFilesTheFrameOfItsExposure_data()
    {
        // Each row is the steps, with the family first, and the expected log. In "xv show:Li
        // tooth:36 arm shot seen readout frame", "arm" logs "arm Li 36". The look at "frame" files
        // "Li 36 shown" and then re-arms, giving "arm Li 36" again.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("filed");
        const auto row = [](const char *name, const char *steps, const char *filed) {
            QTest::newRow(name) << QString(steps) << QString(filed);
        };
        row("xv: armed, shot, filed, armed again", "xv show:Li tooth:36 arm shot seen readout frame",
            "arm Li 36, Li 36 shown, arm Li 36");
        row("xv: shot unseen between two looks", "xv show:Li tooth:36 arm shot readout frame",
            "arm Li 36, Li 36 shown, arm Li 36");
        row("xv: shot, tooth, seen", "xv show:Li tooth:36 arm shot tooth:37 seen readout frame",
            "arm Li 36, Li 36 shown, arm Li 37");
        row("xv: shot, tooth withdrawn, seen", "xv show:Li tooth:36 arm shot tooth:0 seen readout frame",
            "arm Li 36, Li 36 shown, no arm: no tooth");
        row("xv: same patient moves the tooth before the shot",
            "xv show:Li tooth:36 arm tooth:11 shot readout frame", "arm Li 36, Li 11 shown, arm Li 11");
        row("xv: change after the shot, before it is seen",
            "xv show:Li tooth:36 arm shot show:Han seen readout frame",
            "arm Li 36, Li 36 elsewhere, no arm: no tooth");
        row("xv: new patient's tooth before the old frame is filed",
            "xv show:Li tooth:36 arm shot seen readout show:Han tooth:11 arm frame shot readout frame",
            "arm Li 36, no arm: in flight, Li 36 elsewhere, arm Han 11, Han 11 shown, arm Han 11");
        row("xv: arming during the read-out",
            "xv show:Li tooth:36 arm shot show:Han tooth:11 arm readout frame",
            "arm Li 36, no arm: in flight, Li 36 elsewhere, arm Han 11");
        row("xv: A, B and A again during the read-out",
            "xv show:Li tooth:36 arm shot seen show:Han show:Li readout frame shot tooth:11 arm shot readout "
            "frame",
            "arm Li 36, Li 36 shown, no arm: no tooth, no shot, arm Li 11, Li 11 shown, arm Li 11");
        row("xv: the same patient chosen again keeps the choice",
            "xv show:Li tooth:36 arm show:Li tooth:11 shot readout frame",
            "arm Li 36, Li 11 shown, arm Li 11");
        row("xv: withdrawn choice, another tooth arms anew",
            "xv show:Li tooth:36 arm tooth:0 tooth:11 arm shot readout frame",
            "arm Li 36, arm Li 11, Li 11 shown, arm Li 11");
        row("xv: the patient before's tooth is not the next one's", "xv show:Li tooth:36 show:Han arm",
            "no arm: no tooth");
        row("xv: close after the read-out takes the frame first",
            "xv show:Li tooth:36 arm shot seen show:Han readout close", "arm Li 36, Li 36 elsewhere");
        row("xv: unplug during the read-out keeps the record",
            "xv show:Li tooth:36 arm shot show:Han unplug readout frame",
            "arm Li 36, Li 36 elsewhere, no arm: no tooth");
        // With nothing shot, the read-out frame belongs to no known exposure, so it is filed as "?
        // 0 kept-unknown".
        row("xv: unplug with nothing shot forgets the arming", "xv show:Li tooth:36 arm unplug readout frame",
            "arm Li 36, ? 0 kept-unknown, no arm: no tooth");
        row("xv: time-out re-arms for the tooth still chosen",
            "xv show:Li tooth:36 arm timeout shot readout frame",
            "arm Li 36, arm Li 36, Li 36 shown, arm Li 36");
        row("xv: time-out after a patient change arms nothing",
            "xv show:Li tooth:36 arm show:Han timeout shot", "arm Li 36, no arm: no tooth, no shot");
        row("xv: time-out after the next patient's tooth",
            "xv show:Li tooth:36 arm show:Han tooth:11 timeout shot readout frame",
            "arm Li 36, arm Han 11, Han 11 shown, arm Han 11");
        row("xv: nobody on show", "xv show:- tooth:36 arm shot", "no arm: nobody, no shot");
        row("xv: owner deleted in flight", "xv show:Li tooth:36 arm shot seen delete:Li show:- readout frame",
            "arm Li 36, Li 36 kept-deleted, no arm: nobody");
        row("flat: change during the upload",
            "flat show:Li tooth:36 shot seen show:Han tooth:0 readout frame", "Li 36 elsewhere");
        row("flat: start unseen takes the choice at the frame", "flat show:Li tooth:36 shot readout frame",
            "Li 36 shown");
        row("flat: close during the upload keeps the record",
            "flat show:Li tooth:36 shot seen show:Han close readout frame", "Li 36 elsewhere");
        row("flat: time-out ends only its own exposure",
            "flat show:Li tooth:36 shot seen timeout show:Han tooth:0 shot seen readout frame",
            "Han 0 shown");
        row("flat: two frames queued, oldest first",
            "flat show:Li tooth:36 shot seen readout show:Han tooth:11 shot readout frame",
            "Li 36 elsewhere, Han 11 shown");
    }
    void eachOrderFilesTheFrameOfItsExposure()
    {
        QFETCH(QString, steps);
        QFETCH(QString, filed);
        QStringList words = steps.split(' ', Qt::SkipEmptyParts);
        // The first word picks the family, "xv" or anything else for flat, and is removed before
        // the steps run.
        Run run(words.takeFirst() == "xv");
        for (const QString &w : words)
            run.step(w);
        QCOMPARE(run.log(), filed);
    }

    // Every record made is told apart from every other, and from none.
    void recordsAreNumberedFromOne()
    {
        ExposureLedger ledger;
        ledger.showPatient(kPatients.value("Li"), false);
        ledger.chooseTooth(36);
        // Each armed() call makes a new record: 1, then 2. The frame taken after the shot is the
        // next one, 3. A default Exposure is not known, so no record is confused with none.
        QCOMPARE(ledger.armed().sequence, uint64_t(1));
        QCOMPARE(ledger.armed().sequence, uint64_t(2));
        ledger.shot(false);
        QCOMPARE(ledger.takeFrame(false).sequence, uint64_t(3));
        QVERIFY(!Exposure().known());
    }
};

QTEST_GUILESS_MAIN(tst_ExposureLedger)
#include "tst_exposureledger.moc"
