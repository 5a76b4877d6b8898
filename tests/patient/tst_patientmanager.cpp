/*
 * Drives the patient manager window end to end against databases that are reset before each test.
 * Patients are inserted through Model and helper calls, and the window opens for the kDoctor
 * phone. The tests click cells, filters and buttons, then compare the list model, the details
 * pane, notices caught by NoticeRecorder, emitted signals, and rows read back with scalar(). init
 * resets storage and opens a fresh Model; cleanup destroys the window before that Model. Some
 * tests lock the database file from a second connection to force read or write failures, and
 * others install translations and font sizes to check that text fits.
 */
#include "DatabaseHold.h"
#include "ReadValue.h"
#include "DbActionBudget.h"
#include "PatientEvents.h"
#include "DeletepatientItem.h"
#include "LanguageFit.h"
#include "Patient.h"
#include "PatientRules.h"
#include "PatientTestData.h"
#include "TestSupport.h"
#include "TextRecorder.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStandardItemModel>
#include <QRegularExpression>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace PatientTestData;

class tst_PatientManager : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;
    std::unique_ptr<Model> m_db;
    std::unique_ptr<Patient> m_w;

    // Widgets are looked up by object name on every call, so they follow whichever window m_w
    // holds at the time; they need openManager to have run.
    QTableView *list() const { return m_w->findChild<QTableView *>("patient_list"); }
    QListView *filters() const { return m_w->findChild<QWidget *>("classify")->findChild<QListView *>(); }
    template <typename T> T *field(const char *name) const { return m_w->findChild<T *>(name); }

    // Reads the display text of column c for each row of the list's current model, so the result
    // reflects the filter or search in force. In these tests column 0 is the padded id, 2 the
    // name, 3 the phone, 4 the visit date and 5 the delete button.
    QStringList column(int c) const
    {
        QStringList out;
        const QAbstractItemModel *m = list()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, c).data().toString();
        return out;
    }
    QStringList ids() const { return column(0); }
    // Every shown cell of every row, the star as its state.
    QVector<QStringList> listContents() const
    {
        QVector<QStringList> rows;
        const QAbstractItemModel *m = list()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < m->columnCount(); ++c)
                row << m->index(r, c).data().toString();
            // The star state, read from UserRole + 1 of column 1, is appended after the shown
            // cells, so two rows compare equal only if their stars match too.
            row << m->index(r, 1).data(Qt::UserRole + 1).toString();
            rows << row;
        }
        return rows;
    }

    // The doctor phone is set before show so the first list read is already for kDoctor; waiting
    // for exposure lets the synthetic clicks that follow land on a mapped window.
    void openManager()
    {
        m_w = std::make_unique<Patient>();
        m_w->setDoctorPhone(kDoctor);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }
    void chooseFilter(int row)
    {
        // Clicks the centre of the given row of the filter view; the tests pass PatientRules
        // filter values as row numbers.
        QTest::mouseClick(filters()->viewport(), Qt::LeftButton, {},
                          filters()->visualRect(filters()->model()->index(row, 0)).center());
    }
    void clickCell(int row, int col)
    {
        // Scrolling first brings the cell into the viewport, so its visual rectangle is on screen;
        // a row below the visible part would otherwise be clicked outside the viewport.
        list()->scrollTo(list()->model()->index(row, col));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(list()->model()->index(row, col)).center());
    }
    void doubleClickCell(int row, int col)
    {
        // A single click comes before the double-click at the same point. The point is taken
        // without scrolling, so the row must already be visible.
        const QPoint at = list()->visualRect(list()->model()->index(row, col)).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    }
    DeletepatientItem *deleteDialog() const
    {
        // The delete question is its own top-level window, not a child of the manager, so all
        // top-level widgets are scanned; the first match is returned, or null if none exists.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<DeletepatientItem *>(w))
                return d;
        return nullptr;
    }
    QString storedText(const char *columnName, int id) const
    {
        // The column name is inserted into the SQL text because a bound value cannot name a
        // column; the id is bound as usual.
        return scalar(QString("SELECT %1 FROM patients WHERE id = ?").arg(columnName), {id}).toString();
    }

private slots:
    void init()
    {
        // Earlier notices are dropped and storage is reset before a new Model opens, so each test
        // starts with no patients and counts only its own notices.
        m_notices.clear();
        resetDatabases();
        m_db = std::make_unique<Model>();
    }
    void cleanup()
    {
        // The window is destroyed before the Model that was opened alongside it.
        m_w.reset();
        m_db.reset();
    }

    void doctorWithoutPatients();
    void wholeListBoundsAndOrder();
    void datedFilters();
    void starredFilterShowsThirtyInStorageOrder();
    void paddedIdInListPlainIdInPane();
    void doubleClickSendsPaddedIdAndCloses();
    void emptyDoctorFieldSavesDoctorPhone();
    void saveOrStarWithoutStoredPatientFails_data();
    void saveOrStarWithoutStoredPatientFails();
    void starTogglesAndReloadsWholeList();
    void starAndSaveChangeOnlyTheirLine();
    void unparsableBirthdayKeptUnlessEdited();
    void search_data();
    void search();
    void deleteAsksForPressedRowAndCancelKeepsAll();
    void deleteAsksOverTheManagerAndPaneShowsNameStart();
    void deleteConfirmedRemovesRowAndPatientOnly();
    void deleteAfterFilterAsksForPressedRow();
    void deleteWhileDatabaseHeldKeepsRowAndSaysWhy();
    void failedSaveStaysEditableWithTheTyping();
    void unreadDetailsShowNothingOfAnotherPatient();
    void doubleClickUnderHoldWaitsAndSaysOnce();
    void deletingChosenPatientClearsMainWindow();
    void deleteUsesNumberRecordedAtRequest();
    void deletingOnlyRowOfFilterKeepsFilter();
    void closeRefusedWhileBusyAllowedWhileConfirming();
    void closingManagerWithQuestionOpenCancelsIt();
    void replacedListStartsAtTheFirstRow_data();
    void replacedListStartsAtTheFirstRow();
    void lineUpdatedInPlaceKeepsThePosition();
    void checkedGenderIsVisible_data();
    void checkedGenderIsVisible();
    void deleteHeaderAndNamesFit_data();
    void deleteHeaderAndNamesFit();
    void cutNameEndsInEllipsis_data();
    void cutNameEndsInEllipsis();
    void deleteColumnShownBesideLongDetails_data();
    void deleteColumnShownBesideLongDetails();
    void detailCaptionsBreakOnlyBetweenWords_data();
    void detailCaptionsBreakOnlyBetweenWords();
    void saveTimeStayedUnderAnotherPatient();
    void unreadListSaysSoAndReadsAgain_data();
    void unreadListSaysSoAndReadsAgain();
};

void tst_PatientManager::doctorWithoutPatients()
{
    // Only another doctor's patient exists, so kDoctor's list opens empty, with nothing selected
    // and an empty id field.
    addPatient(*m_db, "other", "1", kOtherDoctor);
    openManager();
    QCOMPARE(list()->model()->rowCount(), 0);
    QVERIFY(list()->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(field<QLineEdit>("lineEdit_2")->text(), QString());

    // Nothing shown: neither a star nor a save may report success.
    field<QPushButton>("star")->click();
    field<QPushButton>("save")->click();
    QCOMPARE(m_notices.texts(), QStringList({"更新失败", "更新失败"}));
    QCOMPARE(m_notices.notices().first().ms, 2000);
    QCOMPARE(storedText("star", 1), QString("0"));
}

void tst_PatientManager::wholeListBoundsAndOrder()
{
    const QDateTime now = QDateTime::currentDateTime();
    // These visits probe both edges of the default list: one second before 2020-01-26 00:00:00 and
    // exactly at it, one tomorrow, and another doctor's from a minute ago. Only recent, middle and
    // firstDay remain, newest first.
    addPatient(*m_db, "tooEarly", "", kDoctor, "2020-01-25 23:59:59");
    const int first = addPatient(*m_db, "firstDay", "", kDoctor, "2020-01-26 00:00:00");
    const int recent = addPatient(*m_db, "recent", "", kDoctor, stamp(now.addSecs(-3600)));
    addPatient(*m_db, "future", "", kDoctor, stamp(now.addDays(1)));
    addPatient(*m_db, "foreign", "", kOtherDoctor, stamp(now.addSecs(-60)));
    const int middle = addPatient(*m_db, "middle", "", kDoctor, "2023-05-06 07:08:09");
    openManager();

    using PatientRules::paddedId;
    QCOMPARE(ids(), QStringList({paddedId(recent), paddedId(middle), paddedId(first)}));
    QCOMPARE(column(4), QStringList({now.addSecs(-3600).toString("yyyy-MM-dd"), "2023-05-06", "2020-01-26"}));
    // Over the whole list the star column header reads a single space; datedFilters expects it to
    // be empty under a filter.
    QCOMPARE(list()->model()->headerData(1, Qt::Horizontal).toString(), QString(" "));
    // The first row is chosen and shown.
    QCOMPARE(list()->selectionModel()->selectedRows().value(0).row(), 0);
    QCOMPARE(field<QLineEdit>("name")->text(), QString("recent"));
}

void tst_PatientManager::datedFilters()
{
    const QDate today = QDate::currentDate();
    const QString day = today.toString("yyyy-MM-dd");
    // Visits at the start and near the end of today, at the first instant of the week and month,
    // and one second before each, mark the bounds of every dated filter.
    const int tonight = addPatient(*m_db, "tonight", "", kDoctor, day + " 23:40:00");
    const int dawn = addPatient(*m_db, "dawn", "", kDoctor, day + " 00:00:00");
    const QDate monday = PatientRules::filterFirstDay(PatientRules::ThisWeek, today);
    const int weekStart =
        addPatient(*m_db, "monday", "", kDoctor, monday.toString("yyyy-MM-dd") + " 00:00:00");
    const int beforeWeek =
        addPatient(*m_db, "lastSunday", "", kDoctor, monday.addDays(-1).toString("yyyy-MM-dd") + " 23:59:59");
    const QDate firstOfMonth(today.year(), today.month(), 1);
    const int monthStart =
        addPatient(*m_db, "monthStart", "", kDoctor, firstOfMonth.toString("yyyy-MM-dd") + " 00:00:00");
    const int beforeMonth = addPatient(*m_db, "lastMonth", "", kDoctor,
                                       firstOfMonth.addDays(-1).toString("yyyy-MM-dd") + " 23:59:59");
    addPatient(*m_db, "tomorrow", "", kDoctor, today.addDays(1).toString("yyyy-MM-dd") + " 00:00:00");
    addPatient(*m_db, "foreignToday", "", kOtherDoctor, day + " 10:00:00");
    openManager();
    const QString shownName = field<QLineEdit>("name")->text();

    auto listed = [this](int id) { return ids().contains(PatientRules::paddedId(id)); };
    chooseFilter(PatientRules::Today);
    QCOMPARE(list()->model()->headerData(1, Qt::Horizontal).toString(), QString());
    QVERIFY(list()->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(field<QLineEdit>("name")->text(), shownName); // the pane keeps its patient
    QVERIFY(listed(tonight) && listed(dawn));
    // Today lists tonight and dawn, plus the week-start and month-start patients when those days
    // fall on today. For example, on the first of a month that is not a Monday, 3 rows are
    // expected.
    QCOMPARE(list()->model()->rowCount(), 2 + (monday == today ? 1 : 0) + (firstOfMonth == today ? 1 : 0));

    chooseFilter(PatientRules::ThisWeek);
    QVERIFY(listed(tonight) && listed(dawn) && listed(weekStart));
    QVERIFY(!listed(beforeWeek));

    chooseFilter(PatientRules::ThisMonth);
    QVERIFY(listed(tonight) && listed(monthStart));
    QVERIFY(!listed(beforeMonth));

    chooseFilter(PatientRules::All);
    // The whole list leaves out visits still in the future, so tonight's 23:40 visit may appear
    // only once that time has passed.
    QVERIFY(!listed(tonight) || QTime::currentTime() >= QTime(23, 40));
    QVERIFY(listed(beforeMonth));
}

void tst_PatientManager::starredFilterShowsThirtyInStorageOrder()
{
    QStringList expected;
    // Every fifth patient (i % 5 == 4) stays unstarred. The starred ones are expected in insertion
    // order, capped at 30, even though their visit days run backwards as ids rise.
    for (int i = 0; i < 35; ++i) {
        // Later ids get earlier visits: storage order differs from time order.
        const int id =
            addPatient(*m_db, QString("s%1").arg(i), "", kDoctor,
                       stamp(QDateTime::currentDateTime().addDays(-i - 1)), i % 5 == 4 ? "0" : "1");
        if (i % 5 != 4 && expected.size() < 30)
            expected << PatientRules::paddedId(id);
    }
    // Another doctor's starred patient must not appear under Starred.
    addPatient(*m_db, "foreign", "", kOtherDoctor, QString(), "1");
    openManager();
    chooseFilter(PatientRules::Starred);
    QCOMPARE(ids(), expected);
    QCOMPARE(list()->model()->index(0, 1).data(Qt::UserRole + 1).toInt(), 1);
}

void tst_PatientManager::paddedIdInListPlainIdInPane()
{
    // Seven patients a minute apart put p7 last, at row 6. The list shows its id as 000007 while
    // the pane's id field shows 7.
    for (int i = 1; i <= 7; ++i)
        addPatient(*m_db, QString("p%1").arg(i), "", kDoctor,
                   stamp(QDateTime::currentDateTime().addSecs(-i * 60)));
    openManager();
    QCOMPARE(ids().last(), QString("000007"));
    clickCell(6, 2);
    QCOMPARE(field<QLineEdit>("lineEdit_2")->text(), QString("7"));
    QCOMPARE(field<QLineEdit>("name")->text(), QString("p7"));
    QVERIFY(!field<QLineEdit>("name")->isEnabled());
    // The star and delete cells are buttons; a click on them chooses nothing.
    clickCell(3, 1);
    QCOMPARE(field<QLineEdit>("lineEdit_2")->text(), QString("7"));
    QCOMPARE(list()->selectionModel()->selectedRows().value(0).row(), 6);
}

void tst_PatientManager::doubleClickSendsPaddedIdAndCloses()
{
    for (int i = 1; i <= 7; ++i)
        addPatient(*m_db, QString("p%1").arg(i), QString("555%1").arg(i), kDoctor,
                   stamp(QDateTime::currentDateTime().addSecs(-i * 60)));
    // Only p7 gets a birthday, so the last signal argument can be checked against the stored
    // value.
    exec("UPDATE patients SET birthday = '1988-08-08' WHERE id = 7");
    openManager();
    QSignalSpy chosen(m_w.get(), &Patient::selectPatientID);
    QSignalSpy closing(m_w.get(), &Patient::readingPageEnable);
    doubleClickCell(6, 2);
    QCOMPARE(chosen.count(), 1);
    const QString date = QDateTime::currentDateTime().addSecs(-7 * 60).toString("yyyy-MM-dd");
    // The signal carries the padded id, the name, the phone, the visit date as yyyy-MM-dd and the
    // birthday; readingPageEnable(true) is emitted as the window hides.
    QCOMPARE(chosen.first(), QVariantList({"000007", "p7", "5557", date, "1988-08-08"}));
    QCOMPARE(closing.count(), 1);
    QCOMPARE(closing.first().first().toBool(), true);
    QVERIFY(!m_w->isVisible());
}

void tst_PatientManager::emptyDoctorFieldSavesDoctorPhone()
{
    const int id = addPatient(*m_db, "zhang", "111");
    exec("UPDATE patients SET nurse = 'Li' WHERE id = ?", {id});
    openManager();
    QCOMPARE(field<QPushButton>("doctor")->text(), kDoctor);
    QCOMPARE(field<QPushButton>("nurse")->text(), QString("Li"));

    field<QPushButton>("pushButton_3")->click();
    QVERIFY(field<QLineEdit>("name")->isEnabled());
    field<QLineEdit>("name")->setText("zhang san");
    field<QRadioButton>("women")->setChecked(true);
    field<QLineEdit>("lineEdit_2")->setText("99"); // never read by a save
    field<QPushButton>("save")->click();

    QCOMPARE(m_notices.texts(), QStringList({"更新成功"}));
    QCOMPARE(storedText("name", id), QString("zhang san"));
    // The women button is stored as gender 2; checkedGenderIsVisible treats gender 1 as man.
    QCOMPARE(storedText("gender", id), QString("2"));
    QCOMPARE(storedText("doctor", id), kDoctor);
    QCOMPARE(storedText("nurse", id), QString("Li"));
    QVERIFY(!field<QLineEdit>("name")->isEnabled());
    // A successful save leaves edit mode, shows the save-time label, updates the listed name and
    // clears the list selection.
    QVERIFY(field<QLabel>("save_time")->isVisible());
    QVERIFY(field<QLabel>("save_time")->text().startsWith("保存成功 "));
    QCOMPARE(column(2), QStringList({"zhang san"}));
    QVERIFY(list()->selectionModel()->selectedRows().isEmpty());
}

void tst_PatientManager::saveOrStarWithoutStoredPatientFails_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("save") << "save";
    QTest::newRow("star") << "star";
}

void tst_PatientManager::saveOrStarWithoutStoredPatientFails()
{
    QFETCH(QString, button);
    // The shown patient is deleted through the Model without the window knowing. Save or star must
    // then report failure, create nothing and leave the list as it was.
    const int gone = addPatient(*m_db, "gone");
    const int stays = addPatient(*m_db, "stays", "", kDoctor, "2021-01-01 00:00:00");
    openManager();
    QCOMPARE(field<QLineEdit>("name")->text(), QString("gone"));
    QVERIFY(m_db->deletePatient(gone)); // by another window meanwhile

    field<QPushButton>("pushButton_3")->click();
    field<QLineEdit>("name")->setText("revived");
    field<QPushButton>(button.toLatin1())->click();
    QCOMPARE(m_notices.texts(), QStringList({"更新失败"}));
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients").toInt(), 1);
    QCOMPARE(storedText("name", stays), QString("stays"));
    QCOMPARE(storedText("star", stays), QString("0"));
    QCOMPARE(ids().size(), 2); // the list stays as it was
}

void tst_PatientManager::starTogglesAndReloadsWholeList()
{
    const int a = addPatient(*m_db, "a", "", kDoctor, "2021-01-01 00:00:00");
    const int b = addPatient(*m_db, "b", "", kDoctor, "2022-01-01 00:00:00");
    openManager();
    chooseFilter(PatientRules::Starred);
    QCOMPARE(list()->model()->rowCount(), 0);

    // The Starred list is empty, but the pane still shows b, which was selected on opening as the
    // newest visit, so the star applies to b.
    field<QPushButton>("star")->click(); // b is shown
    QCOMPARE(storedText("star", b), QString("1"));
    QCOMPARE(storedText("star", a), QString("0"));
    QCOMPARE(ids().size(), 2); // the whole list, whatever the filter
    // The filter view keeps Starred selected even though the whole list is loaded.
    QCOMPARE(filters()->selectionModel()->selectedRows().value(0).row(), int(PatientRules::Starred));
    QCOMPARE(list()->model()->index(0, 1).data(Qt::UserRole + 1).toInt(), 1);

    field<QPushButton>("star")->click();
    QCOMPARE(storedText("star", b), QString("0"));
    QCOMPARE(m_notices.texts(), QStringList({"更新成功", "更新成功"}));
}

void tst_PatientManager::starAndSaveChangeOnlyTheirLine()
{
    // Shared visit times, so the order rests on the number as well.
    for (int i = 0; i < 40; ++i)
        addPatient(*m_db, QString("p%1").arg(i), QString("1380000%1").arg(i, 4, 10, QChar('0')), kDoctor,
                   QString("2021-03-%1 08:00:00").arg(i % 7 + 1, 2, 10, QChar('0')));
    openManager();
    // Forty patients over seven dates at one hour produce ties, so the row order also depends on
    // the id; row 25 is clicked among them.
    const QVector<QStringList> before = listContents();
    clickCell(25, 2);
    const QString chosen = field<QLineEdit>("lineEdit_2")->text();
    // A modelReset count of zero shows that star and save changed the row in place instead of
    // rebuilding the model.
    QSignalSpy resets(list()->model(), &QAbstractItemModel::modelReset);

    field<QPushButton>("star")->click();
    field<QPushButton>("pushButton_3")->click();
    field<QLineEdit>("name")->setText("renamed");
    field<QLineEdit>("phone")->setText("555");
    field<QPushButton>("save")->click();
    QCOMPARE(m_notices.texts(), QStringList({"更新成功", "更新成功"}));
    QCOMPARE(resets.count(), 0);
    QVERIFY(list()->selectionModel()->selectedRows().isEmpty());

    const QVector<QStringList> after = listContents();
    // The chosen patient must still be at row 25, with the new name and phone in columns 2 and 3
    // and star state 1; every other row must equal its earlier copy.
    const int row = ids().indexOf(PatientRules::paddedId(chosen.toInt()));
    QCOMPARE(row, 25);
    QCOMPARE(after[row].mid(2, 2), QStringList({"renamed", "555"}));
    QCOMPARE(after[row].last(), QString("1"));
    for (int r = 0; r < after.size(); ++r)
        if (r != row)
            QCOMPARE(after[r], before[r]);

    // A new window reading from storage must give exactly the in-place result, so in-place updates
    // and a full reload agree.
    m_w = std::make_unique<Patient>();
    m_w->setDoctorPhone(kDoctor);
    QCOMPARE(listContents(), after);
}

void tst_PatientManager::unparsableBirthdayKeptUnlessEdited()
{
    const int id = addPatient(*m_db, "odd");
    // A birthday the date editor cannot parse is written back unchanged when only another field is
    // edited, and is replaced in yyyy-MM-dd form once the editor's date is set.
    exec("UPDATE patients SET birthday = '1990/2/3' WHERE id = ?", {id});
    openManager();
    field<QPushButton>("pushButton_3")->click();
    field<QLineEdit>("allergy")->setText("penicillin");
    field<QPushButton>("save")->click();
    QCOMPARE(storedText("birthday", id), QString("1990/2/3"));
    QCOMPARE(storedText("allergic", id), QString("penicillin"));

    field<QPushButton>("pushButton_3")->click();
    field<QDateEdit>("birth")->setDate(QDate(1985, 7, 1));
    field<QPushButton>("save")->click();
    QCOMPARE(storedText("birthday", id), QString("1985-07-01"));
}

void tst_PatientManager::search_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("notices");

    // Fixture: ids 1-11 "p1".."p11" (p5 has no phone), 12 "zhang"/"555",
    // 13 another doctor's "wang"/"777", 14 "zhang" again, 15 with no name.
    const QStringList all = {"000015", "000014", "000012", "000011", "000010", "000009", "000008",
                             "000007", "000006", "000005", "000004", "000003", "000002", "000001"};
    QTest::newRow("name, two matches in storage order")
        << "zhang" << QStringList({"000012", "000014"}) << QStringList();
    QTest::newRow("padded number") << "000012" << QStringList({"000012"}) << QStringList();
    QTest::newRow("plain number") << "12" << QStringList({"000012"}) << QStringList();
    QTest::newRow("phone") << "555" << QStringList({"000012"}) << QStringList();
    // A keyword matching only another doctor's patient finds nothing. The notice appears and the
    // list falls back to all 14 of kDoctor's patients, newest first.
    QTest::newRow("another doctor's name") << "wang" << all << QStringList({"未检索到查询信息"});
    QTest::newRow("another doctor's number") << "13" << all << QStringList({"未检索到查询信息"});
    QTest::newRow("another doctor's phone") << "777" << all << QStringList({"未检索到查询信息"});
    // Both a case difference and a trailing blank prevent a match, while a padded or plain id, a
    // phone or an exact name match.
    QTest::newRow("case differs") << "Zhang" << all << QStringList({"未检索到查询信息"});
    QTest::newRow("blank around name") << "zhang " << all << QStringList({"未检索到查询信息"});
    // An empty keyword matches p5, which has no phone, and id 15, which has no name, in id order.
    QTest::newRow("empty finds empty name or phone")
        << "" << QStringList({"000005", "000015"}) << QStringList();
}

void tst_PatientManager::search()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, notices);
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 1; i <= 11; ++i)
        addPatient(*m_db, QString("p%1").arg(i), i == 5 ? QString("") : QString("100%1").arg(i), kDoctor,
                   stamp(now.addSecs(-3600 + i)));
    addPatient(*m_db, "zhang", "555", kDoctor, stamp(now.addSecs(-1000)));
    addPatient(*m_db, "wang", "777", kOtherDoctor);
    addPatient(*m_db, "zhang", "556", kDoctor, stamp(now.addSecs(-900)));
    addPatient(*m_db, "", "558", kDoctor, stamp(now.addSecs(-800)));
    openManager();
    // Starting under Today shows that a search result clears the filter selection.
    chooseFilter(PatientRules::Today);

    field<QLineEdit>("lineEdit")->setText(keyword);
    QTest::keyClick(field<QLineEdit>("lineEdit"), Qt::Key_Return);
    QCOMPARE(ids(), expected);
    QCOMPARE(m_notices.texts(), notices);
    // The first result is selected and shown in the pane, with its id without padding.
    QCOMPARE(list()->selectionModel()->selectedRows().value(0).row(), 0);
    QCOMPARE(field<QLineEdit>("lineEdit_2")->text(), QString::number(expected.first().toInt()));
    QVERIFY(filters()->selectionModel()->selectedRows().isEmpty());
}

void tst_PatientManager::deleteAsksForPressedRowAndCancelKeepsAll()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 1; i <= 4; ++i)
        addPatient(*m_db, QString("p%1").arg(i), "", kDoctor, stamp(now.addSecs(-i * 60)));
    openManager();
    QCOMPARE(list()->selectionModel()->selectedRows().value(0).row(), 0);
    clickCell(3, 5); // the bin of p4, while p1 is selected
    DeletepatientItem *dialog = deleteDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->prompt(), QString("  您确定删除 [p4] 患者吗？"));
    // Pressing the bin also selects that row and shows its patient while the question is open.
    QCOMPARE(list()->selectionModel()->selectedRows().value(0).row(), 3);
    QCOMPARE(field<QLineEdit>("name")->text(), QString("p4"));
    // While asking, the manager is disabled and loses its stay-on-top flag; cancel restores both.
    QVERIFY(!m_w->isEnabled());
    QVERIFY(!(m_w->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(m_w->isVisible());

    dialog->findChild<QPushButton *>("cancel")->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_w->isEnabled());
    QVERIFY(m_w->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients").toInt(), 4);
    QCOMPARE(ids().size(), 4);

    // Closing from the title bar answers the same way.
    clickCell(3, 5);
    // Closing the dialog from the title bar restores the manager and deletes nothing, just like
    // cancel.
    dialog->close();
    QVERIFY(m_w->isEnabled());
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients").toInt(), 4);
}

void tst_PatientManager::deleteAsksOverTheManagerAndPaneShowsNameStart()
{
    // A name longer than the pane's field, as a clinic may type it.
    const QString name = QString("Maximiliano Alejandro Fernandez de la Vega-Santos y Montenegro");
    addPatient(*m_db, name, "", kDoctor, stamp(QDateTime::currentDateTime()));
    openManager();
    // Moving the window away from the screen corner shows whether the dialog is placed relative to
    // the manager; QTRY waits until the window system applies the move.
    m_w->move(260, 170);
    QTRY_COMPARE(m_w->pos(), QPoint(260, 170));
    clickCell(0, 5);
    DeletepatientItem *dialog = deleteDialog();
    QVERIFY(dialog && dialog->isVisible());
    // The question stands over the manager it belongs to, not in the
    // screen's corner.
    QVERIFY2(m_w->frameGeometry().contains(dialog->frameGeometry()),
             qPrintable(QString("dialog at %1,%2").arg(dialog->x()).arg(dialog->y())));
    // The pane shows the beginning of the name being deleted.
    auto *shown = field<QLineEdit>("name");
    QCOMPARE(shown->text(), name);
    // The name is wider than the field, so a cursor at position 0 means the start of the name is
    // what shows.
    QVERIFY(shown->fontMetrics().horizontalAdvance(name) > shown->width());
    QCOMPARE(shown->cursorPosition(), 0);
    dialog->close();
}

void tst_PatientManager::deleteConfirmedRemovesRowAndPatientOnly()
{
    const QDateTime now = QDateTime::currentDateTime();
    int ids_[3];
    for (int i = 0; i < 3; ++i)
        ids_[i] = addPatient(*m_db, QString("p%1").arg(i), "", kDoctor, stamp(now.addSecs(-(i + 1) * 60)));
    // A record tied to p1 is stored first, so the test can show that deleting the patient leaves
    // that record in place.
    readValue(m_db->insertRecord(QString::number(ids_[1]), kDoctor, "", ""));
    openManager();
    clickCell(1, 5);
    QCOMPARE(deleteDialog()->prompt(), QString("  您确定删除 [p1] 患者吗？"));
    deleteDialog()->findChild<QPushButton *>("ensure")->click();

    QVERIFY(!deleteDialog()->isVisible());
    QVERIFY(m_w->isEnabled());
    // After the delete, p0 and p2 remain, and row 0 is selected and shown.
    QCOMPARE(ids(), QStringList({PatientRules::paddedId(ids_[0]), PatientRules::paddedId(ids_[2])}));
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients WHERE id = ?", {ids_[1]}).toInt(), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM records WHERE patient_id = ?", {ids_[1]}).toInt(), 1);
    QCOMPARE(list()->selectionModel()->selectedRows().value(0).row(), 0);
    QCOMPARE(field<QLineEdit>("name")->text(), QString("p0"));

    // A new patient never takes the deleted number.
    QVERIFY(addPatient(*m_db, "new") > ids_[2]);
}

namespace
{

// Another program (a backup or sync tool) holding the main database for as
// long as it lives; our own connection waits for it only briefly.
struct HeldDatabase {
    QSqlDatabase holder;
    QSqlQuery hold;
    HeldDatabase()
    {
        // The named connection is closed and given a 50 ms busy timeout, which applies when it
        // next opens. A second connection then opens the same file and starts an exclusive
        // transaction that lasts as long as this object.
        QSqlDatabase own = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"), false);
        own.close();
        own.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        holder = QSqlDatabase::addDatabase("QSQLITE", "other program");
        holder.setDatabaseName("images/VintrasolSQL.db");
        holder.open();
        hold = QSqlQuery(holder);
        hold.exec("BEGIN EXCLUSIVE");
    }
    ~HeldDatabase()
    {
        // Rolling back releases the lock; the query and handle are dropped before removeDatabase
        // so nothing still refers to the connection when it is removed.
        hold.exec("ROLLBACK");
        hold = QSqlQuery();
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase("other program");
    }
};

} // namespace

void tst_PatientManager::deleteWhileDatabaseHeldKeepsRowAndSaysWhy()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int a = addPatient(*m_db, "p0", "", kDoctor, stamp(now.addSecs(-60)));
    const int b = addPatient(*m_db, "p1", "", kDoctor, stamp(now.addSecs(-120)));
    openManager();
    clickCell(1, 5);
    QCOMPARE(deleteDialog()->prompt(), QString("  您确定删除 [p1] 患者吗？"));
    {
        HeldDatabase held;
        m_notices.clear();
        // Notices are cleared after taking the hold, so only the delete's own notice is compared.
        deleteDialog()->findChild<QPushButton *>("ensure")->click();
        QCOMPARE(m_notices.texts(), QStringList{"未能删除：数据库正被其他程序使用"});
        // The patient is still stored, so the list still shows it.
        QCOMPARE(ids(), QStringList({PatientRules::paddedId(a), PatientRules::paddedId(b)}));
        QCOMPARE(field<QLineEdit>("name")->text(), QString("p1"));
    }
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients WHERE id = ?", {b}).toInt(), 1);
    QVERIFY(m_w->isEnabled());
}

void tst_PatientManager::failedSaveStaysEditableWithTheTyping()
{
    const int a = addPatient(*m_db, "p0", "", kDoctor, stamp(QDateTime::currentDateTime()));
    openManager();
    QCOMPARE(field<QLineEdit>("name")->text(), QString("p0"));
    field<QPushButton>("pushButton_3")->click();
    field<QLineEdit>("allergy")->setText("penicillin");
    {
        HeldDatabase held;
        m_notices.clear();
        field<QPushButton>("save")->click();
        // Under the hold, the failure notice names the cause on a second line.
        QCOMPARE(m_notices.texts(), QStringList{"更新失败\n数据库正被其他程序使用"});
    }
    // Still being edited, with what was typed: nothing shows it as stored.
    QVERIFY(field<QLineEdit>("allergy")->isEnabled());
    QCOMPARE(field<QLineEdit>("allergy")->text(), QString("penicillin"));
    QCOMPARE(scalar("SELECT allergic FROM patients WHERE id = ?", {a}).toString(), QString());
}

void tst_PatientManager::unreadDetailsShowNothingOfAnotherPatient()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int a = addPatient(*m_db, "p0", "", kDoctor, stamp(now.addSecs(-60)));
    // Giving p0 a birthday lets the test show that the pane does not keep it when loading p1
    // fails.
    QVERIFY(m_db->updatePatient(a, "", "p0", "1", "1970-03-04", "", "", ""));
    addPatient(*m_db, "p1", "", kDoctor, stamp(now.addSecs(-120)));
    openManager();
    QCOMPARE(field<QLineEdit>("name")->text(), QString("p0"));
    HeldDatabase held;
    m_notices.clear();
    clickCell(1, 2);
    QCOMPARE(m_notices.texts(), QStringList{"未能读取：数据库正被其他程序使用"});
    // A failed read empties the id and name, unchecks both gender buttons and drops p0's birthday,
    // instead of leaving p0's details under p1's row.
    QCOMPARE(field<QLineEdit>("lineEdit_2")->text(), QString());
    QCOMPARE(field<QLineEdit>("name")->text(), QString());
    QVERIFY(!field<QRadioButton>("man")->isChecked() && !field<QRadioButton>("women")->isChecked());
    QVERIFY(field<QDateEdit>("birth")->date() != QDate(1970, 3, 4));
}

// A double-click is one gesture: under a database another program holds it
// waits one lock wait, not one for its click and one for its double-click,
// and its refusal is said once. Two waits take twice the budget.
void tst_PatientManager::doubleClickUnderHoldWaitsAndSaysOnce()
{
    const QDateTime now = QDateTime::currentDateTime();
    addPatient(*m_db, "p0", "", kDoctor, stamp(now.addSecs(-60)));
    addPatient(*m_db, "p1", "", kDoctor, stamp(now.addSecs(-120)));
    openManager();
    QSignalSpy chosen(m_w.get(), &Patient::selectPatientID);
    const DatabaseHold hold(m_dir.filePath("images/VintrasolSQL.db"), StoreFailure::DatabaseInUse);
    QVERIFY(hold.ok());
    m_notices.clear();
    // Timing covers the click and the double-click together. For example, with a budget of 1000 ms
    // the span must fall within [900, 1500).
    QElapsedTimer gesture;
    gesture.start();
    doubleClickCell(1, 2);
    const qint64 waited = gesture.elapsed();
    QCOMPARE(m_notices.texts(), QStringList{"未能读取：数据库正被其他程序使用"});
    QCOMPARE(chosen.count(), 0);
    QVERIFY(m_w->isVisible());
    // At least the one wait (the hold was met), well short of a second.
    QVERIFY2(waited >= DbActionBudget::kDefaultMs * 9 / 10 && waited < DbActionBudget::kDefaultMs * 3 / 2,
             qPrintable(QString::number(waited)));
}

void tst_PatientManager::deleteAfterFilterAsksForPressedRow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int a = addPatient(*m_db, "a", "", kDoctor, stamp(now.addSecs(-60)));
    const int b = addPatient(*m_db, "b", "", kDoctor, stamp(now.addSecs(-120)));
    openManager();
    chooseFilter(PatientRules::All); // a filter leaves no row selected
    clickCell(1, 5);
    QVERIFY(deleteDialog() && deleteDialog()->isVisible());
    QCOMPARE(deleteDialog()->prompt(), QString("  您确定删除 [b] 患者吗？"));
    deleteDialog()->findChild<QPushButton *>("ensure")->click();
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients WHERE id = ?", {a}).toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients WHERE id = ?", {b}).toInt(), 0);
    QCOMPARE(ids(), QStringList({PatientRules::paddedId(a)}));
}

void tst_PatientManager::deletingChosenPatientClearsMainWindow()
{
    // The manager cannot know whom the main window shows (the new-patient
    // form chooses too): every deletion is announced by number, and the
    // main window decides.
    const QDateTime now = QDateTime::currentDateTime();
    const int a = addPatient(*m_db, "a", "", kDoctor, stamp(now.addSecs(-60)));
    const int b = addPatient(*m_db, "b", "", kDoctor, stamp(now.addSecs(-120)));
    addPatient(*m_db, "c", "", kDoctor, stamp(now.addSecs(-180)));
    openManager();
    QSignalSpy chosen(m_w.get(), &Patient::selectPatientID);
    QSignalSpy deleted(m_w.get(), &Patient::patientDeleted);
    doubleClickCell(0, 2);
    QCOMPARE(chosen.count(), 1);
    // The double-click chooses a and hides the manager, which is then given the doctor phone again
    // and shown.
    QCOMPARE(chosen.takeFirst().first().toString(), PatientRules::paddedId(a));

    m_w->setDoctorPhone(kDoctor);
    m_w->show();
    clickCell(1, 2); // b: another patient
    clickCell(1, 5);
    deleteDialog()->findChild<QPushButton *>("ensure")->click();
    // Deleting b, who was not chosen, still announces b by its plain id.
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.takeFirst(), QVariantList({b}));

    clickCell(0, 2); // a: the chosen one
    clickCell(0, 5);
    deleteDialog()->findChild<QPushButton *>("ensure")->click();
    QCOMPARE(deleted.count(), 1);
    // takeFirst above emptied the spy, so this single entry is a's own announcement; no new choice
    // is emitted.
    QCOMPARE(deleted.first(), QVariantList({a}));
    QCOMPARE(chosen.count(), 0);
}

void tst_PatientManager::deleteUsesNumberRecordedAtRequest()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int a = addPatient(*m_db, "a", "", kDoctor, stamp(now.addSecs(-60)));
    const int b = addPatient(*m_db, "b", "", kDoctor, stamp(now.addSecs(-120)));
    openManager();
    clickCell(0, 5); // a is selected after loading
    QCOMPARE(deleteDialog()->prompt(), QString("  您确定删除 [a] 患者吗？"));

    // The list is reloaded while the question is open and b moves to row 0.
    exec("UPDATE patients SET late_time = ? WHERE id = ?", {stamp(now.addSecs(-10)), b});
    m_w->setDoctorPhone(kDoctor);
    QCOMPARE(ids().first(), PatientRules::paddedId(b));

    // Confirming deletes a, the patient recorded when the bin was pressed, not the one now in that
    // row.
    deleteDialog()->findChild<QPushButton *>("ensure")->click();
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients WHERE id = ?", {a}).toInt(), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients WHERE id = ?", {b}).toInt(), 1);
    QCOMPARE(ids(), QStringList({PatientRules::paddedId(b)}));
}

void tst_PatientManager::deletingOnlyRowOfFilterKeepsFilter()
{
    addPatient(*m_db, "old", "", kDoctor, "2021-01-01 00:00:00");
    addPatient(*m_db, "new", "", kDoctor, stamp(QDateTime::currentDateTime().addSecs(-5)));
    openManager();
    // The pane shows old before filtering and new after row 0 is clicked, so deleting new empties
    // the filtered list.
    clickCell(1, 2); // "old" in the pane
    chooseFilter(PatientRules::Today);
    QCOMPARE(column(2), QStringList({"new"}));
    clickCell(0, 0);
    QCOMPARE(field<QLineEdit>("name")->text(), QString("new"));
    clickCell(0, 5);
    deleteDialog()->findChild<QPushButton *>("ensure")->click();
    QCOMPARE(list()->model()->rowCount(), 0);
    // The deleted patient's details do not stay, nor an Edit for them.
    QCOMPARE(field<QLineEdit>("name")->text(), QString());
    // With nobody shown, Edit is disabled, and the Today filter stays selected.
    QVERIFY(!field<QPushButton>("pushButton_3")->isEnabled());
    QCOMPARE(filters()->selectionModel()->selectedRows().value(0).row(), int(PatientRules::Today));
}

void tst_PatientManager::closeRefusedWhileBusyAllowedWhileConfirming()
{
    addPatient(*m_db, "a");
    openManager();
    QSignalSpy closing(m_w.get(), &Patient::readingPageEnable);

    m_w->updateWindowEnable(false); // the state of a running import or export
    QVERIFY(!m_w->close());
    QVERIFY(m_w->isVisible());
    QCOMPARE(closing.count(), 0);
    QCOMPARE(m_notices.texts(), QStringList({"患者数据导入/导出中，请勿操作！"}));
    QCOMPARE(m_notices.notices().first().ms, 3000);
    m_w->updateWindowEnable(true);

    clickCell(0, 5); // disabled too, but for the delete question
    // Disabled by the delete question rather than by an import or export, the manager may close,
    // and it emits readingPageEnable once.
    QVERIFY(m_w->close());
    QCOMPARE(closing.count(), 1);
    deleteDialog()->findChild<QPushButton *>("cancel")->click();
    QVERIFY(!m_w->isVisible()); // answering does not bring the closed manager back
}

// The question belongs to the manager: closing the manager answers it
// "cancel", so it neither stays on screen nor deletes later, and the manager
// opens again usable.
void tst_PatientManager::closingManagerWithQuestionOpenCancelsIt()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int a = addPatient(*m_db, "a", "", kDoctor, stamp(now.addSecs(-60)));
    addPatient(*m_db, "b", "", kDoctor, stamp(now.addSecs(-120)));
    openManager();
    QSignalSpy deleted(m_w.get(), &Patient::patientDeleted);
    clickCell(0, 5); // a
    DeletepatientItem *dialog = deleteDialog();
    QVERIFY(dialog && dialog->isVisible());
    // Closing the manager hides the open question as well; the late ensure click that follows must
    // delete nothing and announce nothing.
    QVERIFY(m_w->close());
    QVERIFY(!dialog->isVisible());
    QVERIFY(!m_w->isVisible());

    // A click that still reached the question deletes nothing.
    dialog->findChild<QPushButton *>("ensure")->click();
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients WHERE id = ?", {a}).toInt(), 1);
    QCOMPARE(deleted.count(), 0);

    // Reopening needs the doctor phone set again; the window must come back enabled, on top and
    // with both rows.
    m_w->setDoctorPhone(kDoctor);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QVERIFY(m_w->isEnabled());
    QVERIFY(m_w->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(ids().size(), 2);
}

void tst_PatientManager::replacedListStartsAtTheFirstRow_data()
{
    // A startFilter of 0 or more is chosen before scrolling; the action then replaces the list,
    // with filter rows 3, 0 and 4 picked for all, today and starred.
    QTest::addColumn<int>("startFilter"); // -1: the whole list of the start
    QTest::addColumn<QString>("action");
    QTest::newRow("filter all") << 4 << "all";
    QTest::newRow("filter today") << -1 << "today";
    QTest::newRow("filter starred") << -1 << "starred";
    QTest::newRow("search") << -1 << "search";
    // Under a filter a star or a save reloads the whole list.
    QTest::newRow("star under a filter") << 4 << "star";
    QTest::newRow("save under a filter") << 4 << "save";
}

void tst_PatientManager::replacedListStartsAtTheFirstRow()
{
    QFETCH(int, startFilter);
    QFETCH(QString, action);
    // All forty patients are starred and given an empty visit time, so every action here must
    // still yield at least 30 rows to scroll through.
    for (int i = 0; i < 40; ++i)
        addPatient(*m_db, QString("P%1").arg(i), QString::number(i), kDoctor, QString(), "1");
    openManager();
    if (startFilter >= 0)
        chooseFilter(startFilter);
    QScrollBar *bar = list()->verticalScrollBar();
    clickCell(list()->model()->rowCount() - 1, 2); // scrolls there and shows that patient
    // QTRY waits for scrolling to settle; a top row past 5 proves the view has moved well down
    // before the list is replaced.
    QTRY_VERIFY(bar->value() > 0);
    QVERIFY(list()->rowAt(0) > 5);

    if (action == "all")
        chooseFilter(3);
    else if (action == "today")
        chooseFilter(0);
    else if (action == "starred")
        chooseFilter(4);
    else if (action == "search")
        field<QPushButton>("SearchButton")->click(); // nothing typed: the whole list
    else
        field<QPushButton>(action == "star" ? "star" : "save")->click();
    QVERIFY(list()->model()->rowCount() >= 30);
    // After replacement the scrollbar must return to 0, with row 0 at the top.
    QTRY_COMPARE(bar->value(), 0);
    QCOMPARE(list()->rowAt(0), 0);
}

void tst_PatientManager::lineUpdatedInPlaceKeepsThePosition()
{
    // Forty patients make the list longer than the view, and row 38 is near its end.
    for (int i = 0; i < 40; ++i)
        addPatient(*m_db, QString("P%1").arg(i), QString::number(i));
    openManager();
    QScrollBar *bar = list()->verticalScrollBar();
    clickCell(38, 2);
    QTRY_VERIFY(bar->value() > 0);
    const int position = bar->value();
    const int top = list()->rowAt(0);
    const QString id = ids().at(38);
    // Star and save update row 38 in place, so the scroll value, the top row and row 38's id stay
    // the same; processEvents lets any pending scroll run before the checks.
    field<QPushButton>("star")->click();
    QCOMPARE(storedText("star", id.toInt()), QString("1"));
    field<QPushButton>("save")->click();
    QApplication::processEvents();
    QCOMPARE(bar->value(), position);
    QCOMPARE(list()->rowAt(0), top);
    QCOMPARE(ids().at(38), id);
}

void tst_PatientManager::checkedGenderIsVisible_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("edit mode") << true;
    QTest::newRow("view mode") << false;
}

// The chosen gender's mark must stand out from its disc: the centre of the
// indicator against the ring around the centre, in grey levels.
void tst_PatientManager::checkedGenderIsVisible()
{
    QFETCH(bool, editing);
    addPatient(*m_db, "A", "1"); // gender "1": man
    openManager();
    if (editing)
        field<QPushButton>("pushButton_3")->click();
    for (const char *name : {"man", "women"}) {
        auto *button = field<QRadioButton>(name);
        button->setChecked(true);
        // The radio buttons are enabled only in edit mode, and the checked mark must be visible in
        // both modes.
        QCOMPARE(button->isEnabled(), editing);
        QStyleOptionButton option;
        option.initFrom(button);
        // The option describes the button as checked, so the style reports where it draws the
        // indicator.
        option.state |= QStyle::State_On;
        const QRect indicator =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        QVERIFY(indicator.width() >= 8);
        const QImage image = button->grab().toImage();
        const QPoint c = indicator.center();
        // Four pixels at a third of the indicator width from its centre sample the ring; for a 12
        // px indicator r is 4. Their mean grey must differ from the centre pixel by at least 80 of
        // 255.
        const int r = indicator.width() / 3;
        const int ring = (qGray(image.pixel(c + QPoint(r, 0))) + qGray(image.pixel(c - QPoint(r, 0))) +
                          qGray(image.pixel(c + QPoint(0, r))) + qGray(image.pixel(c - QPoint(0, r)))) /
                         4;
        const int dot = qGray(image.pixel(c));
        QVERIFY2(qAbs(ring - dot) >= 80,
                 qPrintable(QString("%1: dot %2, ring %3").arg(name).arg(dot).arg(ring)));
    }
}

void tst_PatientManager::deleteHeaderAndNamesFit_data()
{
    LanguageFit::addLanguageRows();
}

void tst_PatientManager::deleteHeaderAndNamesFit()
{
    QFETCH(QString, translation);
    const auto language = LanguageFit::install(translation);
    QVERIFY(language);
    const LanguageFit::DesktopFont desktopFont;
    const QStringList names = {"Maria Lopez", "Alexandra Konstantinopolskaya-Vasilievna", "李"};
    for (const QString &name : names)
        addPatient(*m_db, name, "13800000000");
    openManager();
    QHeaderView *header = list()->horizontalHeader();
    // Section padding of the list's style sheet: 4 px on each side.
    QFont headerFont = header->font();
    headerFont.setPointSize(LanguageFit::DesktopFont::PointSize);
    const QString label = list()->model()->headerData(5, Qt::Horizontal).toString();
    QVERIFY(!label.isEmpty());
    // The header label plus 8 px of padding must fit section 5, and that section must end inside
    // the viewport.
    QVERIFY2(QFontMetrics(headerFont).horizontalAdvance(label) + 8 <= header->sectionSize(5),
             qPrintable(QString("%1 in %2 px").arg(label).arg(header->sectionSize(5))));
    QVERIFY(header->sectionPosition(5) + header->sectionSize(5) <= list()->viewport()->width());

    const QFontMetrics cell(list()->font());
    for (int row = 0; row < list()->model()->rowCount(); ++row) {
        const QModelIndex index = list()->model()->index(row, 2);
        const QString name = index.data().toString();
        // Either the name fits its cell with the item margins, or it reads in
        // full as the cell's tool tip.
        const bool fits = cell.horizontalAdvance(name) + 8 <= list()->columnWidth(2);
        QVERIFY2(fits || index.data(Qt::ToolTipRole).toString() == name, qPrintable(name));
        if (name == "Maria Lopez")
            QVERIFY2(fits, qPrintable(QString("%1 px").arg(list()->columnWidth(2))));
    }
}

void tst_PatientManager::cutNameEndsInEllipsis_data()
{
    deleteHeaderAndNamesFit_data();
}

// A name too long for its column used to wrap inside the cell, so in the
// languages whose header labels narrow the list the cell showed its first
// words without a mark that more follows.
void tst_PatientManager::cutNameEndsInEllipsis()
{
    QFETCH(QString, translation);
    const auto language = LanguageFit::install(translation);
    QVERIFY(language);
    const LanguageFit::DesktopFont desktopFont;
    const QStringList names = {
        "Alexandrova-Petrovskaya Ekaterina Konstantinovna",
        QString::fromUtf8("欧阳司马慕容诸葛长孙上官皇甫尉迟令狐轩辕端木"),
        QString::fromUtf8("عبد الرحمن بن محمد بن عبد الله آل الشيخ الكبير"),
        "Li Lei",
    };
    for (const QString &name : names)
        addPatient(*m_db, name, "13800000000");
    openManager();

    QWidget *viewport = list()->viewport();
    // Rendering the viewport into a TextRecorder collects the drawn text runs with their
    // positions, so the check reads what the cells actually show.
    TextRecorder shown(viewport->size());
    viewport->render(&shown);
    const QAbstractItemModel *m = list()->model();
    const QChar ellipsis(0x2026);
    QStringList wrong;
    for (int row = 0; row < m->rowCount(); ++row) {
        const QModelIndex index = m->index(row, 2);
        const QString name = index.data().toString();
        const QRect cell = list()->visualRect(index);
        // The runs of one script each come in drawing order; the ellipsis
        // stands in its own run where the name's script differs from the
        // layout's, and the joiner Qt keeps before it is no letter.
        QVector<TextRecorder::Run> inCell;
        // A run belongs to a cell when its position lies inside the cell's rectangle.
        for (const TextRecorder::Run &run : shown.runs())
            if (cell.contains(run.at.toPoint()))
                inCell << run;
        const CutView view = cutView(inCell, name);
        const QString &letters = view.letters;
        const bool elided = view.cut;
        const bool markAtEnd = view.markAtEnd;
        // A cut name passes when its drawn letters are a non-empty proper prefix with the ellipsis
        // after them and the full name as tool tip; an uncut name must be drawn exactly.
        const bool fine = elided ? !letters.isEmpty() && letters.size() < name.size() &&
                                       name.startsWith(letters) && markAtEnd &&
                                       index.data(Qt::ToolTipRole).toString() == name
                                 : letters == name;
        if (!fine)
            wrong << QString("%1 shows as %2%3 in %4 px%5")
                         .arg(name, letters, elided ? QString(ellipsis) : QString())
                         .arg(cell.width())
                         .arg(markAtEnd ? "" : ", the mark at its start");
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

// The red "Saved hh:mm:ss" stayed under the next patient shown, and after a
// save that was refused.
void tst_PatientManager::saveTimeStayedUnderAnotherPatient()
{
    const int first = addPatient(*m_db, "zhang", "111");
    const int second = addPatient(*m_db, "wang", "222");
    openManager();
    QLabel *saved = field<QLabel>("save_time");
    // List ids are zero-padded, so a pattern with leading zeros, matched against whole entries,
    // finds the row for a plain id.
    const auto rowOf = [&](int id) { return ids().indexOf(QRegularExpression(QString("0*%1").arg(id))); };
    // Selects the first patient, edits and saves, leaving the save-time label visible; each later
    // case starts from this state.
    const auto saveFirst = [&] {
        clickCell(rowOf(first), 2);
        QCOMPARE(field<QLineEdit>("lineEdit_2")->text(), QString::number(first));
        field<QPushButton>("pushButton_3")->click();
        field<QLineEdit>("allergy")->setText("latex");
        field<QPushButton>("save")->click();
        QVERIFY(saved->isVisible());
    };
    saveFirst();
    clickCell(rowOf(second), 2);
    QCOMPARE(field<QLineEdit>("name")->text(), QString("wang"));
    QVERIFY(saved->isHidden());

    // Changed elsewhere meanwhile: the save is refused.
    saveFirst();
    field<QPushButton>("pushButton_3")->click();
    // The stored name changes after edit mode begins, so the save finds the patient changed
    // elsewhere, reloads and hides the label.
    exec("UPDATE patients SET name = 'zhang san' WHERE id = ?", {first});
    field<QLineEdit>("allergy")->setText("none");
    m_notices.clear();
    field<QPushButton>("save")->click();
    QCOMPARE(m_notices.texts(), QStringList{"患者资料已在别处更改，已重新载入"});
    QVERIFY(saved->isHidden());

    // Deleted elsewhere: nobody is shown.
    saveFirst();
    QVERIFY(m_db->deletePatient(first));
    // The deletion is announced through the shared PatientEvents instance, as another window would
    // do, and must hide the label.
    emit PatientEvents::instance().patientDeleted(first);
    QVERIFY(saved->isHidden());
}

QTEST_MAIN(tst_PatientManager)
// A list that could not be read is not shown as an empty one: the list says
// so until a read succeeds, and its button makes the failed read again (the
// opening list, the chosen filter, the search) once the hold has ended.
void tst_PatientManager::unreadListSaysSoAndReadsAgain_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("shownAfter"); // names, in list order
    QTest::newRow("opened under the hold") << "open" << QStringList{"p0", "p1", "p2"};
    QTest::newRow("starred filter") << "starred" << QStringList{"p1"};
    QTest::newRow("search") << "search" << QStringList{"p2"};
}

void tst_PatientManager::unreadListSaysSoAndReadsAgain()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, shownAfter);
    const QDateTime now = QDateTime::currentDateTime();
    addPatient(*m_db, "p0", "", kDoctor, stamp(now.addSecs(-60)));
    addPatient(*m_db, "p1", "", kDoctor, stamp(now.addSecs(-120)), "1");
    addPatient(*m_db, "p2", "", kDoctor, stamp(now.addSecs(-180)));
    // In the open case the manager opens only once the hold is taken, so its first list read is
    // the one that fails.
    if (gesture != "open")
        openManager();
    {
        const DatabaseHold hold(m_dir.filePath("images/VintrasolSQL.db"), StoreFailure::DatabaseInUse);
        QVERIFY(hold.ok());
        m_notices.clear();
        if (gesture == "open") {
            openManager();
        } else if (gesture == "starred") {
            chooseFilter(PatientRules::Starred);
        } else {
            field<QLineEdit>("lineEdit")->setText("p2");
            field<QPushButton>("SearchButton")->click();
        }
        // Each gesture fails once with the read notice and leaves the list empty.
        QCOMPARE(m_notices.texts(), QStringList{"未能读取：数据库正被其他程序使用"});
        QCOMPARE(list()->model()->rowCount(), 0);
    }
    auto *note = list()->viewport()->findChild<QWidget *>("unreadNote");
    QVERIFY(note);
    QVERIFY(note->isVisible());
    // The note covers the whole viewport, and its first label gives the failed list read and the
    // cause on two lines.
    QCOMPARE(note->geometry(), list()->viewport()->rect());
    QVERIFY(note->findChildren<QLabel *>().value(0));
    QCOMPARE(note->findChildren<QLabel *>().value(0)->text(),
             QStringLiteral("未能读取患者列表。\n数据库正被其他程序使用"));
    // The hold has ended: nothing reads again by itself, the button does.
    QCOMPARE(list()->model()->rowCount(), 0);
    m_notices.clear();
    // readAgain repeats the failed gesture: the full list, the starred p1 alone, or the search for
    // p2.
    note->findChild<QPushButton *>("readAgain")->click();
    QCOMPARE(column(2), shownAfter);
    QVERIFY(!note->isVisible());
    // A successful reread hides the note and raises no notice.
    QVERIFY(m_notices.texts().isEmpty());
}

#include "tst_patientmanager.moc"

void tst_PatientManager::deleteColumnShownBesideLongDetails_data()
{
    // Rows pair the untranslated texts and eleven translations with 9 and 12 point fonts, 24 rows
    // in all; TEST_RUN_DIR locates the .qm files.
    QTest::addColumn<QString>("translation");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("source 9pt") << QString() << 9;
    QTest::newRow("source 12pt") << QString() << 12;
    for (const char *f : {"EN", "Spain", "French", "Arabic", "Portuguese", "Persian", "Russian", "Vietnamese",
                          "Thai", "Turkish", "Japanese"})
        for (int points : {9, 12})
            QTest::addRow("%s %dpt", f, points)
                << QStringLiteral(TEST_RUN_DIR "/language/Language_%1.qm").arg(f) << points;
}

// The details pane took what its captions asked for, so where a language's
// captions are long the list beside it lost its delete column; a desktop's
// larger font did it in more languages.
void tst_PatientManager::deleteColumnShownBesideLongDetails()
{
    QFETCH(QString, translation);
    QFETCH(int, pointSize);
    const auto language = LanguageFit::install(translation);
    QVERIFY(language);
    const LanguageFit::DesktopFont font(pointSize);
    const QString longName = QStringLiteral("Dr. Maximiliano Fernandez de la Torre y Ocaña");
    // The long text fills the name and several detail fields of one patient, so its details pane
    // asks for as much width as possible.
    QVERIFY(m_db->insertPatient("13800000000", kDoctor, longName, "1", "1990-01-01", longName, "0", longName,
                                longName));
    addPatient(*m_db, "Li", "13800000001");
    openManager();
    const int row = column(2).indexOf(longName);
    QVERIFY(row >= 0);
    clickCell(row, 0);
    QCOMPARE(field<QLineEdit>("name")->text(), longName);

    QHeaderView *header = list()->horizontalHeader();
    // sectionViewportPosition is negative when the column is scrolled left of view, and start +
    // width passes the viewport when the column is pushed right; both ends must lie inside.
    const int start = header->sectionViewportPosition(5);
    const int width = header->sectionSize(5);
    QVERIFY2(
        start >= 0 && start + width <= list()->viewport()->width(),
        qPrintable(
            QString("delete column at %1+%2 of %3").arg(start).arg(width).arg(list()->viewport()->width())));
    // The list's style sheet: 9-point sections padded 4 px on each side.
    QFont headerFont = header->font();
    headerFont.setPointSize(9);
    const QString label = list()->model()->headerData(5, Qt::Horizontal).toString();
    QVERIFY2(QFontMetrics(headerFont).horizontalAdvance(label) + 8 <= width,
             qPrintable(QString("%1 in %2 px").arg(label).arg(width)));
    QVERIFY2(m_w->geometry().width() <= m_w->maximumWidth(), "the window kept its designed width");
}

void tst_PatientManager::detailCaptionsBreakOnlyBetweenWords_data()
{
    deleteColumnShownBesideLongDetails_data();
}

// The captions wrap to leave the list its room, and Qt breaks Chinese and
// Japanese text between any two characters: in the source texts "出生日期："
// stood as "出生日" over "期：". A caption may wrap only where it has a space.
void tst_PatientManager::detailCaptionsBreakOnlyBetweenWords()
{
    QFETCH(QString, translation);
    QFETCH(int, pointSize);
    const auto language = LanguageFit::install(translation);
    QVERIFY(language);
    const LanguageFit::DesktopFont font(pointSize);
    openManager();
    auto *grid = m_w->findChild<QGridLayout *>(QStringLiteral("detailGrid"));
    QVERIFY(grid);
    int captions = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Captions are the labels in column 0 of the detail grid; rows without one are skipped.
        QLayoutItem *item = grid->itemAtPosition(row, 0);
        auto *caption = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        if (!caption)
            continue;
        ++captions;
        const QFontMetrics metrics(caption->font());
        // Every space-separated word must fit the caption's contents width, so wrapping can only
        // fall at spaces.
        for (const QString &word : caption->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) <= caption->contentsRect().width(),
                     qPrintable(QStringLiteral("\"%1\" of \"%2\" in %3 px")
                                    .arg(word, caption->text())
                                    .arg(caption->contentsRect().width())));
    }
    // Exactly nine captions are expected, so a grid row that loses its label fails the test.
    QCOMPARE(captions, 9);
}
