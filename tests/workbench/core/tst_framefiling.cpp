// Where a detector frame goes: the owner of its arming or acquisition, and
// the verdict over the import hold, a missing owner, a deleted owner and the
// patient on show.

#include "AcquisitionOwner.h"
#include "FrameFiling.h"

#include <QtTest>

using Selection = AcquisitionOwner::Selection;
using FrameFiling::OwnerRow;
using FrameFiling::Verdict;

Q_DECLARE_METATYPE(FrameFiling::Facts)
Q_DECLARE_METATYPE(FrameFiling::Verdict)

namespace
{

const Selection kLi{"000012", "7", "Li"};
const Selection kHan{"3", "9", "Han"};
const Selection kNobody{};

} // namespace

class tst_FrameFiling : public QObject
{
    Q_OBJECT

    static Selection named(const QString &name)
    {
        return name == QLatin1String("Li") ? kLi : name == QLatin1String("Han") ? kHan : kNobody;
    }

    static FrameFiling::Facts facts(bool held, const QString &ownerId, const QString &recordId,
                                    bool frameExists, OwnerRow row, const QString &shownId)
    {
        FrameFiling::Facts f;
        f.held = held;
        f.owner = {ownerId, recordId, QStringLiteral("Li")};
        f.frameExists = frameExists;
        f.ownerRow = row;
        f.shownId = shownId;
        return f;
    }

private slots:
    // Steps are "a:<patient>" arm, "b:<patient>" begin (device state 2) and
    // "e" end, the patient being the one chosen at that moment ("-" nobody).
    void ownerOfTheFrame_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("chosenAtFrame");
        QTest::addColumn<QString>("owner");
        QTest::newRow("flat panel: chosen when it began")
            << QString("b:Li") << QString("Han") << QString("Li");
        QTest::newRow("nothing seen: chosen now") << QString() << QString("Han") << QString("Han");
        QTest::newRow("armed, reported after the change")
            << QString("a:Li b:Han") << QString("Han") << QString("Li");
        QTest::newRow("armed, never reported") << QString("a:Li") << QString("Han") << QString("Li");
        QTest::newRow("a later arming replaces")
            << QString("a:Li b:Li a:Han") << QString("Li") << QString("Han");
        QTest::newRow("ended arming: chosen now")
            << QString("a:Li b:Li e") << QString("Han") << QString("Han");
        QTest::newRow("ended, then a flat panel begins")
            << QString("a:Li e b:Han") << QString("Li") << QString("Han");
        QTest::newRow("armed while nobody was chosen") << QString("a:-") << QString("Han") << QString("-");
    }
    void ownerOfTheFrame()
    {
        QFETCH(QString, steps);
        QFETCH(QString, chosenAtFrame);
        QFETCH(QString, owner);
        AcquisitionOwner o;
        for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
            const Selection chosen = named(step.mid(2));
            if (step.startsWith('a'))
                o.arm(chosen);
            else if (step.startsWith('b'))
                o.begin(chosen);
            else
                o.end();
        }
        const Selection got = o.ownerOf(named(chosenAtFrame));
        const Selection want = named(owner);
        QCOMPARE(got.id, want.id);
        QCOMPARE(got.recordId, want.recordId);
        QCOMPARE(got.name, want.name);
    }

    void verdict_data()
    {
        QTest::addColumn<FrameFiling::Facts>("given");
        QTest::addColumn<Verdict>("verdict");
        const QString li = kLi.id;
        const QString rec = kLi.recordId;
        QTest::newRow("held beats everything")
            << facts(true, li, rec, true, OwnerRow::Present, li) << Verdict::KeepHeld;
        QTest::newRow("held without owner")
            << facts(true, {}, {}, false, OwnerRow::Unknown, {}) << Verdict::KeepHeld;
        QTest::newRow("nobody chosen")
            << facts(false, {}, {}, true, OwnerRow::Unknown, li) << Verdict::KeepNoPatient;
        QTest::newRow("owner without record")
            << facts(false, li, {}, true, OwnerRow::Present, li) << Verdict::KeepFailed;
        QTest::newRow("frame file gone")
            << facts(false, li, rec, false, OwnerRow::Present, li) << Verdict::KeepFailed;
        QTest::newRow("owner deleted meanwhile")
            << facts(false, li, rec, true, OwnerRow::Missing, {}) << Verdict::KeepDeleted;
        QTest::newRow("owner deleted, another shown")
            << facts(false, li, rec, true, OwnerRow::Missing, kHan.id) << Verdict::KeepDeleted;
        QTest::newRow("owner shown") << facts(false, li, rec, true, OwnerRow::Present, li)
                                     << Verdict::FileShown;
        QTest::newRow("owner shown, unpadded")
            << facts(false, li, rec, true, OwnerRow::Present, "12") << Verdict::FileShown;
        QTest::newRow("another patient shown")
            << facts(false, li, rec, true, OwnerRow::Present, kHan.id) << Verdict::FileElsewhere;
        QTest::newRow("nobody shown any more")
            << facts(false, li, rec, true, OwnerRow::Present, {}) << Verdict::FileElsewhere;
        // No answer is no proof of deletion: the insert tells its own failure.
        QTest::newRow("database gives no answer")
            << facts(false, li, rec, true, OwnerRow::Unknown, li) << Verdict::FileShown;
    }
    void verdict()
    {
        QFETCH(FrameFiling::Facts, given);
        QFETCH(Verdict, verdict);
        QCOMPARE(FrameFiling::decide(given), verdict);
    }
};

QTEST_GUILESS_MAIN(tst_FrameFiling)
#include "tst_framefiling.moc"
