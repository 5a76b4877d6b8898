// The chosen patient and the patient panel of the main window.
#include "PatientChange.h"
#include "ReadValue.h"
#include "PatientEvents.h"
#include "DatabaseHold.h"
#include "Localconfig.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

using namespace workbench_test;

class tst_WorkbenchPatient : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir;
    // Collects the notices the window raises, each with its text and ms. It is cleared in init so
    // that each test sees only its own.
    NoticeRecorder m_notices;

    // Looks up children by object name under w, so the names used here must match the window's own
    // object names.
    template <typename T> T *child(const char *name) { return w->findChild<T *>(name); }
    void click(const char *button) { child<QPushButton>(button)->click(); }
    // Returns the names of the seven panel fields that are enabled. An empty list means the panel
    // is locked, and all seven means it is open for editing.
    QStringList editable()
    {
        QStringList on;
        for (const char *name : {"patient_name", "patient_birth", "patient_allergy", "patient_doctor",
                                 "patient_nurse", "radioButton_man", "radioButton_woman"})
            if (child<QWidget>(name)->isEnabled())
                on << name;
        return on;
    }

private slots:
    void init()
    {
        // Each test gets a new window with a model. Tests that need another language replace it
        // themselves.
        setUpWindow(WithModel);
        m_notices.clear();
    }
    void cleanup() { tearDownWindow(); }

    // Month names and order of the interface language, each language's
    // usual medium date; the whole date shows in the field.
    void birthDateInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "en"
                                 << "Sep 2, 2001";
        QTest::newRow("Chinese") << "ch" << QString::fromUtf8("2001年9月2日");
        QTest::newRow("Spanish") << "spain" << QString::fromUtf8("2 sept 2001");
        QTest::newRow("French") << "french" << QString::fromUtf8("2 sept. 2001");
        QTest::newRow("Portuguese") << "Portuguese" << QString::fromUtf8("2 set. 2001");
        QTest::newRow("Russian") << "Russian" << QString::fromUtf8("2 сент. 2001");
        QTest::newRow("Arabic") << "Arabic" << QString::fromUtf8("٢ سبتمبر ٢٠٠١");
        QTest::newRow("Persian") << "Persian" << QString::fromUtf8("۲ سپتامبر ۲۰۰۱");
        QTest::newRow("Vietnamese") << "Vietnamese" << QString::fromUtf8("2 thg 9, 2001");
    }
    void birthDateInTheInterfaceLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // The default window is torn down first so that the language stored below is read when the
        // new Model and window are built.
        tearDownWindow();
        resetDatabases();
        QVERIFY(Localconfig().insertLanguage(stored, "456"));
        model = new Model;
        w = openWindow();
        choose(*w, addPatient(*model, "Han Mei", "2001-09-02"));
        auto *field = child<QDateEdit>("patient_birth");
        QCOMPARE(field->text(), shown);
        // The editor's own line edit is the room the text has.
        auto *edit = field->findChild<QLineEdit *>();
        QVERIFY(edit);
        // The text's width in the edit's font must fit the content rectangle. A failure reports
        // both, as in "112 px in 98".
        const int needed = edit->fontMetrics().horizontalAdvance(shown);
        QVERIFY2(needed <= edit->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 px in %2").arg(needed).arg(edit->contentsRect().width())));
    }

    void panelShowsPatient_data()
    {
        QTest::addColumn<QString>("gender");
        QTest::addColumn<bool>("man");
        QTest::newRow("1 male") << "1" << true;
        QTest::newRow("2 female") << "2" << false;
        // An empty gender counts as not a man, so the woman button is expected to be checked,
        // exactly as for "2".
        QTest::newRow("empty") << "" << false;
    }
    void panelShowsPatient()
    {
        QFETCH(QString, gender);
        QFETCH(bool, man);
        const TestPatient p = addPatient(*model, "Han Mei", "1990-04-02", gender);
        choose(*w, p);
        QCOMPARE(child<QLabel>("patient_id")->text(), QString::number(p.id));
        QCOMPARE(child<QLineEdit>("patient_name")->text(), QString("Li Lei")); // the selection's name wins
        QCOMPARE(child<QDateEdit>("patient_birth")->date(), QDate(1990, 4, 2));
        QCOMPARE(child<QLineEdit>("patient_nurse")->text(), QString("Nurse Zhao"));
        const QString created = readValue(model->getPatientInfo(p.id)).value("created_at").toString();
        // The first visit shows only the date part of created_at, the first ten characters, as in
        // "2024-05-01".
        QCOMPARE(child<QLabel>("patient_first_date")->text(), created.left(10));
        QCOMPARE(child<QRadioButton>("radioButton_man")->isChecked(), man);
        QCOMPARE(child<QRadioButton>("radioButton_woman")->isChecked(), !man);
        // A freshly chosen patient is shown with every field locked.
        QVERIFY(editable().isEmpty());
        QCOMPARE(w->currentPatientId(), p.idText());
        QCOMPARE(w->currentRecordId(), p.recordId);
        QCOMPARE(w->currentPatientPhone(), QString("13800000000"));
    }

    // A choice the database cannot answer is refused with its cause: the
    // panel, the record and the images stay those of the patient shown.
    void choiceOfAnUnreadPatientIsRefused()
    {
        const TestPatient shown = addPatient(*model, "Han Mei", "1985-01-01", "2");
        QVERIFY(!addResult(*model, shown.recordId, levelImage(10)).isEmpty());
        const TestPatient other = addPatient(*model, "Wu Di", "1999-09-09", "1");
        QVERIFY(!addResult(*model, other.recordId, levelImage(20)).isEmpty());
        // This first call picks the shown patient while the database is free.
        w->sPatientInfo(shown.idText(), "Han Mei", "13800000000", "2024-05-01", "1985-01-01");
        m_notices.clear();
        {
            // The hold keeps the main database busy only within this block. The checks that follow
            // run after it is released, so only the choice of the other patient fails.
            const DatabaseHold hold(MainDatabase::filePath(), StoreFailure::DatabaseInUse);
            QVERIFY(hold.ok());
            w->sPatientInfo(other.idText(), "Wu Di", "13800000000", "2024-05-01", "1999-09-09");
        }
        // The cause is the only notice, and it is raised once.
        QCOMPARE(m_notices.texts(), QStringList{"未能读取：数据库正被其他程序使用"});
        QCOMPARE(w->currentPatientId(), shown.idText());
        QCOMPARE(w->currentRecordId(), shown.recordId);
        QCOMPARE(child<QLabel>("patient_id")->text(), QString::number(shown.id));
        QCOMPARE(child<QLineEdit>("patient_name")->text(), QString("Han Mei"));
        QCOMPARE(child<QDateEdit>("patient_birth")->date(), QDate(1985, 1, 1));
        QVERIFY(child<QRadioButton>("radioButton_woman")->isChecked());
        // One image at level 10 shows that the shown patient's results stayed loaded and that the
        // other patient's level-20 image was never read.
        QCOMPARE(w->imageList().size(), 1);
        QCOMPARE(levelOf(w->workingImage()), 10);
    }

    // The main panel's fields take no character a report file cannot carry.
    void pastedControlCharacterReachedTheDatabase()
    {
        const TestPatient p = addPatient(*model);
        choose(*w, p);
        // "pushButton" unlocks the panel, as the seven editable fields in saveRoundTrip show.
        click("pushButton");
        for (const char *name : {"patient_name", "patient_allergy"}) {
            auto *edit = child<QLineEdit>(name);
            edit->selectAll();
            // The clipboard is set again for each field. "\x0c" (form feed) is the control
            // character, and the field is expected to drop it on paste.
            QApplication::clipboard()->setText(QString("Li\x0cQing"));
            edit->paste();
            QCOMPARE(edit->text(), QString("LiQing"));
        }
        click("pushButton_save_patient");
        // The stripped text is what reaches the stored record, for both fields.
        QCOMPARE(readValue(model->getPatientInfo(p.id)).value("name").toString(), QString("LiQing"));
        QCOMPARE(readValue(model->getPatientInfo(p.id)).value("allergic").toString(), QString("LiQing"));
    }

    // The manager saved the patient while her allergies were being typed
    // into the panel: the panel reloaded and locked, and the typing was gone
    // without a word.
    void typingDroppedWhenTheManagerSaved()
    {
        const TestPatient p = addPatient(*model);
        choose(*w, p);
        click("pushButton");
        child<QLineEdit>("patient_allergy")->setText("latex");
        child<QDateEdit>("patient_birth")->setDate(QDate(1991, 5, 6));
        // The manager's save: a new name and gender, as every window writes.
        PatientChange::Editors manager;
        // The manager's editors start from a snapshot of the record as stored now. Only the name
        // and gender differ from it.
        manager.loaded = PatientChange::fieldsOf(readValue(model->getPatientInfo(p.id)));
        manager.phone = "13800000000";
        manager.name = "Li Na";
        manager.man = false;
        manager.loadedBirthday = "1990-04-02";
        manager.allergic = "none";
        manager.doctor = "Dr Wang";
        manager.nurse = "Nurse Zhao";
        // Save with false must report Written, meaning the record was changed under the open
        // panel.
        QCOMPARE(readValue(PatientChange::apply(*model, p.id, PatientChange::Save, false, manager)).kind,
                 PatientChange::Outcome::Written);

        // The panel stays open with all seven fields. It keeps the typed allergy and date and
        // takes over the manager's name and gender.
        QCOMPARE(m_notices.texts(), QStringList{"患者资料已在别处更改，您输入的内容已保留"});
        QCOMPARE(editable().size(), 7);
        QCOMPARE(child<QLineEdit>("patient_allergy")->text(), QString("latex"));
        QCOMPARE(child<QDateEdit>("patient_birth")->date(), QDate(1991, 5, 6));
        QCOMPARE(child<QLineEdit>("patient_name")->text(), QString("Li Na"));
        QVERIFY(child<QRadioButton>("radioButton_woman")->isChecked());

        // The panel's save goes over the record as it is now.
        m_notices.clear();
        // The panel's save merges both: the name and gender come from the manager, and the allergy
        // and birthday come from the panel.
        click("pushButton_save_patient");
        QCOMPARE(m_notices.texts(), QStringList{"保存成功"});
        const QJsonObject info = readValue(model->getPatientInfo(p.id));
        QCOMPARE(info.value("name").toString(), QString("Li Na"));
        QCOMPARE(info.value("gender").toString(), QString("2"));
        QCOMPARE(info.value("allergic").toString(), QString("latex"));
        QCOMPARE(info.value("birthday").toString(), QString("1991-05-06"));

        // Nothing typed: the panel simply shows the stored record.
        m_notices.clear();
        // The snapshot is refreshed and loadedBirthday is moved to the date saved above, so this
        // second manager save starts from the current record.
        manager.loaded = PatientChange::fieldsOf(readValue(model->getPatientInfo(p.id)));
        manager.allergic = "pollen";
        manager.loadedBirthday = "1991-05-06";
        QCOMPARE(readValue(PatientChange::apply(*model, p.id, PatientChange::Save, false, manager)).kind,
                 PatientChange::Outcome::Written);
        // The panel was locked by its own save, so nothing counts as typed and the new allergy
        // simply replaces the shown one, without a notice.
        QVERIFY(m_notices.texts().isEmpty());
        QCOMPARE(child<QLineEdit>("patient_allergy")->text(), QString("pollen"));
    }

    void saveRoundTrip()
    {
        const TestPatient p = addPatient(*model);
        choose(*w, p);
        click("pushButton");
        QCOMPARE(editable().size(), 7);
        child<QLineEdit>("patient_name")->setText("Li Na");
        child<QRadioButton>("radioButton_woman")->setChecked(true);
        child<QLineEdit>("patient_allergy")->setText("penicillin");
        child<QDateEdit>("patient_birth")->setDate(QDate(1991, 5, 6));
        click("pushButton_save_patient");
        QCOMPARE(m_notices.notices().size(), 1);
        QCOMPARE(m_notices.notices()[0].text, QString("保存成功"));
        // A successful save raises a single notice with 2000 in ms.
        QCOMPARE(m_notices.notices()[0].ms, 2000);
        // Saving locks the panel again.
        QVERIFY(editable().isEmpty());

        const QJsonObject info = readValue(model->getPatientInfo(p.id));
        QCOMPARE(info.value("name").toString(), QString("Li Na"));
        QCOMPARE(info.value("gender").toString(), QString("2"));
        QCOMPARE(info.value("allergic").toString(), QString("penicillin"));
        QCOMPARE(info.value("birthday").toString(), QString("1991-05-06"));
        // Fields the panel did not touch, such as phone and doctor, keep their stored values.
        QCOMPARE(info.value("phone").toString(), QString("13800000000"));
        QCOMPARE(info.value("doctor").toString(), QString("Dr Wang"));
    }

    // One patient's date must never land on another whose stored birthday
    // the editor cannot show.
    void unparsableBirthdayIsWrittenBackUnchanged()
    {
        const TestPatient a = addPatient(*model, "A", "1985-01-01");
        // "unknown" cannot be shown by a QDateEdit, so the editor keeps the date it last held.
        const TestPatient b = addPatient(*model, "B", "unknown");
        choose(*w, a);
        choose(*w, b);
        // After choosing a and then b, the field still shows a's 1985-01-01.
        QCOMPARE(child<QDateEdit>("patient_birth")->date(), QDate(1985, 1, 1));
        click("pushButton");
        // An untouched date must write b's stored "unknown" back, not the date left in the field.
        click("pushButton_save_patient");
        QCOMPARE(readValue(model->getPatientInfo(b.id)).value("birthday").toString(), QString("unknown"));

        // A date the doctor picks is written.
        click("pushButton");
        // Only a date picked in the editor replaces the unparsable value, and a's own birthday
        // stays as it was.
        child<QDateEdit>("patient_birth")->setDate(QDate(2001, 2, 3));
        click("pushButton_save_patient");
        QCOMPARE(readValue(model->getPatientInfo(b.id)).value("birthday").toString(), QString("2001-02-03"));
        QCOMPARE(readValue(model->getPatientInfo(a.id)).value("birthday").toString(), QString("1985-01-01"));
    }

    void saveWithoutPatientWritesNothing()
    {
        // With nobody chosen, "pushButton" does not unlock the panel, and save refuses with a 2000
        // ms notice.
        click("pushButton");
        click("pushButton_save_patient");
        QCOMPARE(m_notices.texts(), QStringList{"请先选择患者！"});
        QCOMPARE(m_notices.notices()[0].ms, 2000);
        QVERIFY(editable().isEmpty());
    }

    // The manager reports a deleted patient with "-1": nothing is chosen afterwards.
    void minusOneClearsTheSelection()
    {
        const TestPatient p = addPatient(*model);
        addResult(*model, p.recordId, levelImage(50));
        choose(*w, p);
        QCOMPARE(w->imageList().size(), 1);
        // "-1" with empty strings must empty every current member and the image list, and set the
        // id label to "0".
        w->sPatientInfo("-1", "", "", "", "");
        for (const QString &member : {w->currentPatientId(), w->currentPatientName(), w->currentTreatment(),
                                      w->currentCheckdate(), w->currentBirthday(), w->currentRecordId()})
            QVERIFY(member.isEmpty());
        QVERIFY(w->imageList().isEmpty());
        QCOMPARE(child<QLabel>("patient_id")->text(), QString("0"));
        // Nobody has no gender.
        QVERIFY(!child<QRadioButton>("radioButton_woman")->isChecked());
        QVERIFY(!child<QRadioButton>("radioButton_man")->isChecked());
        // After clearing, save is refused just as when nobody was ever chosen.
        click("pushButton_save_patient");
        QCOMPARE(m_notices.texts(), QStringList{"请先选择患者！"});
    }

    void clinicTexts()
    {
        // Before any clinic data exists, the number falls back to the login name and the address
        // to a placeholder. The title stays empty until alterClinic runs.
        w->init_doctor("admin");
        QVERIFY(w->clinicTitle().isEmpty());
        QCOMPARE(w->clinicNumber(), QString("admin"));
        QCOMPARE(w->clinicAddress(), QString("无地址信息"));
        w->alterClinic();
        QCOMPARE(w->clinicTitle(), QString("Kavrel影像系统"));

        // An empty address is stored, so the placeholder still shows until the update supplies
        // one.
        QVERIFY(model->insertPersonalInfo("admin", "Smile Clinic", "C-7", ""));
        w->alterClinic();
        QCOMPARE(w->clinicTitle(), QString("Smile Clinic"));
        QCOMPARE(w->clinicNumber(), QString("C-7"));
        QCOMPARE(w->clinicAddress(), QString("无地址信息"));
        QVERIFY(model->updatePersonalInfo("admin", "Smile Clinic", "C-7", "1 Harbour Road"));
        w->alterClinic();
        QCOMPARE(w->clinicAddress(), QString("1 Harbour Road"));
    }

    void printerSendsTheShownNumber()
    {
        const TestPatient p = addPatient(*model);
        choose(*w, p);
        // Clicking the printer must emit each signal exactly once, and updatePrintView must carry
        // the shown patient's id as text.
        QSignalSpy view(w.get(), &Reading::updatePrintView);
        QSignalSpy rebuild(w.get(), &Reading::edit_template_function_signals);
        click("printer");
        QCOMPARE(view.size(), 1);
        QCOMPARE(view.at(0).at(0).toString(), QString::number(p.id));
        QCOMPARE(rebuild.size(), 1);
    }

    // After the shown patient was deleted the panel showed "Sep 14, 1752"
    // and Female.
    void deletedPatientLeftADateAndAGender()
    {
        // The window is shown and exposed first so that the date edit's visible text is checked as
        // drawn.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const TestPatient p = addPatient(*model);
        choose(*w, p);
        QVERIFY(model->deletePatient(p.id));
        // The deletion is only announced through the PatientEvents singleton. The model deletion
        // alone is not what the panel reacts to.
        emit PatientEvents::instance().patientDeleted(p.id);
        auto *birth = w->findChild<QDateEdit *>("patient_birth");
        // On failure the message prints whatever date text is left.
        QVERIFY2(birth->text().trimmed().isEmpty(), qPrintable(birth->text()));
        QVERIFY(!w->findChild<QRadioButton *>("radioButton_man")->isChecked());
        QVERIFY(!w->findChild<QRadioButton *>("radioButton_woman")->isChecked());
        QVERIFY(w->findChild<QLineEdit *>("patient_name")->text().isEmpty());
        // The next patient shows her own.
        const TestPatient next = addPatient(*model);
        choose(*w, next);
        // Choosing another patient must refill both the date and one gender button after the
        // reset.
        QVERIFY(!birth->text().trimmed().isEmpty());
        QVERIFY(w->findChild<QRadioButton *>("radioButton_man")->isChecked() ||
                w->findChild<QRadioButton *>("radioButton_woman")->isChecked());
    }

    // With nobody chosen, or the shown patient deleted, the editor opened on
    // a woman of age -1 whose Save blamed the folder.
    void printerWithoutAPatientOpensNoEditor()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const TestPatient p = addPatient(*model);
        choose(*w, p);
        QVERIFY(model->deletePatient(p.id));
        emit PatientEvents::instance().patientDeleted(p.id);
        // Two rounds check that the refusal holds on a repeated click too. Notices are cleared
        // each round so each click must give exactly one.
        for (int round = 0; round < 2; ++round) {
            m_notices.clear();
            click("printer");
            for (QWidget *top : QApplication::topLevelWidgets())
                QVERIFY(top->objectName() != QLatin1String("Print_view") || !top->isVisible());
            QCOMPARE(m_notices.texts(), QStringList{"请先选择患者！"});
        }
    }

    void reportEditorOpensOverThisWindowThenWhereLeft()
    {
        choose(*w, addPatient(*model));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->move(120, 70);
        // The window manager may apply the move later, so QTRY_COMPARE waits for it.
        QTRY_COMPARE(w->pos(), QPoint(120, 70));
        click("printer");
        QWidget *editor = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("Print_view") && top->isVisible())
                editor = top;
        QVERIFY(editor && editor->isVisible());
        // Not in the screen's corner over this window's menu.
        QVERIFY2(w->frameGeometry().contains(editor->frameGeometry()),
                 qPrintable(QString("editor at %1,%2").arg(editor->x()).arg(editor->y())));
        // Once the user has moved the editor, a second click must reopen it at that spot rather
        // than placing it over the window again.
        const QPoint moved = editor->pos() + QPoint(40, 25);
        editor->move(moved);
        click("printer");
        QCOMPARE(editor->pos(), moved);
        // The editor is closed so it does not stay visible among the top-level widgets that later
        // tests search.
        editor->close();
    }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_WorkbenchPatient)
#include "tst_workbench_patient.moc"
