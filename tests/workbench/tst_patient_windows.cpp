// One patient's record across the windows that show and write it: the main
// panel, the manager's details pane, the edit window, the new-patient form
// and the report editor, over one real database.
#include "AskDialog.h"
#include "DeletepatientItem.h"
#include "Doctor.h"
#include "Hint_Setting.h"
#include "MainWindowFixture.h"
#include "Patient.h"
#include "Print_view.h"
#include "ReadValue.h"
#include "doctorname.h"
#include "editpatient.h"
#include "message.h"
#include "new_patient.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>

using namespace workbench_test;

namespace
{

// A page break, a control and a non-character, as a PDF paste brings them.
const QString kRaw = QString::fromUtf16(u"13\f8\x02 9\uFFFF0");
// Removing the page break, the control character and the non-character from kRaw leaves "13", "8",
// " 9" and "0", so every window should hold exactly this after a paste.
const QString kClean = QStringLiteral("138 90");
// A label that detects rich text would render the underline tag instead of showing it, so this
// string tells plain-text labels from rich ones.
const QString kMarkup = QStringLiteral("EditForm<u>z</u>");

// Finds a descendant at any depth by type and object name; on a miss it logs the name and returns
// null, so the warning identifies which lookup a later failure came from.
template <typename T> T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

// QPushButton::click emits pressed, released and clicked as a user's press would, so the window's
// own slots run.
void click(QWidget *window, const char *button)
{
    child<QPushButton>(window, button)->click();
}

// The line edits a user types into; a date editor's own is not one.
QList<QLineEdit *> textFields(QWidget *window)
{
    // A QDateEdit holds an inner QLineEdit whose parent is the spin box; leaving it out keeps the
    // paste loop to fields a user types a patient's text into.
    QList<QLineEdit *> fields;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            fields << edit;
    return fields;
}

} // namespace

class tst_PatientWindows : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir;
    // Collects the texts of notices the windows show; init clears it, so each test sees only
    // notices raised after its own setup.
    NoticeRecorder m_notices;

    Patient *manager() { return w->patientWindow(); }
    QWidget *panel() { return w.get(); }
    // Reads the record back from the database as JSON; a field that is absent, as after a delete,
    // converts to an empty string.
    QString stored(int id, const char *field)
    {
        return readValue(model->getPatientInfo(id)).value(field).toString();
    }

    // The manager's pane shows patient id, as a click on its line does.
    void showInManager(int id)
    {
        // Scans column 0 for the id and hands that index straight to patientItem, the handler a
        // click on the line would reach; QFAIL returns only from this helper, so the calling test
        // continues after the failure is recorded.
        auto *list = child<QTableView>(manager(), "patient_list");
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data().toInt() == id) {
                manager()->patientItem(index);
                return;
            }
        }
        QFAIL("patient not in the manager's list");
    }
    void renameInManager(int id, const QString &name)
    {
        showInManager(id);
        // pushButton_3 is pressed before the name field is written, the same order a user follows
        // in the pane.
        click(manager(), "pushButton_3");
        child<QLineEdit>(manager(), "name")->setText(name);
        click(manager(), "save");
    }

private slots:
    void init()
    {
        // Notices raised while the window and the doctor are set up are cleared afterwards so they
        // never reach a test's checks.
        setUpWindow(WithPatient);
        w->init_doctor("admin");
        m_notices.clear();
    }
    void cleanup() { tearDownWindow(); }

    void renameInManagerUndoneByPanelEdit()
    {
        choose(*w, patient);
        // The manager's rename must reach the database, the panel's name field and the window's
        // current name all at once.
        renameInManager(patient.id, "Li Changed");
        QCOMPARE(stored(patient.id, "name"), QString("Li Changed"));
        QCOMPARE(child<QLineEdit>(panel(), "patient_name")->text(), QString("Li Changed"));
        QCOMPARE(w->currentPatientName(), QString("Li Changed"));

        click(panel(), "pushButton");
        child<QLineEdit>(panel(), "patient_allergy")->setText("penicillin");
        // The panel saves only the allergy typed after the rename, and the stored name stays the
        // renamed one rather than an older value.
        click(panel(), "pushButton_save_patient");
        QCOMPARE(m_notices.lastText(), QString("保存成功"));
        QCOMPARE(stored(patient.id, "name"), QString("Li Changed"));
        QCOMPARE(stored(patient.id, "allergic"), QString("penicillin"));
    }

    // The manager opens over the main window and disables it, so the panel's
    // fields read as disabled while it saves: their typing went unseen.
    void panelTypingLostWhenTheOpenManagerSaved()
    {
        choose(*w, patient);
        click(panel(), "pushButton");
        child<QLineEdit>(panel(), "patient_allergy")->setText("typed in the panel");
        click(panel(), "manager");
        QVERIFY(manager()->isVisible());
        QVERIFY(!w->isEnabled());

        // The manager saves while the main window is still disabled; the expected notice says the
        // record changed elsewhere and the typed input was kept.
        renameInManager(patient.id, "Li Changed");
        QCOMPARE(stored(patient.id, "name"), QString("Li Changed"));
        QVERIFY2(m_notices.texts().contains("患者资料已在别处更改，您输入的内容已保留"),
                 qPrintable(m_notices.texts().join(" | ")));
        manager()->close();
        QVERIFY(w->isEnabled());
        // After the manager closes, the panel holds the typed allergy and the new name together,
        // so the next panel save below writes both.
        QCOMPARE(child<QLineEdit>(panel(), "patient_allergy")->text(), QString("typed in the panel"));
        QCOMPARE(child<QLineEdit>(panel(), "patient_name")->text(), QString("Li Changed"));
        QVERIFY(child<QLineEdit>(panel(), "patient_allergy")->isEnabled());

        click(panel(), "pushButton_save_patient");
        QCOMPARE(m_notices.lastText(), QString("保存成功"));
        QCOMPARE(stored(patient.id, "allergic"), QString("typed in the panel"));
        QCOMPARE(stored(patient.id, "name"), QString("Li Changed"));
    }

    // The edit window's save reaches every window that shows the patient.
    void editWindowSaveLeftOtherWindowsStale()
    {
        choose(*w, patient);
        showInManager(patient.id);
        // The report view and the manager pane are opened on the same patient before the edit
        // window saves, so each of them is checked for the new name.
        Print_view report;
        report.update_patient(QString::number(patient.id));
        editpatient edit;
        edit.setPatient(QString::number(patient.id), "admin");
        child<QLineEdit>(&edit, "name")->setText("Wang Li");
        click(&edit, "save");
        QCOMPARE(stored(patient.id, "name"), QString("Wang Li"));
        QCOMPARE(child<QLineEdit>(panel(), "patient_name")->text(), QString("Wang Li"));
        QCOMPARE(child<QLineEdit>(manager(), "name")->text(), QString("Wang Li"));
        QCOMPARE(child<QLabel>(&report, "patient_name")->text(), QString("Wang Li"));
    }

    // A change no notice told of (another program on the same file): the
    // save writes nothing and the panel shows the stored record.
    void panelSaveWroteOverAChangedRecord()
    {
        choose(*w, patient);
        click(panel(), "pushButton");
        child<QLineEdit>(panel(), "patient_allergy")->setText("latex");
        // The record is changed through the model directly, with no notice, which leaves the panel
        // holding "latex" over a record it has not seen.
        QVERIFY(model->updatePatient(patient.id, "13800000000", "Li Other", "1", "1990-04-02", "none",
                                     "Dr Wang", "Nurse Zhao"));
        click(panel(), "pushButton_save_patient");
        QCOMPARE(stored(patient.id, "name"), QString("Li Other"));
        QCOMPARE(stored(patient.id, "allergic"), QString("none"));
        // The panel's typed "latex" is dropped: the stored allergy stays "none" and the panel
        // reloads the stored name.
        QCOMPARE(m_notices.lastText(), QString("患者资料已在别处更改，已重新载入"));
        QCOMPARE(child<QLineEdit>(panel(), "patient_name")->text(), QString("Li Other"));
    }

    void deletedPatientDetailsStayShown()
    {
        choose(*w, patient);
        QCOMPARE(child<QDateEdit>(panel(), "patient_birth")->date(), QDate(1990, 4, 2));
        showInManager(patient.id);
        const QModelIndex bin = child<QTableView>(manager(), "patient_list")->model()->index(0, 5);
        // The delete runs as three calls in order: the click on the list cell, then the item
        // handler, then the done handler; the first is reached by name through the meta-object.
        QMetaObject::invokeMethod(manager(), "ClickdeleteButton_patient", Q_ARG(QModelIndex, bin));
        manager()->deletepatientItem();
        manager()->deletepatientdone();
        // A missing record reads back with no id field, and toInt on that gives 0.
        QVERIFY(readValue(model->getPatientInfo(patient.id)).value("id").toInt() == 0);

        auto *birth = child<QDateEdit>(panel(), "patient_birth");
        // A QDateEdit that has been cleared shows its minimum date, so this compares against the
        // minimum and not against a fixed day.
        QCOMPARE(birth->date(), birth->minimumDate());
        QVERIFY(w->currentPatientId().isEmpty());
        for (const char *field : {"name", "phone", "allergy", "lineEdit_2"})
            QVERIFY2(child<QLineEdit>(manager(), field)->text().isEmpty(), field);
        auto *pane = child<QDateEdit>(manager(), "birth");
        QCOMPARE(pane->date(), pane->minimumDate());
        QVERIFY(!child<QPushButton>(manager(), "pushButton_3")->isEnabled());
    }

    void fieldStoredRawCharacters_data()
    {
        // An empty save column means the window is only checked for pasting, and no stored record
        // is read back for it.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("save");
        QTest::newRow("main panel") << "panel"
                                    << "pushButton_save_patient";
        QTest::newRow("manager") << "manager"
                                 << "save";
        QTest::newRow("edit window") << "edit"
                                     << "save";
        QTest::newRow("new patient") << "new" << QString();
        QTest::newRow("name dialog") << "names" << QString();
    }
    // Every field of every patient window takes no character a report file
    // cannot carry, and what its save stores holds none.
    void fieldStoredRawCharacters()
    {
        QFETCH(QString, window);
        QFETCH(QString, save);
        choose(*w, patient);
        editpatient edit;
        doctorname names;
        // Both editpatient and doctorname are built for every row so the branches can point form
        // at them; they live until the test returns.
        QWidget *form = nullptr;
        if (window == "panel") {
            click(panel(), "pushButton");
            // The patient panel; the drawing tools' dialogs below the main
            // window write no patient.
            form = child<QLineEdit>(panel(), "patient_name")->parentWidget();
        } else if (window == "manager") {
            form = manager();
            showInManager(patient.id);
            click(form, "pushButton_3");
        } else if (window == "edit") {
            form = &edit;
            edit.setPatient(QString::number(patient.id), "admin");
        } else if (window == "new") {
            form = w->newPatientDialog();
        } else {
            form = &names;
        }
        // For each enabled, writable field, selectAll followed by paste replaces the whole text,
        // so the field must read exactly kClean; the filtering has to happen on paste.
        int pasted = 0;
        for (QLineEdit *field : textFields(form)) {
            if (!field->isEnabled() || field->isReadOnly())
                continue;
            field->selectAll();
            QApplication::clipboard()->setText(kRaw);
            field->paste();
            QVERIFY2(field->text() == kClean, qPrintable(field->objectName() + ": " + field->text()));
            ++pasted;
        }
        // If no field was counted, the loop would pass without testing anything, so at least one
        // pasted field is required.
        QVERIFY(pasted > 0);
        if (save.isEmpty())
            return;
        // The panel's save button sits on the main window, outside the container that form points
        // to for that row.
        click(window == "panel" ? panel() : form, qPrintable(save));
        const QJsonObject info = readValue(model->getPatientInfo(patient.id));
        // The name field was one of those pasted, so the stored name must equal kClean; every
        // other stored value, converted to a string, is then searched for the three raw
        // characters.
        QCOMPARE(info.value("name").toString(), kClean);
        for (const QString &key : info.keys()) {
            const QString text = info.value(key).toVariant().toString();
            for (QChar c : {QChar('\f'), QChar(2), QChar(0xFFFF)})
                QVERIFY2(!text.contains(c), qPrintable(key));
        }
    }

    // A name, clinic text or preset holding markup shows as typed wherever a
    // label shows it, notices quoting it included.
    void storedTextShownAsMarkup()
    {
        const TestPatient p = addPatient(*model, kMarkup);
        QVERIFY(model->savePersonalInfo("admin", kMarkup, kMarkup, kMarkup));
        QVERIFY(model->updateHintText(1, kMarkup));
        Print_view report;
        report.update_patient(QString::number(p.id));
        DeletepatientItem question;
        question.setPatientName(kMarkup);
        manager()->setDoctorPhone("admin");
        showInManager(p.id);
        choose(*w, p);
        w->doctorWindow()->loadClinicInfo("admin");
        w->hintWindow()->show();
        w->noticeWindow()->showMessage(QStringLiteral("%1 not saved").arg(kMarkup), 3000);
        w->askDialog()->setAskInfo(QStringLiteral("Delete %1?").arg(kMarkup), true, QString());
        // QLabel::text returns the source string whatever its format, so only textFormat shows
        // whether the tags would be rendered.
        int shown = 0;
        for (QWidget *window :
             {panel(), static_cast<QWidget *>(manager()), static_cast<QWidget *>(&report),
              static_cast<QWidget *>(&question), static_cast<QWidget *>(w->doctorWindow()),
              static_cast<QWidget *>(w->hintWindow()), static_cast<QWidget *>(w->noticeWindow()),
              static_cast<QWidget *>(w->askDialog())})
            for (QLabel *label : window->findChildren<QLabel *>())
                if (label->text().contains(kMarkup)) {
                    ++shown;
                    QVERIFY2(label->textFormat() == Qt::PlainText,
                             qPrintable(QStringLiteral("%1 in %2")
                                            .arg(label->objectName(), window->metaObject()->className())));
                }
        // The report's patient box, the delete question, the clinic address
        // and both notices.
        QVERIFY2(shown >= 5, qPrintable(QString::number(shown)));
    }
};

QTEST_MAIN(tst_PatientWindows)
#include "tst_patient_windows.moc"
