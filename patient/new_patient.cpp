#include "new_patient.h"

#include "DbActionBudget.h"
#include "AppConstants.h"
#include "AskDialog.h"
#include "GenderMark.h"
#include "Localconfig.h"
#include "Model.h"
#include "StoreFailure.h"
#include "PatientRules.h"
#include "StoredTextEntry.h"
#include "message.h"
#include "ui_new_patient.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>

namespace
{

const QDate kNoBirthday(1900, 1, 1);

} // namespace

new_patient::new_patient(QWidget *parent) : QDialog(parent)
{
    m_message = new message;
    m_model = new Model;
    m_askDialog = new AskDialog;
    m_ui = new Ui::new_patient;
    m_ui->setupUi(this);
    StoredTextEntry::guard(this);
    styleGenderChoice(m_ui->man, m_ui->woman);

    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("新建患者"));
    m_ui->birthday->setMaximumDate(QDate::currentDate());
    // The lowest date stands for "not chosen" and shows as a placeholder, so
    // no date is stored that the user did not pick.
    m_ui->birthday->setMinimumDate(kNoBirthday);
    m_ui->birthday->setSpecialValueText(tr("未选择"));

    QCalendarWidget *calendar = m_ui->birthday->calendarWidget();
    calendar->installEventFilter(this);
    {
        Localconfig config;
        // Unread, the calendar keeps its own language: no choice is no "none".
        const std::optional<QString> language =
            config.getLanguage(QString::fromLatin1(kInstallationKey)).ifRead();
        if (const auto calendarLanguage = language ? PatientRules::calendarLanguage(*language) : std::nullopt)
            calendar->setLocale(QLocale(*calendarLanguage, QLocale::AnyCountry));
    }

    connect(m_askDialog, &AskDialog::create, this, &new_patient::docreate);
    connect(m_askDialog, &AskDialog::against, this, &new_patient::donotcreate);

    // A year typed into the calendar shows on its year button at once.
    if (auto *yearEdit = calendar->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"))) {
        connect(yearEdit, &QSpinBox::editingFinished, calendar, [calendar] {
            auto *button = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
            auto *edit = calendar->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
            if (button && edit)
                button->setText(edit->text());
        });
    }
    startBlank();
}

new_patient::~new_patient()
{
    delete m_ui;
    delete m_askDialog;
    delete m_model;
    delete m_message;
}

void new_patient::setDoctorPhone(const QString &phone)
{
    m_doctorPhone = phone;
}

void new_patient::setPhone(const QString &phone)
{
    m_ui->phone->setText(phone);
}

void new_patient::on_commit_clicked(bool)
{
    commitInput();
}

void new_patient::on_name_returnPressed()
{
    commitInput();
}

void new_patient::on_phone_returnPressed()
{
    commitInput();
}

void new_patient::on_allergic_returnPressed()
{
    commitInput();
}

void new_patient::on_cancel_clicked(bool)
{
    close();
}

void new_patient::commitInput()
{
    const DbActionBudget budget;
    if (m_creating)
        return;
    // Gender and birth date are never taken over from anything: the user
    // chooses them for each patient.
    if (!m_ui->man->isChecked() && !m_ui->woman->isChecked()) {
        m_message->showMessage(tr("请选择性别！"), 2000);
        return;
    }
    if (!birthdayChosen()) {
        m_message->showMessage(tr("请选择出生日期！"), 2000);
        return;
    }
    // Same-name patients are allowed, but only after the user agrees.
    const DbRead<bool> read = m_model->patientNameExists(m_ui->name->text());
    const std::optional<bool> sameName = read.ifRead();
    if (!sameName) {
        // Unasked, a second patient of the same name could be made.
        m_message->showMessage(StoreFailure::withCause(tr("新建患者失败"), read.reason()), 3000);
        return;
    }
    if (*sameName) {
        m_askDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
        m_askDialog->setAskInfo(tr("已存在同名患者，是否继续创建？"), true, QStringLiteral("createpatient"));
        return;
    }
    createOnce();
}

void new_patient::docreate()
{
    createOnce();
}

void new_patient::createOnce()
{
    const DbActionBudget budget;
    // The notices of a create run nested event loops: clicks, Return and a
    // prompt's answer arriving meanwhile must not create again.
    if (m_creating)
        return;
    m_creating = true;
    // What was typed stays for another try when the patient was not stored.
    if (createFromFields())
        clearInput();
    m_creating = false;
}

void new_patient::donotcreate()
{
    if (m_creating)
        return;
    clearInput();
}

bool new_patient::createFromFields()
{
    return createPatient(m_ui->name->text(), m_ui->phone->text(), m_ui->allergic->text(),
                         m_ui->birthday->date().toString(QStringLiteral("yyyy-MM-dd")),
                         m_ui->star->isChecked() ? 1u : 0u, m_ui->man->isChecked() ? 1u : 2u,
                         m_ui->doctor->text(), m_ui->nurse->text());
}

bool new_patient::createPatient(const QString &name, const QString &phone, const QString &allergic,
                                const QString &birthday, unsigned star, unsigned gender,
                                const QString &doctor, const QString &nurse)
{
    const DbRead<int> inserted =
        m_model->insertPatient(phone, m_doctorPhone, name, QString::number(gender), birthday, allergic,
                               QString::number(star), doctor, nurse);
    const std::optional<int> insertedId = inserted.ifRead();
    if (!insertedId) {
        m_message->showMessage(StoreFailure::withCause(tr("新建患者失败"), inserted.reason()), 3000);
        return false;
    }
    const int id = *insertedId;
    emit addPatient(QString::number(id));
    const DbRead<int> record =
        m_model->insertRecord(QString::number(id), m_doctorPhone, QString(), QString());
    if (!record) {
        // The patient is stored and listed; only the record is missing.
        m_message->showMessage(tr("成功新建患者"), 1000);
        m_message->showMessage(StoreFailure::withCause(tr("病历创建失败"), record.reason()), 3000);
        return true;
    }
    // Handed over before the notices: their nested loops let the main
    // window take clicks, which must be for the new patient by then.
    emit selectPatientID(QString::number(id), name, QString(),
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")), birthday);
    close();
    m_message->showMessage(tr("成功新建患者"), 1000);
    m_message->showMessage(tr("病历创建成功"), 1000);
    return true;
}

void new_patient::clearInput()
{
    m_ui->name->clear();
    m_ui->phone->clear();
    m_ui->allergic->clear();
    m_ui->doctor->clear();
    m_ui->nurse->clear();
}

void new_patient::startBlank()
{
    clearInput();
    // Exclusive buttons cannot all be unchecked while they stay exclusive.
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(m_ui->man), static_cast<QAbstractButton *>(m_ui->woman)}) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    m_ui->birthday->setDate(kNoBirthday);
    m_ui->label_age->clear();
    m_ui->star->setChecked(false);
}

bool new_patient::birthdayChosen() const
{
    return m_ui->birthday->date() != kNoBirthday;
}

void new_patient::on_birthday_dateChanged(QDate date)
{
    qDebug() << "birthday:" << date;
    if (date == kNoBirthday)
        m_ui->label_age->clear();
    else
        m_ui->label_age->setText(QString::number(PatientRules::ageInYears(date, QDate::currentDate())));
}

void new_patient::on_star_stateChanged(int state)
{
    m_ui->label_13->setPixmap(QPixmap(state != 0 ? QStringLiteral("./images/icon/star_filled.png")
                                                 : QStringLiteral("./images/icon/star_empty.png")));
}

void new_patient::closeEvent(QCloseEvent *event)
{
    emit sPageEnable(true);
    m_closingReported = isVisible();
    event->accept();
}

void new_patient::hideEvent(QHideEvent *event)
{
    // Escape hides the dialog without a close event; the main window must
    // hear of every way the dialog goes away.
    if (!m_closingReported)
        emit sPageEnable(true);
    m_closingReported = false;
    QDialog::hideEvent(event);
}

void new_patient::showEvent(QShowEvent *event)
{
    // Each opening is a new patient; a window restored by the system is not.
    if (!event->spontaneous() && !m_creating)
        startBlank();
    QDialog::showEvent(event);
}

bool new_patient::eventFilter(QObject *watched, QEvent *event)
{
    // The calendar opens on the placeholder's year otherwise, a century back.
    if (watched == m_ui->birthday->calendarWidget() && event->type() == QEvent::Show && !birthdayChosen()) {
        const QDate today = QDate::currentDate();
        m_ui->birthday->calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDialog::eventFilter(watched, event);
}

void new_patient::keyPressEvent(QKeyEvent *event)
{
    // Return in a field already created the patient; the dialog must not
    // press a default button as well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
