// Where a detector frame goes: the verdict over the import hold, an unknown
// exposure, a missing owner, a deleted owner and the patient on show.

#include "FrameFiling.h"

#include <QtTest>

using FrameFiling::OwnerRow;
using FrameFiling::Verdict;

// Registering Facts and Verdict as metatypes lets QTest keep them in data columns and QFETCH read
// them back.
Q_DECLARE_METATYPE(FrameFiling::Facts)
Q_DECLARE_METATYPE(FrameFiling::Verdict)

namespace
{

// A zero-padded owner id; the "owner shown, unpadded" row expects a shown id of "12" still to
// count as this owner.
const QString kLiId = QStringLiteral("000012");
const QString kLiRecord = QStringLiteral("7");
// Another patient's id, used where someone other than the frame's owner is on show.
const QString kHanId = QStringLiteral("3");

} // namespace

class tst_FrameFiling : public QObject
{
    Q_OBJECT

    static FrameFiling::Facts facts(bool held, const QString &ownerId, const QString &recordId,
                                    bool frameExists, OwnerRow row, const QString &shownId)
    {
        // Every field the rows vary is set here, and tooth and sequence get fixed values; a row
        // that needs something else changes the returned copy, as the sequence of 0 does for an
        // unknown exposure.
        FrameFiling::Facts f;
        f.held = held;
        f.exposure.patientId = ownerId;
        f.exposure.recordId = recordId;
        f.exposure.patientName = QStringLiteral("Li");
        f.exposure.tooth = 36;
        f.exposure.sequence = 1;
        f.frameExists = frameExists;
        f.ownerRow = row;
        f.shownId = shownId;
        return f;
    }

private slots:
    // Read top to bottom, the rows give the order decide must keep: held wins over everything,
    // then a sequence of 0, then an empty owner, then a missing record or frame file, then a
    // missing owner row, and only then does the shown id choose between FileShown and
    // FileElsewhere.
    void verdict_data()
    {
        QTest::addColumn<FrameFiling::Facts>("given");
        QTest::addColumn<Verdict>("verdict");
        const QString li = kLiId;
        const QString rec = kLiRecord;
        QTest::newRow("held beats everything")
            << facts(true, li, rec, true, OwnerRow::Present, li) << Verdict::KeepHeld;
        QTest::newRow("held without owner")
            << facts(true, {}, {}, false, OwnerRow::Unknown, {}) << Verdict::KeepHeld;
        // Streaming into newRow stores a copy of the value, so setting held below changes only the
        // next row.
        FrameFiling::Facts unknown = facts(false, li, rec, true, OwnerRow::Present, li);
        unknown.exposure.sequence = 0;
        QTest::newRow("no exposure record: not whoever is shown") << unknown << Verdict::KeepUnknown;
        unknown.held = true;
        QTest::newRow("held, no exposure record") << unknown << Verdict::KeepHeld;
        QTest::newRow("nobody chosen")
            << facts(false, {}, {}, true, OwnerRow::Unknown, li) << Verdict::KeepNoPatient;
        QTest::newRow("owner without record")
            << facts(false, li, {}, true, OwnerRow::Present, li) << Verdict::KeepFailed;
        QTest::newRow("frame file gone")
            << facts(false, li, rec, false, OwnerRow::Present, li) << Verdict::KeepFailed;
        QTest::newRow("owner deleted meanwhile")
            << facts(false, li, rec, true, OwnerRow::Missing, {}) << Verdict::KeepDeleted;
        QTest::newRow("owner deleted, another shown")
            << facts(false, li, rec, true, OwnerRow::Missing, kHanId) << Verdict::KeepDeleted;
        QTest::newRow("owner shown") << facts(false, li, rec, true, OwnerRow::Present, li)
                                     << Verdict::FileShown;
        QTest::newRow("owner shown, unpadded")
            << facts(false, li, rec, true, OwnerRow::Present, "12") << Verdict::FileShown;
        QTest::newRow("another patient shown")
            << facts(false, li, rec, true, OwnerRow::Present, kHanId) << Verdict::FileElsewhere;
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
        // decide is checked on the facts alone, with no database or frame file behind it.
        QCOMPARE(FrameFiling::decide(given), verdict);
    }
};

QTEST_GUILESS_MAIN(tst_FrameFiling)
#include "tst_framefiling.moc"
