/*
 * Edit window for one patient. setPatient stores the id and loads the patient through Model, and
 * showPatientInfo fills the editors. A save or a star click goes through alterPatient to
 * PatientChange::apply with the loaded record, so a record changed elsewhere comes back stale and
 * is reloaded. The window also listens to PatientEvents and reloads whenever its patient is
 * changed or deleted. m_showing marks filling done by the code, so only the user's date changes
 * count as edits.
 */
#include "editpatient.h"

#include "AppConstants.h"
#include "Model.h"
#include "StoreFailure.h"
#include "PatientButtonDelegate.h"
#include "PatientEditors.h"
#include "PatientEvents.h"
#include "PatientRules.h"
#include "StoredTextEntry.h"
#include "doctorname.h"
#include "GenderMark.h"
#include "message.h"
#include "WindowScaling.h"
#include "ui_editpatient.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDebug>
#include <QJsonObject>
#include <QTime>

using namespace PatientRules;

namespace
{

QString jsonText(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toVariant().toString();
}

} // namespace

editpatient::editpatient(QWidget *parent) : QWidget(parent)
{
    // The notice, the model and the name dialog are created without a parent and deleted in the
    // destructor.
    m_message = new message;
    m_model = new Model;
    m_nameDialog = new doctorname;
    m_ui = new Ui::editpatient;
    m_ui->setupUi(this);
    StoredTextEntry::guard(this);
    m_ui->deal_date->setTextFormat(Qt::PlainText);
    setWindowTitle(tr("编辑患者"));
    styleGenderChoice(m_ui->man, m_ui->women);

    m_ui->birth->setMaximumDate(QDate::currentDate());
    // Unread, the calendar keeps its own language rather than that of no choice.
    if (const auto language = m_model->getLanguage(QString::fromLatin1(kInstallationKey)).ifRead()) {
        // Only "en" gives an English calendar; any other language that is read gives Chinese.
        const bool english = *language == QLatin1String("en");
        m_ui->birth->calendarWidget()->setLocale(
            QLocale(english ? QLocale::English : QLocale::Chinese, QLocale::AnyCountry));
    }

    m_ui->save_time->hide();
    m_ui->label_4->hide();
    m_ui->appointment->hide();
    m_ui->star->setIcon(PatientButtonDelegate::starIcon(false));

    connect(m_ui->star, &QPushButton::clicked, this, [this] {
        // Uses the same guard as a save: a star click while a change is running is dropped.
        if (m_saving)
            return;
        m_saving = true;
        alterPatient(0);
        m_saving = false;
    });
    connect(m_ui->birth, &QDateEdit::dateChanged, this, [this] {
        if (!m_showing)
            m_birthdayEdited = true;
    });
    // Whoever changed or deleted the patient shown, the window shows what is
    // stored now.
    auto reloadShown = [this](qint64 id) {
        // Reloading after a delete finds nothing stored, so the window shows nobody and m_loaded
        // turns false, which blocks writes.
        if (!m_patientId.isEmpty() && idFromText(m_patientId) == id)
            loadPatient(m_patientId);
    };
    connect(&PatientEvents::instance(), &PatientEvents::patientChanged, this, reloadShown);
    connect(&PatientEvents::instance(), &PatientEvents::patientDeleted, this, reloadShown);

    fixSizeForScreenDpi(this, "editpatient");
}

editpatient::~editpatient()
{
    delete m_ui;
    delete m_nameDialog;
    delete m_model;
    delete m_message;
}

void editpatient::setPatient(const QString &id, const QString &extra)
{
    m_patientId = id;
    m_patientExtra = extra;
    loadPatient(id);
}

void editpatient::loadPatient(const QString &id)
{
    const int number = idFromText(id);
    const DbRead<QJsonObject> read =
        number > 0 ? m_model->getPatientInfo(number) : DbRead<QJsonObject>(QJsonObject());
    // An unread patient is shown as nobody, never as one without data, and
    // nothing is written for her until she is read.
    if (!read)
        m_message->showMessage(StoreFailure::notReadText(read.reason()), 3000);
    const QJsonObject info = read.valueOr(QJsonObject());
    // A patient that is not stored reads back with id 0.
    m_loaded = number > 0 && info.value(QLatin1String("id")).toVariant().toInt() == number;
    m_loadedFields = PatientChange::fieldsOf(info);
    showPatientInfo(info);
}

void editpatient::showPatientInfo(const QJsonObject &info)
{
    m_showing = true;
    m_ui->name->setText(jsonText(info, "name"));
    m_ui->deal_date->setText(jsonText(info, "created_at").left(10));
    m_loadedBirthday = jsonText(info, "birthday");
    const QDate birthday = QDate::fromString(m_loadedBirthday, QStringLiteral("yyyy-MM-dd"));
    // A birthday text that is not a valid date leaves the editor's date as it was, while
    // m_loadedBirthday keeps the text for a save.
    if (birthday.isValid())
        m_ui->birth->setDate(birthday);
    // A fresh fill forgets any earlier date edit.
    m_birthdayEdited = false;
    m_ui->phone->setText(jsonText(info, "phone"));
    m_ui->allergy->setText(jsonText(info, "allergic"));
    if (jsonText(info, "gender") == QLatin1String("1"))
        m_ui->man->setChecked(true);
    else
        m_ui->women->setChecked(true);
    m_star = info.value(QLatin1String("star")).toVariant().toInt() == 1;
    m_ui->star->setIcon(PatientButtonDelegate::starIcon(m_star));
    const QString doctor = jsonText(info, "doctor");
    const QString nurse = jsonText(info, "nurse");
    m_ui->doctor->setText(doctor.isEmpty() ? m_patientExtra : doctor);
    m_ui->nurse->setText(nurse.isEmpty() ? m_patientExtra : nurse);
    m_showing = false;
}

bool editpatient::alterPatient(int mode)
{
    if (mode != PatientChange::Star && mode != PatientChange::Save)
        return false;
    PatientChange::Editors editors = patientEditors(*m_ui, m_loadedBirthday, m_birthdayEdited);
    editors.loaded = m_loadedFields;
    // Nothing is written for a patient the last load did not find.
    const PatientChange::Result result =
        m_loaded ? PatientChange::apply(*m_model, idFromText(m_patientId), mode, m_star, editors)
                 : PatientChange::Result(PatientChange::Outcome{});
    const std::optional<PatientChange::Outcome> outcome = result.ifRead();
    if (outcome && outcome->kind == PatientChange::Outcome::Stale) {
        // Another window saved this patient since this one was filled.
        loadPatient(m_patientId);
        m_message->showMessage(tr("患者资料已在别处更改，已重新载入"), 3000);
        return true;
    }
    if (!outcome || outcome->kind != PatientChange::Outcome::Written) {
        m_message->showMessage(StoreFailure::withCause(tr("更新失败"), result.reason()),
                               result ? 2000 : 3000);
        return false;
    }
    m_star = outcome->starred;
    // After a written save, the stored birthday becomes the loaded one, so a later save that
    // leaves the date alone keeps it.
    if (mode == PatientChange::Save) {
        m_loadedBirthday = outcome->birthday;
        m_birthdayEdited = false;
    }
    showSaved();
    // Written and failed changes both answer false; only a stale one answers true.
    return false;
}

void editpatient::showSaved()
{
    m_ui->star->setIcon(PatientButtonDelegate::starIcon(m_star));
    m_ui->save_time->setText(tr("保存成功 ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    m_ui->save_time->show();
    m_message->showMessage(tr("更新成功"), 1000);
}

void editpatient::on_save_clicked()
{
    // The notices keep events flowing; a second press waits for this one.
    if (m_saving)
        return;
    m_saving = true;
    // A stale save stays open on the reloaded record, to be edited again.
    if (alterPatient(1)) {
        m_saving = false;
        return;
    }
    // Any outcome but stale, written or not, passes the typed name on and closes the window.
    emit selectPatientName(m_ui->name->text());
    close();
    m_saving = false;
}

void editpatient::on_doctor_clicked()
{
    m_nameDialog->show();
    m_nameDialog->setNameMode(true);
    connect(m_nameDialog, &doctorname::changeName, this, &editpatient::setDoctorName);
}

void editpatient::on_nurse_clicked()
{
    m_nameDialog->show();
    m_nameDialog->setNameMode(false);
    connect(m_nameDialog, &doctorname::changeName, this, &editpatient::setDoctorName);
}

void editpatient::setDoctorName(QString name, bool isdoctor)
{
    // An empty name keeps the editor's current text.
    if (name.isEmpty())
        return;
    (isdoctor ? m_ui->doctor : m_ui->nurse)->setText(name);
}

void editpatient::closeEvent(QCloseEvent *event)
{
    // Every close emits sPageEnable(true) before it is accepted.
    emit sPageEnable(true);
    event->accept();
}
