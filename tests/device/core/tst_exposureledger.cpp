// An exposure from its arming to its filing: for each order of arming, shot,
// read-out, frame, close, unplug, time-out, patient change, tooth choice and
// deletion, whose frame it is, with what tooth, and where it goes.

#include "ExposureLedger.h"
#include "FrameFiling.h"
#include "PatientRules.h"

#include <QSet>
#include <QtTest>

namespace
{

const QHash<QString, ExposureLedger::Patient> kPatients = {
    {"Li", {"000012", "7", "Li"}},
    {"Han", {"3", "9", "Han"}},
    {"-", {}},
};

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

// The sensor, the coordinator's monitor and the window around one ledger,
// driven by words; what happened, in order.
class Run
{
public:
    explicit Run(bool xv) : m_xv(xv) {}

    void step(const QString &word)
    {
        const QString what = word.section(':', 0, 0);
        const QString arg = word.section(':', 1);
        if (what == "show") {
            m_shown = arg;
            const ExposureLedger::Patient p = kPatients.value(arg);
            m_ledger.showPatient(p, PatientRules::samePatient(p.id, m_ledger.shownPatient().id));
        } else if (what == "tooth") {
            m_ledger.chooseTooth(arg.toInt());
        } else if (what == "arm") {
            if (m_ledger.mayArm(m_acquiring || m_ready > 0))
                m_ledger.armed();
            else
                m_log << "refused";
        } else if (what == "shot") {
            m_acquiring = true;
        } else if (what == "seen") {
            m_ledger.shot(m_xv);
        } else if (what == "readout") {
            m_acquiring = false;
            ++m_ready;
        } else if (what == "frame") {
            m_ready = qMax(0, m_ready - 1);
            file(m_ledger.takeFrame(m_xv));
        } else if (what == "close" || what == "unplug") {
            // The monitor takes a finished frame before it reports the sensor gone.
            for (; m_ready > 0; --m_ready)
                file(m_ledger.takeFrame(m_xv));
            m_ledger.sensorGone(m_acquiring);
        } else if (what == "timeout") {
            m_acquiring = false;
            if (!m_xv)
                m_ledger.flatTimedOut();
        } else if (what == "delete") {
            m_deleted.insert(arg);
        } else {
            QFAIL(qPrintable("unknown step " + word));
        }
    }

    QString log() const { return m_log.join(", "); }

private:
    void file(const Exposure &e)
    {
        FrameFiling::Facts f;
        f.exposure = e;
        f.frameExists = true;
        f.shownId = kPatients.value(m_shown).id;
        QString owner = "?";
        for (auto it = kPatients.cbegin(); it != kPatients.cend(); ++it)
            if (e.known() && it.value().id == e.patientId)
                owner = it.key();
        f.ownerRow =
            m_deleted.contains(owner) ? FrameFiling::OwnerRow::Missing : FrameFiling::OwnerRow::Present;
        m_log << QString("%1 %2 %3").arg(owner).arg(e.tooth).arg(verdictName(FrameFiling::decide(f)));
    }

    const bool m_xv;
    ExposureLedger m_ledger;
    bool m_acquiring = false;
    int m_ready = 0;
    QString m_shown = "-";
    QSet<QString> m_deleted;
    QStringList m_log;
};

} // namespace

class tst_ExposureLedger : public QObject
{
    Q_OBJECT

private slots:
    // "xv" or "flat", then the steps; each frame logs "owner tooth verdict".
    void eachOrderFilesTheFrameOfItsExposure_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("filed");
        const auto row = [](const char *name, const char *steps, const char *filed) {
            QTest::newRow(name) << QString(steps) << QString(filed);
        };
        row("xv: armed, shot, filed", "xv show:Li tooth:36 arm shot seen readout frame", "Li 36 shown");
        row("xv: shot unseen between two looks", "xv show:Li tooth:36 arm shot readout frame", "Li 36 shown");
        row("xv: change before the shot is seen",
            "xv show:Li tooth:36 arm shot show:Han tooth:0 seen readout frame", "Li 36 elsewhere");
        row("xv: new patient's tooth before the old frame is filed",
            "xv show:Li tooth:36 arm shot seen readout show:Han tooth:0 tooth:11 arm frame arm shot readout "
            "frame",
            "refused, Li 36 elsewhere, Han 11 shown");
        row("xv: arming during the read-out",
            "xv show:Li tooth:36 arm shot show:Han tooth:11 arm readout frame", "refused, Li 36 elsewhere");
        row("xv: same patient moves the tooth before the shot",
            "xv show:Li tooth:36 arm tooth:11 shot readout frame", "Li 11 shown");
        row("xv: tooth moved after the shot", "xv show:Li tooth:36 arm shot seen tooth:11 readout frame",
            "Li 36 shown");
        row("xv: withdrawn choice, another tooth arms anew",
            "xv show:Li tooth:36 arm tooth:0 tooth:11 arm shot readout frame", "Li 11 shown");
        row("xv: the same patient chosen again keeps the choice open",
            "xv show:Li tooth:36 arm show:Li tooth:11 shot readout frame", "Li 11 shown");
        row("xv: close after the read-out takes the frame first",
            "xv show:Li tooth:36 arm shot seen show:Han tooth:0 readout close", "Li 36 elsewhere");
        row("xv: unplug during the read-out keeps the record",
            "xv show:Li tooth:36 arm shot show:Han tooth:0 unplug readout frame", "Li 36 elsewhere");
        row("xv: unplug with nothing shot forgets the arming",
            "xv show:Li tooth:36 arm unplug shot readout frame", "? 0 kept-unknown");
        row("xv: time-out, re-armed for whoever is chosen then",
            "xv show:Li tooth:36 arm show:Han tooth:0 tooth:11 timeout arm shot readout frame",
            "Han 11 shown");
        row("xv: frame without any arming", "xv show:Li tooth:36 shot readout frame", "? 0 kept-unknown");
        row("xv: armed for nobody", "xv show:- arm shot readout show:Li frame", "- 0 kept-nobody");
        row("xv: owner deleted in flight",
            "xv show:Li tooth:36 arm shot seen delete:Li show:- tooth:0 readout frame", "Li 36 kept-deleted");
        row("flat: change during the upload",
            "flat show:Li tooth:36 shot seen show:Han tooth:0 readout frame", "Li 36 elsewhere");
        row("flat: start unseen takes the choice at the frame", "flat show:Li tooth:36 shot readout frame",
            "Li 36 shown");
        row("flat: close during the upload keeps the record",
            "flat show:Li tooth:36 shot seen show:Han tooth:0 close readout frame", "Li 36 elsewhere");
        row("flat: time-out ends only its own exposure",
            "flat show:Li tooth:36 shot seen timeout show:Han tooth:0 shot seen readout frame",
            "Han 0 shown");
        row("flat: two frames queued, oldest first",
            "flat show:Li tooth:36 shot seen readout show:Han tooth:11 shot seen readout frame frame",
            "Li 36 elsewhere, Han 11 shown");
    }
    void eachOrderFilesTheFrameOfItsExposure()
    {
        QFETCH(QString, steps);
        QFETCH(QString, filed);
        QStringList words = steps.split(' ', Qt::SkipEmptyParts);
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
        QCOMPARE(ledger.armed().sequence, uint64_t(1));
        QCOMPARE(ledger.armed().sequence, uint64_t(2));
        ledger.shot(false);
        QCOMPARE(ledger.takeFrame(false).sequence, uint64_t(3));
        QVERIFY(!Exposure().known());
    }
};

QTEST_GUILESS_MAIN(tst_ExposureLedger)
#include "tst_exposureledger.moc"
