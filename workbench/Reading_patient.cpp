// Logged-in doctor, chosen patient and the patient panel of the main window.
#include "Reading.h"
#include "ui_Reading.h"

#include "DbActionBudget.h"
#include "Model.h"
#include "Patient.h"
#include "PatientChange.h"
#include "PatientRules.h"
#include "StoreFailure.h"
#include "Print_view.h"
#include "message.h"
#include "new_patient.h"
#include "WindowOpening.h"

#include <QJsonObject>
#include <QListView>
#include <QRadioButton>

namespace
{

struct ClinicTexts {
    QString title;
    QString number;
    QString address;
};

ClinicTexts clinic_texts(const QJsonObject &info, const QString &phone, const QString &emptyTitle,
                         const QString &noAddress)
{
    ClinicTexts t{emptyTitle, phone, noAddress};
    if (info.isEmpty())
        return t;
    t.title = info.value("clinicname").toString();
    t.number = info.value("cliniccode").toString();
    const QString address = info.value("imgpath").toString();
    if (!address.isEmpty())
        t.address = address;
    return t;
}

} // namespace

void Reading::init_doctor(const QString &phone)
{
    current_doctor_phone = phone;
    alter_clinic_texts(QString());

    patient_window = new Patient;
    patient_window->setDoctorPhone(phone);
    centre_on_window(patient_window);
    show_in_front(patient_window);

    connect(patient_window, &Patient::readingPageEnable, this, &Reading::sEnablePage);
    connect(patient_window, &Patient::selectPatientID, this, &Reading::sPatientInfo);
    connect(patient_window, &Patient::patientDeleted, this, &Reading::sPatientDeleted);
    connect(new_patient_dialog, &new_patient::selectPatientID, this, &Reading::sPatientInfo,
            Qt::UniqueConnection);
    connect(patient_window, &Patient::restart_signal, this, [this] { close(); });
    connect(patient_window, &Patient::sensorHold, this, &Reading::hold_sensor);
    connect(patient_window, &Patient::sensorHeldUntilRestart, this, [this] { held_until_restart = true; });
}

void Reading::alterClinic()
{
    alter_clinic_texts(tr("Kavrel影像系统"));
}

void Reading::alter_clinic_texts(const QString &defaultTitle)
{
    // Unread facts keep the texts the reports carry as they were.
    const DbRead<QJsonObject> read = model->getPersonalInfo(current_doctor_phone);
    const std::optional<QJsonObject> info = read.ifRead();
    if (!info) {
        message_dialog->showMessage(StoreFailure::notReadText(read.reason()), 3000);
        return;
    }
    const ClinicTexts t = clinic_texts(*info, current_doctor_phone, defaultTitle, tr("无地址信息"));
    clinic_title = t.title;
    clinic_number = t.number;
    clinic_address = t.address;
}

void Reading::on_manager_clicked()
{
    // Only a logged-in doctor has a patient manager.
    if (!patient_window)
        return;
    patient_window->setDoctorPhone(current_doctor_phone);
    centre_on_window(patient_window);
    show_in_front(patient_window);
    setEnabled(false);
    end_measurement();
}

void Reading::on_new_patient_clicked()
{
    new_patient_dialog->setDoctorPhone(current_doctor_phone);
    WindowOpening::openOver(new_patient_dialog, this);
    if (!new_patient_connected) {
        connect(new_patient_dialog, &new_patient::sPageEnable, this, &Reading::sEnablePage);
        new_patient_connected = true;
    }
    setEnabled(false);
    end_measurement();
}

void Reading::sPatientInfo(QString id, QString name, QString treatment, QString checkdate, QString birthday)
{
    // Read before anything changes: a choice the database cannot answer
    // keeps the patient shown and arms nothing.
    const DbActionBudget budget;
    QJsonObject info;
    QString record;
    if (id != "-1") {
        const DbResult read = read_patient_choice(id, &info, &record);
        if (!read) {
            message_dialog->showMessage(StoreFailure::notReadText(read.reason()), 3000);
            return;
        }
    }
    sWindowDivision_1();
    load_patient_info(info);
    ui->patient_name->setText(name);

    // A tooth was chosen for the patient shown before: no exposure may be
    // armed for nobody, nor filed under a tooth nobody chose for this one.
    // An image still uploading keeps its patient and tooth (from the start
    // of its acquisition), so the choice ends during an upload too. The
    // manager pads ids ("000002") and the new-patient form does not ("2").
    // An armed sensor's next frame belongs to the patient it was armed for:
    // the arming ends here, so the next patient's tooth choice arms anew.
    if (!PatientRules::samePatient(id, current_patient_id)) {
        clear_chose_tooth();
        tooth_chosen.store(false, std::memory_order_release);
        exposing.store(false, std::memory_order_release);
        emit stop_expose_signal();
    }
    // "-1": the shown patient is gone; nothing may hang new results on it
    // any more.
    if (id == "-1") {
        current_patient_id.clear();
        current_patient_name.clear();
        current_treatment.clear();
        current_checkdate.clear();
        current_birthday.clear();
    } else {
        current_patient_id = id;
        current_patient_name = name;
        current_treatment = treatment;
        current_checkdate = checkdate;
        current_birthday = birthday;
    }

    for (int i = 0; i < 4; ++i) {
        cell_loaded[i] = false;
        cell_list_index[i] = -1;
    }
    current_record_id = current_patient_id.isEmpty() ? QString() : record;
    set_record_and_reload(current_record_id);
}

bool Reading::reload_shown_patient()
{
    const std::optional<QJsonObject> info = model->getPatientInfo(current_patient_id.toInt()).ifRead();
    if (info)
        load_patient_info(*info);
    return info.has_value();
}

DbResult Reading::read_patient_choice(const QString &id, QJsonObject *info, QString *record)
{
    const DbRead<QJsonObject> patient = model->getPatientInfo(id.toInt());
    const std::optional<QJsonObject> found = patient.ifRead();
    if (!found)
        return patient.result;
    const DbRead<QString> firstRead = model->getRecordId(id);
    const std::optional<QString> first = firstRead.ifRead();
    if (!first)
        return firstRead.result;
    // Her images are shown next: a list that cannot be read refuses her now.
    if (!first->isEmpty()) {
        const DbRead<QJsonArray> results = model->getRecordResults(*first);
        if (!results)
            return results.result;
    }
    *info = *found;
    *record = *first;
    return DbResult();
}

void Reading::sPatientDeleted(int id)
{
    // Whoever is shown, however chosen (manager or new-patient form); the
    // ids compare whatever their padding.
    if (PatientRules::samePatient(QString::number(id), current_patient_id))
        sPatientInfo(QStringLiteral("-1"), QString(), QString(), QString(), QString());
}

void Reading::load_patient_info(const QJsonObject &info)
{
    current_patient_phone = info.value("phone").toString();

    ui->patient_id->setText(QString::number(info.value("id").toInt()));
    ui->patient_name->setText(info.value("name").toString());
    loaded_fields = PatientChange::fieldsOf(info);
    loaded_birthday = info.value("birthday").toString();
    const QDate birth = QDate::fromString(loaded_birthday, "yyyy-MM-dd");
    if (birth.isValid())
        ui->patient_birth->setDate(birth);
    else if (info.value("id").toInt() == 0)
        ui->patient_birth->setDate(ui->patient_birth->minimumDate()); // nobody's: shown blank
    shown_birthday = ui->patient_birth->date();
    ui->patient_allergy->setText(info.value("allergic").toString());
    ui->patient_doctor->setText(info.value("doctor").toString());
    ui->patient_nurse->setText(info.value("nurse").toString());
    ui->patient_first_date->setText(info.value("created_at").toString().left(10));
    if (info.value("id").toInt() == 0) {
        // Nobody's gender: a radio group needs its exclusivity lifted to clear.
        for (QRadioButton *choice : {ui->radioButton_man, ui->radioButton_woman}) {
            choice->setAutoExclusive(false);
            choice->setChecked(false);
            choice->setAutoExclusive(true);
        }
    } else if (info.value("gender").toString() == "1") {
        ui->radioButton_man->setChecked(true);
    } else {
        ui->radioButton_woman->setChecked(true);
    }

    lock_patient_panel(true);
    ui->comboBox->setView(new QListView);
}

void Reading::lock_patient_panel(bool locked)
{
    for (QWidget *w :
         {static_cast<QWidget *>(ui->patient_name), static_cast<QWidget *>(ui->patient_birth),
          static_cast<QWidget *>(ui->patient_allergy), static_cast<QWidget *>(ui->patient_doctor),
          static_cast<QWidget *>(ui->patient_nurse), static_cast<QWidget *>(ui->radioButton_man),
          static_cast<QWidget *>(ui->radioButton_woman)})
        w->setEnabled(!locked);
}

void Reading::on_pushButton_clicked()
{
    lock_patient_panel(false);
}

void Reading::on_pushButton_save_patient_clicked()
{
    if (current_patient_id.isEmpty()) {
        lock_patient_panel(true);
        message_dialog->showMessage(tr("请先选择患者！"), 2000);
        return;
    }
    const QDate shown = ui->patient_birth->date();
    saving_panel = true;
    const PatientChange::Result result = PatientChange::apply(*model, ui->patient_id->text().toInt(),
                                                              PatientChange::Save, false, panel_editors());
    saving_panel = false;
    const std::optional<PatientChange::Outcome> outcome = result.ifRead();
    if (outcome && outcome->kind == PatientChange::Outcome::Stale) {
        // Another window saved this patient since the panel was filled.
        reload_shown_patient();
        current_patient_name = ui->patient_name->text();
        message_dialog->showMessage(tr("患者资料已在别处更改，已重新载入"), 3000);
        return;
    }
    if (!outcome || outcome->kind != PatientChange::Outcome::Written) {
        // The panel stays open with what was typed, for another try.
        message_dialog->showMessage(StoreFailure::withCause(tr("保存失败"), result.reason()), 3000);
        return;
    }
    lock_patient_panel(true);
    loaded_birthday = outcome->birthday;
    shown_birthday = shown;
    message_dialog->showMessage(tr("保存成功"), 2000);
}

PatientChange::Editors Reading::panel_editors() const
{
    PatientChange::Editors e;
    e.loaded = loaded_fields;
    e.phone = current_patient_phone; // the panel does not edit it
    e.name = ui->patient_name->text();
    e.man = ui->radioButton_man->isChecked();
    // A stored birthday the editor could not show goes back as it was,
    // unless the doctor picked a date.
    e.loadedBirthday = loaded_birthday;
    e.editorDate = ui->patient_birth->date();
    e.birthdayEdited = e.editorDate != shown_birthday;
    e.allergic = ui->patient_allergy->text();
    e.doctor = ui->patient_doctor->text();
    e.nurse = ui->patient_nurse->text();
    return e;
}

void Reading::patient_changed_elsewhere(qint64 id)
{
    if (current_patient_id.isEmpty() || !PatientRules::samePatient(QString::number(id), current_patient_id))
        return;
    // The manager saves while it disables this window, and with it every
    // field: the panel's own lock is what tells an unlocked panel.
    const bool editing = ui->patient_name->isEnabledTo(this);
    const PatientFields typed = panel_typed();
    if (editing && !saving_panel && PatientChange::typedAny(loaded_fields, typed)) {
        const std::optional<QJsonObject> info = model->getPatientInfo(current_patient_id.toInt()).ifRead();
        // A deletion is told by its own event.
        if (info && info->value("id").toInt() > 0)
            show_typing_over(*info, typed);
        return;
    }
    // A record that cannot be read now leaves the panel as it is.
    if (!reload_shown_patient())
        return;
    current_patient_name = ui->patient_name->text();
    current_birthday = loaded_birthday;
}

PatientFields Reading::panel_typed() const
{
    const PatientChange::Editors e = panel_editors();
    PatientFields typed;
    typed.phone = e.phone;
    typed.name = e.name;
    // A stored gender the radios cannot show stays unless a radio was picked.
    const QString shownGender = loaded_fields.gender == QLatin1String("1") ? "1" : "2";
    const QString picked = e.man ? "1" : "2";
    typed.gender = picked == shownGender ? loaded_fields.gender : picked;
    typed.birthday = e.birthdayEdited ? e.editorDate.toString("yyyy-MM-dd") : loaded_birthday;
    typed.allergic = e.allergic;
    typed.doctor = e.doctor;
    typed.nurse = e.nurse;
    return typed;
}

void Reading::show_typing_over(const QJsonObject &info, const PatientFields &typed)
{
    const PatientFields before = loaded_fields;
    const PatientFields shown = PatientChange::keepTyping(before, PatientChange::fieldsOf(info), typed);
    load_patient_info(info);
    current_patient_name = ui->patient_name->text();
    current_birthday = loaded_birthday;
    ui->patient_name->setText(shown.name);
    ui->patient_allergy->setText(shown.allergic);
    ui->patient_doctor->setText(shown.doctor);
    ui->patient_nurse->setText(shown.nurse);
    if (typed.gender != before.gender)
        (typed.gender == "1" ? ui->radioButton_man : ui->radioButton_woman)->setChecked(true);
    if (typed.birthday != before.birthday)
        ui->patient_birth->setDate(QDate::fromString(typed.birthday, "yyyy-MM-dd"));
    lock_patient_panel(false);
    message_dialog->showMessage(tr("患者资料已在别处更改，您输入的内容已保留"), 3000);
}

void Reading::on_printer_clicked()
{
    emit updatePrintView(ui->patient_id->text());
    // The editor said why; it does not open on a patient it could not read.
    if (!print_window->patientRead())
        return;
    emit edit_template_function_signals();
    print_window->close();
    // Over this window the first time, not over its menu in the screen's
    // corner; later where the user left it.
    if (!print_window->testAttribute(Qt::WA_Moved))
        centre_on_window(print_window);
    show_in_front(print_window);
}

void Reading::sEditPatientName(QString name)
{
    current_patient_name = name;
    send_now_patient();
}

void Reading::set_record_id(const QString &id)
{
    current_record_id = id;
    send_now_patient();
}

void Reading::send_now_patient()
{
    emit update_now_patient_signal(current_patient_id, current_record_id, current_patient_name);
}
