/*
 * Drives the new-patient dialog through its named child widgets over a freshly reset database, and
 * checks three things after each action: the notices that NoticeRecorder caught, the signals seen
 * by QSignalSpy, and the rows that scalar() reads straight from the tables. Every slot runs init
 * first, which clears the notices, resets the databases and builds a Model. A test then calls
 * openDialog before any field lookup, and often fill, and then clicks commit or presses a key.
 * Nested notice loops, the duplicate-name prompt and a held database file show how the create
 * behaves when other events arrive or a step fails. cleanup destroys the dialog before the model.
 */
#include "AskDialog.h"
#include "DatabaseHold.h"
#include "Localconfig.h"
#include "PatientTestData.h"
#include "TestSupport.h"
#include "new_patient.h"

#include "AppConstants.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace PatientTestData;

// The field helpers all go through m_w, so they are valid only after openDialog in the same test.
class tst_NewPatient : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    // Cleared in init, so texts() and notices() hold only what the current test caused, in the
    // order shown.
    NoticeRecorder m_notices;
    // Created fresh in init after the databases are reset; cleanup releases it after the dialog.
    std::unique_ptr<Model> m_db;
    std::unique_ptr<new_patient> m_w;

    // Looks up a child of the open dialog by its object name, such as "commit" or "birthday".
    template <typename T> T *field(const char *name) const { return m_w->findChild<T *>(name); }

    // Builds a new dialog each time, replacing any earlier one. The window is exposed before the
    // test sends any click or key.
    void openDialog()
    {
        m_w = std::make_unique<new_patient>();
        m_w->setDoctorPhone(kDoctor);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }
    // Fills every text field and also picks a gender and a birthday, so a commit gets past the
    // gender and birthday checks. The phone defaults unless a test needs a specific one.
    void fill(const QString &name, const QString &phone = "13000000000")
    {
        field<QLineEdit>("name")->setText(name);
        field<QLineEdit>("phone")->setText(phone);
        field<QLineEdit>("allergic")->setText("none");
        field<QLineEdit>("doctor")->setText("Dr Wu");
        field<QLineEdit>("nurse")->setText("Li");
        field<QRadioButton>("man")->setChecked(true);
        field<QDateEdit>("birthday")->setDate(QDate(1985, 6, 7));
    }
    // Returns the first visible AskDialog among the top-level widgets, or null when no question is
    // showing; tests use the null to prove nothing was asked.
    AskDialog *prompt() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<AskDialog *>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
    // Counts rows in the patients table directly, so the result does not depend on what the dialog
    // reports.
    int patientCount() const { return scalar("SELECT COUNT(*) FROM patients").toInt(); }
    // Checks only the five line edits; the gender buttons, star and birthday are checked
    // separately by the tests that need them.
    bool fieldsEmpty() const
    {
        for (const char *name : {"name", "phone", "allergic", "doctor", "nurse"})
            if (!field<QLineEdit>(name)->text().isEmpty())
                return false;
        return true;
    }

private slots:
    void init()
    {
        m_notices.clear();
        resetDatabases();
        m_db = std::make_unique<Model>();
    }
    void cleanup()
    {
        m_w.reset();
        m_db.reset();
    }

    void createsPatientAndRecordAndSendsSelection();
    void duplicateNamePrompt_data();
    void duplicateNamePrompt();
    void confirmedDuplicateUsesFieldsOfThatMoment();
    void cancelledDuplicateClearsFieldsOnly();
    void failedPatientInsert();
    void failedSameNameCheckRefusesTheCreate();
    void failedRecordInsert();
    void repeatsDuringACreateAreIgnored_data();
    void repeatsDuringACreateAreIgnored();
    void returnCreatesOnePatient_data();
    void returnCreatesOnePatient();
    void everyWayOfLeavingReportsClosingOnce_data();
    void everyWayOfLeavingReportsClosingOnce();
    void ageAndBirthdayLimit();
    void calendarLanguage_data();
    void calendarLanguage();
    void createAndCancelButtonsStandApart();
    void genderChoicesStandApart();
    void opensBlankAndRefusesUnchosenGenderOrBirthday_data();
    void opensBlankAndRefusesUnchosenGenderOrBirthday();
    void pastedControlCharacterReachedTheField_data();
    void pastedControlCharacterReachedTheField();
};

// One row per text field, so every editor is checked for the same paste filtering.
void tst_NewPatient::pastedControlCharacterReachedTheField_data()
{
    QTest::addColumn<QString>("field");
    for (const char *name : {"name", "phone", "allergic", "doctor", "nurse"})
        QTest::newRow(name) << name;
}

// A form feed pasted from a PDF would make every report of the patient
// unreadable: it never enters a field.
void tst_NewPatient::pastedControlCharacterReachedTheField()
{
    QFETCH(QString, field);
    openDialog();
    auto *edit = m_w->findChild<QLineEdit *>(field);
    // Eight characters with a form feed and a 0x01 between letters: both are dropped, leaving six,
    // and the cursor must land after the sixth.
    QApplication::clipboard()->setText(QString("Li\x0cQi\x01ng"));
    edit->setFocus();
    edit->paste();
    QCOMPARE(edit->text(), QString("LiQing"));
    QCOMPARE(edit->cursorPosition(), 6);
}

void tst_NewPatient::createAndCancelButtonsStandApart()
{
    openDialog();
    const QRect create = field<QPushButton>("commit")->geometry();
    const QRect cancel = field<QPushButton>("cancel")->geometry();
    // Both buttons share a row; the gap is measured from the create button's right edge to the
    // cancel button's left edge, so cancel must stand to the right.
    QCOMPARE(create.center().y(), cancel.center().y());
    QVERIFY2(cancel.left() - create.right() > 6, "the two buttons touch");
}

void tst_NewPatient::genderChoicesStandApart()
{
    // The second choice's circle must not touch the first choice's text
    // (a longer word such as the Russian one ends right at the button's edge).
    openDialog();
    const QRect man = field<QRadioButton>("man")->geometry();
    const QRect woman = field<QRadioButton>("woman")->geometry();
    QCOMPARE(man.center().y(), woman.center().y());
    // Same row check as the buttons, with a wider minimum gap of more than 10 pixels; the message
    // prints the actual gap on failure.
    QVERIFY2(woman.left() - man.right() > 10, qPrintable(QString("gap %1").arg(woman.left() - man.right())));
}

void tst_NewPatient::createsPatientAndRecordAndSendsSelection()
{
    openDialog();
    fill("abc", "13011112222");
    field<QDateEdit>("birthday")->setDate(QDate(1990, 2, 3));
    field<QRadioButton>("woman")->setChecked(true);
    field<QCheckBox>("star")->setChecked(false);
    // Spies are attached before the click so that signals emitted during the create, including
    // those inside notice loops, are counted.
    QSignalSpy chosen(m_w.get(), &new_patient::selectPatientID);
    QSignalSpy added(m_w.get(), &new_patient::addPatient);
    QSignalSpy closing(m_w.get(), &new_patient::sPageEnable);

    field<QPushButton>("commit")->click();

    // One create gives two notices in order, patient then record, each shown for 1000 ms.
    QCOMPARE(m_notices.texts(), QStringList({"成功新建患者", "病历创建成功"}));
    QCOMPARE(m_notices.notices().at(0).ms, 1000);
    QCOMPARE(m_notices.notices().at(1).ms, 1000);
    QCOMPARE(added.count(), 1);
    // The new id is taken from the addPatient signal and then used to look up both the selection
    // and the stored rows.
    const QString id = added.first().first().toString();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first(),
             QVariantList({id, "abc", "", QDate::currentDate().toString("yyyy-MM-dd"), "1990-02-03"}));
    QVERIFY(!id.startsWith('0'));
    QCOMPARE(closing.count(), 1);
    QVERIFY(!m_w->isVisible());

    const QVariantList stored = {scalar("SELECT doctor_phone FROM patients WHERE id = ?", {id}),
                                 scalar("SELECT gender FROM patients WHERE id = ?", {id}),
                                 scalar("SELECT star FROM patients WHERE id = ?", {id}),
                                 scalar("SELECT phone FROM patients WHERE id = ?", {id}),
                                 scalar("SELECT doctor FROM patients WHERE id = ?", {id})};
    // The woman choice is stored as 2 and the unchecked star as 0; the row belongs to the doctor
    // set by openDialog.
    QCOMPARE(stored, QVariantList({kDoctor, 2, 0, "13011112222", "Dr Wu"}));
    QCOMPARE(scalar("SELECT COUNT(*) FROM records WHERE patient_id = ? AND doctor_phone = ?", {id, kDoctor})
                 .toInt(),
             1);

    // The next opening keeps nothing of this patient.
    field<QCheckBox>("star")->setChecked(true);
    // The same dialog object is shown again, so clearing the fields and the star checked just
    // before must happen on show.
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QVERIFY(fieldsEmpty());
    QVERIFY(!field<QRadioButton>("woman")->isChecked());
    QVERIFY(!field<QRadioButton>("man")->isChecked());
    QVERIFY(!field<QCheckBox>("star")->isChecked());
    // With no date chosen, the birthday editor shows its placeholder text instead of a date.
    QCOMPARE(field<QDateEdit>("birthday")->text(), QString("未选择"));
    QCOMPARE(field<QLabel>("label_age")->text(), QString());
}

void tst_NewPatient::opensBlankAndRefusesUnchosenGenderOrBirthday_data()
{
    QTest::addColumn<QString>("gender"); // "", "man", "woman"
    QTest::addColumn<QDate>("birthday"); // null: not chosen
    QTest::addColumn<QString>("notice"); // empty: created
    // The gender notice comes first whenever gender is missing, even with no birthday; the
    // birthday notice only appears once a gender is chosen.
    QTest::newRow("nothing chosen") << "" << QDate() << "请选择性别！";
    QTest::newRow("birthday only") << "" << QDate(1990, 2, 3) << "请选择性别！";
    QTest::newRow("gender only") << "woman" << QDate() << "请选择出生日期！";
    QTest::newRow("both chosen") << "man" << QDate(1990, 2, 3) << "";
}
void tst_NewPatient::opensBlankAndRefusesUnchosenGenderOrBirthday()
{
    QFETCH(QString, gender);
    QFETCH(QDate, birthday);
    QFETCH(QString, notice);
    openDialog();
    // The form's first look: nothing chosen, nothing starred.
    QVERIFY(!field<QRadioButton>("man")->isChecked());
    QVERIFY(!field<QRadioButton>("woman")->isChecked());
    QVERIFY(!field<QCheckBox>("star")->isChecked());
    QCOMPARE(field<QDateEdit>("birthday")->text(), QString("未选择"));

    field<QLineEdit>("name")->setText("abc");
    // The row's gender string doubles as the radio button's object name.
    if (!gender.isEmpty())
        field<QRadioButton>(gender.toLatin1())->setChecked(true);
    if (birthday.isValid())
        field<QDateEdit>("birthday")->setDate(birthday);
    field<QPushButton>("commit")->click();
    // An empty notice marks the case where the create must succeed and store the chosen birthday
    // as yyyy-MM-dd.
    if (notice.isEmpty()) {
        QCOMPARE(patientCount(), 1);
        QCOMPARE(scalar("SELECT birthday FROM patients").toString(), birthday.toString("yyyy-MM-dd"));
        return;
    }
    QCOMPARE(m_notices.texts(), QStringList({notice}));
    QCOMPARE(patientCount(), 0);
    QCOMPARE(field<QLineEdit>("name")->text(), QString("abc")); // kept for the missing choice
    QVERIFY(m_w->isVisible());
}

void tst_NewPatient::duplicateNamePrompt_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("asks");
    // Matching is exact and spans doctors: "ABC" and "abc " create without asking, while an empty
    // name matches an empty stored one.
    QTest::newRow("same name, another doctor") << "abc"
                                               << "abc" << true;
    QTest::newRow("case differs") << "abc"
                                  << "ABC" << false;
    QTest::newRow("trailing blank") << "abc"
                                    << "abc " << false;
    QTest::newRow("empty name stored before") << ""
                                              << "" << true;
}

void tst_NewPatient::duplicateNamePrompt()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, asks);
    addPatient(*m_db, stored, "", kOtherDoctor);
    openDialog();
    fill(typed);
    QSignalSpy chosen(m_w.get(), &new_patient::selectPatientID);
    field<QPushButton>("commit")->click();

    if (!asks) {
        QVERIFY(!prompt());
        // No question asked means the create went through: the stored patient plus the new one.
        QCOMPARE(patientCount(), 2);
        QCOMPARE(chosen.count(), 1);
        return;
    }
    AskDialog *ask = prompt();
    QVERIFY(ask);
    QCOMPARE(ask->findChild<QLabel *>("text")->text(), QString("已存在同名患者，是否继续创建？"));
    QVERIFY(ask->findChild<QPushButton *>("do_this")->isVisible());
    // While the question is open nothing is inserted and no notice is shown; cancelling afterwards
    // closes the prompt before cleanup.
    QCOMPARE(patientCount(), 1);
    QCOMPARE(field<QLineEdit>("name")->text(), typed);
    QVERIFY(m_notices.texts().isEmpty());
    ask->findChild<QPushButton *>("cancel")->click();
}

void tst_NewPatient::confirmedDuplicateUsesFieldsOfThatMoment()
{
    addPatient(*m_db, "abc");
    openDialog();
    fill("abc", "111");
    QSignalSpy chosen(m_w.get(), &new_patient::selectPatientID);
    field<QPushButton>("commit")->click();
    QVERIFY(prompt());
    // The phone is changed after the question appears, and the stored phone is the new value, so
    // the insert reads the fields when OK is pressed.
    field<QLineEdit>("phone")->setText("222"); // the dialog stays usable meanwhile
    prompt()->findChild<QPushButton *>("do_this")->click();

    QCOMPARE(patientCount(), 2);
    QCOMPARE(chosen.count(), 1);
    const QString id = chosen.first().first().toString();
    QCOMPARE(scalar("SELECT phone FROM patients WHERE id = ?", {id}).toString(), QString("222"));
    // A completed create clears the typed fields.
    QVERIFY(fieldsEmpty());
}

// A create's notices run nested loops; whatever the user presses meanwhile
// must not create a second patient (nor one with the cleared, empty name).
void tst_NewPatient::repeatsDuringACreateAreIgnored_data()
{
    QTest::addColumn<bool>("sameName");
    QTest::addColumn<QString>("repeat"); // "ok": the prompt's OK, "create": the create button
    // Each row pairs how the create starts (directly, or through the duplicate prompt's OK) with
    // what is pressed 30 ms later.
    QTest::newRow("two OK clicks 30 ms apart") << true << "ok";
    QTest::newRow("create clicked during the notice") << false << "create";
    QTest::newRow("Return during the notice") << false << "return";
    QTest::newRow("create during the notice after OK") << true << "create";
}

void tst_NewPatient::repeatsDuringACreateAreIgnored()
{
    QFETCH(bool, sameName);
    QFETCH(QString, repeat);
    if (sameName)
        addPatient(*m_db, "abc", "", kOtherDoctor);
    const int before = patientCount();
    openDialog();
    fill("abc");
    // Notices now hold their nested loop for 200 ms, so the 30 ms timer fires while the first
    // notice is still showing.
    m_notices.setWaitMs(200);
    QSignalSpy chosen(m_w.get(), &new_patient::selectPatientID);

    QPushButton *okButton = nullptr;
    if (sameName) {
        field<QPushButton>("commit")->click();
        QVERIFY(prompt());
        okButton = prompt()->findChild<QPushButton *>("do_this");
    }
    bool repeated = false;
    // Parented to the dialog, so the timer is dropped if the dialog is destroyed first.
    QTimer::singleShot(30, m_w.get(), [&] {
        repeated = true;
        if (repeat == "ok")
            QTest::mouseClick(okButton, Qt::LeftButton);
        else if (repeat == "create")
            field<QPushButton>("commit")->click();
        else
            QTest::keyClick(field<QLineEdit>("name"), Qt::Key_Return);
    });
    // This call returns only after the whole create, nested notices included, so the repeat has
    // run by the next check.
    if (sameName)
        QTest::mouseClick(okButton, Qt::LeftButton);
    else
        field<QPushButton>("commit")->click();
    // The click returns once its create has ended; the repeat came during
    // its first notice.
    QVERIFY(repeated);
    // Exactly one patient, one record and one selection, and no patient with an empty name,
    // whatever was repeated.
    QCOMPARE(patientCount(), before + 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM records").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM patients WHERE name = ''").toInt(), 0);
    QCOMPARE(chosen.count(), 1);
}

void tst_NewPatient::cancelledDuplicateClearsFieldsOnly()
{
    addPatient(*m_db, "abc");
    openDialog();
    fill("abc");
    field<QPushButton>("commit")->click();
    // Cancelling the question clears the fields, but the dialog stays open and nothing is
    // inserted.
    prompt()->findChild<QPushButton *>("cancel")->click();
    QCOMPARE(patientCount(), 1);
    QVERIFY(fieldsEmpty());
    QVERIFY(m_w->isVisible());
}

void tst_NewPatient::failedPatientInsert()
{
    openDialog();
    // The table is dropped after the dialog opens, so the patient insert is the step that fails.
    QVERIFY(exec("DROP TABLE patients"));
    fill("abc");
    QSignalSpy chosen(m_w.get(), &new_patient::selectPatientID);
    QSignalSpy added(m_w.get(), &new_patient::addPatient);
    field<QPushButton>("commit")->click();
    QCOMPARE(m_notices.texts(), QStringList({"新建患者失败\n数据库无法读取"}));
    QCOMPARE(added.count(), 0);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM records").toInt(), 0);
    QVERIFY(m_w->isVisible());
    // Nothing was stored: what was typed stays for another try.
    QCOMPARE(field<QLineEdit>("name")->text(), QString("abc"));
}

namespace
{
// The message handler must be a captureless lambda to convert to a function pointer, so its state
// lives in these namespace globals.
std::function<void(const QString &)> warningSeen;
QtMessageHandler previousHandler = nullptr;
} // namespace

void tst_NewPatient::failedSameNameCheckRefusesTheCreate()
{
    // The stored "abc" belongs to this doctor, so a working check would bring up the question.
    QVERIFY(m_db->insertPatient("13100000000", kDoctor, "abc", "2", "1980-01-01", "", "0", "", "").done());
    openDialog();
    fill("abc");
    // Held for the check only, as a backup tool lets go a moment later: an
    // unanswered check must not let the second "abc" in unasked.
    auto hold = std::make_unique<DatabaseHold>(MainDatabase::filePath(), StoreFailure::DatabaseInUse);
    QVERIFY(hold->ok());
    // Releases the hold as soon as the same-name check logs its warning, so only that check meets
    // the locked file.
    warningSeen = [&hold](const QString &text) {
        if (text.contains("patientNameExists"))
            hold.reset();
    };
    // Forwards each message to the earlier handler first, keeping normal test output, then passes
    // it to the callback.
    previousHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &at, const QString &text) {
            previousHandler(type, at, text);
            if (warningSeen)
                warningSeen(text);
        });
    // Restores the earlier handler and clears the callback even when a check returns early.
    const auto restore = qScopeGuard([] {
        qInstallMessageHandler(previousHandler);
        warningSeen = nullptr;
    });
    field<QPushButton>("commit")->click();
    // A released hold proves the same-name check ran and logged while the file was held.
    QVERIFY(!hold);
    // The failed check is reported as the database being in use, with no question and no second
    // "abc" stored.
    QCOMPARE(m_notices.texts(), QStringList({"新建患者失败\n数据库正被其他程序使用"}));
    QCOMPARE(prompt(), nullptr);
    QCOMPARE(patientCount(), 1);
    QCOMPARE(field<QLineEdit>("name")->text(), QString("abc"));
}

void tst_NewPatient::failedRecordInsert()
{
    openDialog();
    // Only records is dropped, so the patient is stored and addPatient fires, but the selection is
    // withheld and the fields are cleared.
    QVERIFY(exec("DROP TABLE records"));
    fill("abc");
    QSignalSpy chosen(m_w.get(), &new_patient::selectPatientID);
    QSignalSpy added(m_w.get(), &new_patient::addPatient);
    field<QPushButton>("commit")->click();
    QCOMPARE(m_notices.texts(), QStringList({"成功新建患者", "病历创建失败\n数据库无法读取"}));
    QCOMPARE(added.count(), 1);
    QCOMPARE(chosen.count(), 0); // never hand over a patient without a record
    QCOMPARE(patientCount(), 1);
    QVERIFY(m_w->isVisible());
    QVERIFY(fieldsEmpty());
}

void tst_NewPatient::returnCreatesOnePatient_data()
{
    // Return in each of these editors starts the create, and one key press gives exactly one
    // patient.
    QTest::addColumn<QString>("editor");
    QTest::newRow("name") << "name";
    QTest::newRow("phone") << "phone";
    QTest::newRow("allergic") << "allergic";
}

void tst_NewPatient::returnCreatesOnePatient()
{
    QFETCH(QString, editor);
    openDialog();
    fill("abc");
    QSignalSpy chosen(m_w.get(), &new_patient::selectPatientID);
    QTest::keyClick(field<QLineEdit>(editor.toLatin1()), Qt::Key_Return);
    QCOMPARE(patientCount(), 1);
    QCOMPARE(chosen.count(), 1);
}

void tst_NewPatient::everyWayOfLeavingReportsClosingOnce_data()
{
    QTest::addColumn<QString>("way");
    // Each row closes the dialog a different way, and each must emit sPageEnable once with true.
    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("window close") << "close";
}

void tst_NewPatient::everyWayOfLeavingReportsClosingOnce()
{
    QFETCH(QString, way);
    openDialog();
    fill("kept");
    QSignalSpy closing(m_w.get(), &new_patient::sPageEnable);
    if (way == "cancel")
        field<QPushButton>("cancel")->click();
    else if (way == "escape")
        QTest::keyClick(m_w.get(), Qt::Key_Escape);
    else
        m_w->close();
    QVERIFY(!m_w->isVisible());
    QCOMPARE(closing.count(), 1);
    QCOMPARE(closing.first().first().toBool(), true);
    // Leaving does not clear what was typed; only a create or a cancelled duplicate clears it.
    QCOMPARE(field<QLineEdit>("name")->text(), QString("kept"));

    // Opened again, it reports the next closing as well.
    m_w->show();
    // A second showing must report its own closing, raising the count to two.
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QTest::keyClick(m_w.get(), Qt::Key_Escape);
    QCOMPARE(closing.count(), 2);
}

void tst_NewPatient::ageAndBirthdayLimit()
{
    openDialog();
    auto *birthday = field<QDateEdit>("birthday");
    auto *age = field<QLabel>("label_age");
    const QDate today = QDate::currentDate();
    // Exactly 34 years back gives age 34; one day later the birthday has not yet come this year,
    // so 33.
    birthday->setDate(today.addYears(-34));
    QCOMPARE(age->text(), QString("34"));
    birthday->setDate(today.addYears(-34).addDays(1));
    QCOMPARE(age->text(), QString("33"));
    // A date five days ahead is clamped to today, giving age 0.
    birthday->setDate(today.addDays(5)); // no date after today is offered
    QCOMPARE(birthday->date(), today);
    QCOMPARE(age->text(), QString("0"));
}

void tst_NewPatient::calendarLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("expected"); // -1: the system's own
    // The stored language row sets the calendar locale: Thai gives Thai, no row gives English, and
    // an unknown code leaves the default.
    QTest::newRow("Thai") << "Thai" << int(QLocale::Thai);
    QTest::newRow("no language row") << "" << int(QLocale::English);
    QTest::newRow("unknown code") << "klingon" << -1;
}

void tst_NewPatient::calendarLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, expected);
    if (!language.isEmpty()) {
        Localconfig config;
        // Writing the language row needs the installation key.
        QVERIFY(config.insertLanguage(language, QString::fromLatin1(kInstallationKey)));
    }
    // Captured before the dialog opens, so the unknown-code row can compare against the default
    // locale.
    const QLocale before; // what a calendar takes when nobody sets its locale
    openDialog();
    const QLocale shown = field<QDateEdit>("birthday")->calendarWidget()->locale();
    QCOMPARE(int(shown.language()), expected == -1 ? int(before.language()) : expected);
}

QTEST_MAIN(tst_NewPatient)
#include "tst_newpatient.moc"
