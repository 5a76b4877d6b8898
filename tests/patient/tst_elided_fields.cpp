// Locked fields that show a stored value: a value longer than its field ends
// in "…" at the value's own end, in either window direction, and its whole
// text is the tooltip. Checked against Qt's own text layout.
#include "ElidedField.h"
#include "LanguageFit.h"
#include "MainWindowFixture.h"
#include "Patient.h"
#include "PatientTestData.h"
#include "TextRecorder.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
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

// The words a widget draws inside area, as a reader sees them left to right:
// a run of right-to-left text gives its words right to left.
QStringList seenWords(QWidget *widget, const QRect &area)
{
    TextRecorder drawn(widget->size());
    QPainter painter(&drawn);
    // Another device's painter starts without the widget's direction.
    painter.setLayoutDirection(widget->layoutDirection());
    widget->render(&painter);
    painter.end();
    QVector<TextRecorder::Run> runs;
    for (const TextRecorder::Run &run : drawn.runs())
        if (area.contains(run.at.toPoint()))
            runs << run;
    std::sort(runs.begin(), runs.end(),
              [](const TextRecorder::Run &a, const TextRecorder::Run &b) { return a.at.x() < b.at.x(); });
    QStringList seen;
    for (const TextRecorder::Run &run : runs) {
        QString text = run.text;
        text.remove(QChar(0x2068)).remove(QChar(0x2069));
        QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (text.isRightToLeft())
            std::reverse(words.begin(), words.end());
        seen += words;
    }
    return seen;
}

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

    // A name of Arabic letters and a Latin number read "مريم ID 4711" in a
    // left-to-right list and locked field, but "ID 4711 مريم" in a
    // right-to-left one and in every label and editor: it reads in the
    // direction of its first letter everywhere. Orders worked out by hand.
    void mixedNameReadsInItsOwnDirection_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::LayoutDirection>("window");
        QTest::addColumn<QStringList>("seen");
        const QString maryam = QStringLiteral(u"مريم");
        const QStringList arabicFirst{"ID", "4711", maryam};
        const QStringList latinFirst{"Li", "47", maryam};
        QTest::newRow("Arabic first, left to right") << maryam + " ID 4711" << Qt::LeftToRight << arabicFirst;
        QTest::newRow("Arabic first, right to left") << maryam + " ID 4711" << Qt::RightToLeft << arabicFirst;
        QTest::newRow("Latin first, left to right")
            << "Li " + maryam + " 47" << Qt::LeftToRight << latinFirst;
        QTest::newRow("Latin first, right to left")
            << "Li " + maryam + " 47" << Qt::RightToLeft << latinFirst;
    }
    void mixedNameReadsInItsOwnDirection()
    {
        QFETCH(QString, name);
        QFETCH(Qt::LayoutDirection, window);
        QFETCH(QStringList, seen);
        QApplication::setLayoutDirection(window);
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        Model db;
        QVERIFY(PatientTestData::addPatient(db, name) > 0);
        Patient manager;
        manager.setDoctorPhone(PatientTestData::kDoctor);
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        auto *list = manager.findChild<QTableView *>(QStringLiteral("patient_list"));
        QVERIFY(list);
        const QModelIndex cell = list->model()->index(0, 2);
        QCOMPARE(cell.data().toString(), name);
        QCOMPARE(seenWords(list->viewport(), list->visualRect(cell)), seen);
        auto *field = manager.findChild<QLineEdit *>(QStringLiteral("name"));
        QCOMPARE(field->text(), name);
        QVERIFY(!field->isEnabled());
        QCOMPARE(seenWords(field, field->rect()), seen);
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
