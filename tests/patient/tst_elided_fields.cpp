// Locked fields that show a stored value: a value longer than its field ends
// in "…" at the value's own end, in either window direction, and its whole
// text is the tooltip. Checked against Qt's own text layout.
#include "ElidedField.h"
#include "LanguageFit.h"
#include "MainWindowFixture.h"
#include "Patient.h"
#include "PatientTestData.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QScopeGuard>
#include <QTextLayout>
#include <QtTest>

namespace
{

const QChar kEllipsis(0x2026);

// Left edges of each character of text laid out in one line of the given
// paragraph direction; invisible marks have none.
QVector<qreal> glyphLefts(const QString &text, const QFont &font, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QVector<qreal> lefts;
    for (int i = 0; i < text.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        lefts << (runs.isEmpty() || runs.first().positions().isEmpty()
                      ? qQNaN()
                      : runs.first().positions().first().x());
    }
    return lefts;
}

const QString kLongLatin =
    QStringLiteral("Alexandrova-Petrovskaya Ekaterina Vladimirovna Konstantinopolskaya");
const QString kLongArabic =
    QStringLiteral(u"عبد الرحمن بن محمد بن عبد الله الأنصاري الخزرجي القرطبي الأندلسي");

} // namespace

class tst_ElidedFields : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;

private slots:
    void init() { resetDatabases(); }

    // The mark stands where the value ends as read: right of a Latin value
    // and left of an Arabic one, whatever the window's direction.
    void cutValueEndsInTheMarkAtItsOwnEnd_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("markOnTheRight");
        QTest::newRow("Latin, left to right") << kLongLatin << int(Qt::LeftToRight) << true;
        QTest::newRow("Latin, right to left") << kLongLatin << int(Qt::RightToLeft) << true;
        QTest::newRow("Arabic, right to left") << kLongArabic << int(Qt::RightToLeft) << false;
        QTest::newRow("Arabic, left to right") << kLongArabic << int(Qt::LeftToRight) << false;
    }
    void cutValueEndsInTheMarkAtItsOwnEnd()
    {
        QFETCH(QString, value);
        QFETCH(int, window);
        QFETCH(bool, markOnTheRight);
        const QFont font = QApplication::font();
        const QFontMetrics metrics(font);
        const int width = 150;
        const QString shown = ElidedField::shown(value, metrics, width);
        QVERIFY(metrics.horizontalAdvance(shown) <= width);
        const int mark = shown.indexOf(kEllipsis);
        QVERIFY2(mark > 0, qPrintable(shown));
        const QVector<qreal> lefts = glyphLefts(shown, font, Qt::LayoutDirection(window));
        for (int i = 0; i < shown.size(); ++i) {
            if (i == mark || qIsNaN(lefts[i]) || shown.at(i).isSpace() ||
                shown.at(i).category() == QChar::Other_Format)
                continue;
            QVERIFY2(
                markOnTheRight ? lefts[i] < lefts[mark] : lefts[i] > lefts[mark],
                qPrintable(
                    QStringLiteral("%1 at %2, mark at %3").arg(shown.at(i)).arg(lefts[i]).arg(lefts[mark])));
        }
        // A value that fits is shown as it is.
        QCOMPARE(ElidedField::shown(QStringLiteral("Li"), metrics, width), QStringLiteral("Li"));
    }

    // The manager's details pane: a long name is marked and whole in its tip;
    // the field still holds the whole name for an edit.
    void managerDetailsMarkACutName()
    {
        Model db;
        QVERIFY(PatientTestData::addPatient(db, kLongLatin) > 0);
        Patient manager;
        manager.setDoctorPhone(PatientTestData::kDoctor);
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        auto *name = manager.findChild<QLineEdit *>(QStringLiteral("name"));
        QVERIFY(name);
        QCOMPARE(name->text(), kLongLatin);
        QVERIFY(!name->isEnabled());
        QVERIFY(name->fontMetrics().horizontalAdvance(kLongLatin) > name->width());
        QCOMPARE(name->toolTip(), kLongLatin);
    }

    // A doctor's or nurse's name of 45 letters is cut in the details pane,
    // which keeps its width: the patient list beside it, whose last column
    // holds the delete buttons, keeps its own.
    void longCareNamesLeaveTheListItsWidth_data()
    {
        QTest::addColumn<QString>("translation");
        for (const char *f : {"Spain", "French", "Portuguese", "Russian"})
            QTest::newRow(f) << QStringLiteral(TEST_RUN_DIR "/language/Language_%1.qm").arg(f);
    }
    void longCareNamesLeaveTheListItsWidth()
    {
        QFETCH(QString, translation);
        const auto language = LanguageFit::install(translation);
        QVERIFY(language);
        Model db;
        const QString longName = QStringLiteral("Dr. Maximiliano Fernandez de la Torre y Ocaña");
        QCOMPARE(longName.size(), 45);
        const auto listWidth = [&db](const QString &care) {
            resetDatabases();
            if (!db.insertPatient("13800000000", PatientTestData::kDoctor, "Ana", "1", "1990-01-01", "none",
                                  "0", care, care))
                return std::make_pair(-1, QString());
            Patient manager;
            manager.setDoctorPhone(PatientTestData::kDoctor);
            manager.show();
            if (!QTest::qWaitForWindowExposed(&manager))
                return std::make_pair(-1, QString());
            auto *doctor = manager.findChild<QPushButton *>(QStringLiteral("doctor"));
            doctor->grab(); // painted once, as on screen
            return std::make_pair(manager.findChild<QTableView *>(QStringLiteral("patient_list"))->width(),
                                  doctor->toolTip());
        };
        const auto shortNames = listWidth(QStringLiteral("Li"));
        const auto longNames = listWidth(longName);
        QVERIFY(shortNames.first > 0);
        QCOMPARE(longNames.first, shortNames.first);
        QCOMPARE(shortNames.second, QString());
        QCOMPARE(longNames.second, longName);
    }

    // The main window's patient panel likewise.
    void mainPanelMarksACutName()
    {
        workbench_test::MainWindowFixture f;
        f.setUpWindow(workbench_test::MainWindowFixture::WithModel);
        const auto cleanup = qScopeGuard([&f] { f.tearDownWindow(); });
        const workbench_test::TestPatient p = workbench_test::addPatient(*f.model, kLongLatin);
        f.w->sPatientInfo(p.idText(), kLongLatin, "13800000000", "2024-05-01", "1990-04-02");
        auto *name = f.w->findChild<QLineEdit *>(QStringLiteral("patient_name"));
        QVERIFY(name);
        QCOMPARE(name->text(), kLongLatin);
        QVERIFY(!name->isEnabled());
        QCOMPARE(name->toolTip(), kLongLatin);
    }
};

QTEST_MAIN(tst_ElidedFields)
#include "tst_elided_fields.moc"
