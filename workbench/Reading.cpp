#include "Reading.h"
#include "ui_Reading.h"

#include "AppConstants.h"
#include "AppSettings.h"
#include "AppShutdown.h"
#include "AskDialog.h"
#include "DbActionBudget.h"
#include "StoreFailure.h"
#include "PatientEvents.h"
#include "StoredTextEntry.h"
#include "CalibrationWidget.h"
#include "Color_choosedialog.h"
#include "DeviceControl.h"
#include "ElidedField.h"
#include "FixedLayoutMirror.h"
#include "Distancesetting.h"
#include "Doctor.h"
#include "Hint_Setting.h"
#include "LanguageLocale.h"
#include "Localconfig.h"
#include "Model.h"
#include "PatientRules.h"
#include "Print_view.h"
#include "TextDialog.h"
#include "TextFit.h"
#include "ThumbnailStyle.h"
#include "about.h"
#include "deviceconfig.h"
#include "editpatient.h"
#include "message.h"
#include "new_patient.h"
#include "WindowOpening.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <chrono>

namespace
{

// Two choices side by side where both fit, one under the other where a
// translation is too wide for the panel's fixed width.
class ChoicePair : public QWidget
{
public:
    ChoicePair(QWidget *first, QWidget *second, int spacing, QWidget *parent)
        : QWidget(parent), m_first(first), m_second(second),
          m_box(new QBoxLayout(QBoxLayout::LeftToRight, this))
    {
        m_box->setContentsMargins(0, 0, 0, 0);
        m_box->setSpacing(spacing);
        m_box->addWidget(first);
        m_box->addWidget(second);
        m_box->addStretch();
        // The width comes from the fields above and below, not from the texts.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The panel frames every plain QWidget in it.
        setStyleSheet(QStringLiteral(".QWidget{border:none;}"));
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        const int sideBySide = m_first->sizeHint().width() + m_box->spacing() + m_second->sizeHint().width();
        m_box->setDirection(event->size().width() < sideBySide ? QBoxLayout::TopToBottom
                                                               : QBoxLayout::LeftToRight);
        QWidget::resizeEvent(event);
    }

private:
    QWidget *m_first;
    QWidget *m_second;
    QBoxLayout *m_box;
};

} // namespace

Reading::Reading(QWidget *parent) : QMainWindow(parent), ui(new Ui::Reading)
{
    make_windows();

    // Builds every widget and connects the on_<object>_<signal> slots; no slot
    // runs, since the initial values are set before the connections exist.
    ui->setupUi(this);
    prepare_patient_panel();
    connect_dialogs();
    build_view();
    connect_tool_windows();
    read_stored_choices();
    prepare_birth_field();

    connect(this, &Reading::updatePrintView, print_window, &Print_view::update_patient);
    connect(this, &Reading::edit_template_function_signals, print_window,
            &Print_view::edit_template_newfunction);

    ui->progressBar_device->hide();
    sensor_connected = 0;
    uploading = false;
    tooth_chosen = false;
    exposing = false;

    // Registered before any task starts, so whatever ends the run stops them.
    QPointer<Reading> self(this);
    AppShutdown::setHandler([self] {
        if (self)
            self->shutdown();
    });

    // Queued: the hint task's texts reach the labels on this thread.
    connect(this, &Reading::device_hint_signal, this, &Reading::device_hint_text, Qt::QueuedConnection);
    device_hint_label();

    start_device();
    connect(device_config_window, &deviceconfig::device_change_signal, this, &Reading::device_change_slot);
    init_hint_menu();
    connect(hint_window, &Hint_Setting::update_hint_text_signal, this, &Reading::update_hint_Menu);
}

// The windows and helpers this one opens; they live as long as it does.
void Reading::make_windows()
{
    ask_dialog = new AskDialog;
    message_dialog = new message;
    doctor_window = new Doctor;
    model = new Model;
    new_patient_dialog = new new_patient;
    edit_patient_window = new editpatient;
    device_config_window = new deviceconfig;
    localconfig = new Localconfig;
    distance_window = new Distancesetting;
    calibration_window = new CalibrationWidget;
    print_window = new Print_view;
    hint_window = new Hint_Setting;
    const QList<QWidget *> ownWindows{print_window, doctor_window, device_config_window, hint_window,
                                      calibration_window};
    for (QWidget *window : ownWindows)
        WindowOpening::closeOnEscape(window);
    thumbnail_style = new ThumbnailStyle;
    thumbnail_style->setParent(this);
    history.setBudget(AppSettings::historyBudget(ImageHistory::machineMemory()));
}

void Reading::prepare_patient_panel()
{
    for (QLineEdit *field : {ui->patient_name, ui->patient_allergy, ui->patient_doctor, ui->patient_nurse})
        ElidedField::install(field);
    StoredTextEntry::guard(this);
    for (QLabel *label : {ui->patient_id, ui->patient_first_date}) {
        label->setTextFormat(Qt::PlainText);
        FixedLayoutMirror::anchorText(label);
    }
    designed_minimum = minimumSize();
}

void Reading::connect_dialogs()
{
    connect(ask_dialog, &AskDialog::do_reading_this, this, &Reading::dele_photo_fuction);
    // However a patient was changed or deleted, and by which window.
    connect(&PatientEvents::instance(), &PatientEvents::patientChanged, this,
            &Reading::patient_changed_elsewhere);
    connect(&PatientEvents::instance(), &PatientEvents::patientDeleted, this,
            [this](qint64 id) { sPatientDeleted(int(id)); });

    color_dialog = new Color_choosedialog(this);
    connect(color_dialog, &Color_choosedialog::setChoose, this, &Reading::setChoose);
    text_dialog = new TextDialog(this);
    connect(text_dialog, &TextDialog::setHint, this, &Reading::setHint);
    color_dialog->hide();
    text_dialog->hide();
}

// The picture area, its first cell and the tooth chart.
void Reading::build_view()
{
    setWindowTitle(tr("Velquin"));
    setMouseTracking(true);

    ui->picture->hide();
    fit_patient_panel();
    build_first_cell();
    ui->stackedWidget->installEventFilter(this);
    ui->widget_show->installEventFilter(this);
    ui->widget_hide_H->hide();
    ui->widget_hide_V->hide();

    for (const ToothLabel &tooth : ToothChoice::labels())
        if (QLabel *label = tooth_label(tooth.tooth))
            label->installEventFilter(this);

    on_adult_tooth_clicked();
    // The FDI chart is read facing the patient (their right on the left) in
    // every language, also when the interface runs right to left.
    ui->stackedWidget->setLayoutDirection(Qt::LeftToRight);
}

void Reading::connect_tool_windows()
{
    connect(doctor_window, &Doctor::alterDoctor, this, &Reading::alterClinic);
    connect(this, &Reading::setvalue, distance_window, &Distancesetting::getvalue);
    connect(distance_window, &Distancesetting::changevalue, this, &Reading::distancechange);
    emit setvalue(last_distance_mm);

    connect(this, &Reading::close_calb_device, calibration_window, &CalibrationWidget::closeslot);
    connect(calibration_window, &CalibrationWidget::close_widget_signal, this, &Reading::calib_widget_close);
}

void Reading::prepare_birth_field()
{
    // Nobody's birthday is the editor's minimum, shown blank rather than as
    // a date in 1752.
    ui->patient_birth->setSpecialValueText(QStringLiteral(" "));
    if (QCalendarWidget *calendar = ui->patient_birth->calendarWidget()) {
        if (auto *year = calendar->findChild<QSpinBox *>("qt_calendar_yearedit"))
            connect(year, &QSpinBox::editingFinished, this, [this] { sync_calendar_year(); });
    }
}

// The sensor's coordinator, connected both ways, then asked to open the sensor.
void Reading::start_device()
{
    device_control = new DeviceControl;
    connect(device_control, &DeviceControl::change_device_state, this, &Reading::device_state_changed);
    connect(this, &Reading::close_exe_signal, device_control, &DeviceControl::app_exit_slot);
    connect(this, &Reading::expose_signal, device_control, &DeviceControl::expose_slot);
    connect(device_control, &DeviceControl::device_error_signal, this, &Reading::device_error_slot);
    connect(device_control, &DeviceControl::arming_answered, this, &Reading::device_arming_answered);
    connect(this, &Reading::stop_expose_signal, device_control, &DeviceControl::stop_expose_slot);
    connect(this, &Reading::update_now_tooth_signal, device_control, &DeviceControl::update_now_tooth_slot);
    connect(this, &Reading::update_now_patient_signal, device_control,
            &DeviceControl::update_now_patient_slot);
    connect(device_control, &DeviceControl::result_exposure, this, &Reading::sResult_exposure);
    connect(device_control, &DeviceControl::add_result, this, &Reading::sAdd_result);
    connect(device_control, &DeviceControl::result_uncorrected, this, &Reading::sResult_uncorrected);
    connect(this, &Reading::hold_device_signal, device_control, &DeviceControl::hold_slot);
    connect(device_control, &DeviceControl::store_failed, this, &Reading::sStore_failed);
    connect(device_control, &DeviceControl::expose_failed_signal, this, &Reading::device_expose_failed);
    connect(this, &Reading::open_device_signal, device_control, &DeviceControl::open_device_slot);
    connect(this, &Reading::close_device_signal, device_control, &DeviceControl::close_device_slot);
    emit open_device_signal();
}

Reading::~Reading()
{
    // A main window that goes away must not leave a task reading its members
    // or a detector running.
    stop_tasks();
    delete ui;
}

void Reading::build_first_cell()
{
    auto *cell = new QWidget(ui->widget_show);
    cell->setGeometry(QRect(QPoint(0, 0), ui->widget_show->size()));
    cell->show();
    cell->installEventFilter(this);
    cell->setMouseTracking(true);
    cell_widgets[0] = cell;

    auto *label = new QLabel(cell);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::OpenHandCursor);
    label->setMouseTracking(true);
    label->setGeometry(-10, -10, 0, 0);
    cell_labels[0] = label;
}

void Reading::read_stored_choices()
{
    // A choice that could not be read is no choice: this run draws in the
    // built-in colour and keeps Qt's calendar, nothing is stored over the
    // clinic's values, and the user hears why. One wait for all of them.
    const DbActionBudget budget;
    DbResult unread;
    for (const char *key : {"drawCircle", "drawRect", "drawText", "drawArc", "line", "distance", "Implant"}) {
        const DbRead<QString> color = localconfig->getColor(key);
        tool_colors[key] = QColor(color.valueOr(QStringLiteral("#ff0000")));
        if (!color)
            unread = color.result;
    }
    const DbRead<QString> language = localconfig->getLanguage(kInstallationKey);
    if (const std::optional<QString> stored = language.ifRead()) {
        current_language = *stored;
        set_calendar_language(current_language);
    } else {
        unread = language.result;
    }
    if (!unread) {
        const StoreFailure::Reason reason = unread.reason();
        QTimer::singleShot(0, this, [this, reason] {
            message_dialog->showMessage(StoreFailure::notReadText(reason), 3000);
        });
    }
}

void Reading::set_calendar_language(const QString &language)
{
    if (const auto calendar = PatientRules::calendarLanguage(language))
        ui->patient_birth->calendarWidget()->setLocale(QLocale(*calendar, QLocale::AnyCountry));
    // The birth date itself reads in that language too: its month named, in
    // the language's order.
    if (const auto locale = LanguageLocale::forCode(language)) {
        ui->patient_birth->setLocale(*locale);
        ui->patient_birth->setDisplayFormat(LanguageLocale::dateFormat(*locale));
    }
    if (language == "Russian") {
        const QFont font("Arial", 8, QFont::Bold);
        for (QWidget *w :
             {static_cast<QWidget *>(ui->output_photo), static_cast<QWidget *>(ui->input_photo),
              static_cast<QWidget *>(ui->manager), static_cast<QWidget *>(ui->new_patient),
              static_cast<QWidget *>(ui->pushButton), static_cast<QWidget *>(ui->pushButton_save_patient)})
            w->setFont(font);
    }
}

// The calendar's year button keeps the old year after the year is typed;
// copy the typed text so the header shows it.
void Reading::sync_calendar_year()
{
    QCalendarWidget *calendar = ui->patient_birth->calendarWidget();
    auto *button = calendar->findChild<QToolButton *>("qt_calendar_yearbutton");
    auto *year = calendar->findChild<QSpinBox *>("qt_calendar_yearedit");
    if (button && year)
        button->setText(year->text());
}

// ---- opening secondary windows ----

void Reading::sEnablePage(bool enable)
{
    setEnabled(enable);
}

void Reading::sMycenter()
{
    doctor_window->loadClinicInfo(current_doctor_phone);
    centre_on_window(doctor_window);
    show_in_front(doctor_window);
}

void Reading::sDevice()
{
    if (!calibration_window->isHidden()) {
        message_dialog->showMessage(tr("请先关闭校准窗口！"), 3000);
        return;
    }
    if (!device_config_window->isHidden()) {
        message_dialog->showMessage(tr("窗口已存在！"), 3000);
        return;
    }
    device_config_window->load_device_config();
    centre_on_window(device_config_window);
    show_in_front(device_config_window);
}

void Reading::sDeviceCalib()
{
    if (!device_config_window->isHidden()) {
        message_dialog->showMessage(tr("请先关闭设备窗口！"), 3000);
        return;
    }
    if (!calibration_window->isHidden()) {
        message_dialog->showMessage(tr("窗口已存在！"), 3000);
        return;
    }
    // The XV sensor cannot be calibrated while it is open; the window's close
    // reopens it. The sensor in use decides, not a setting read anew.
    if (device_control->currentType() == QLatin1String("XV"))
        emit close_device_signal();
    centre_on_window(calibration_window);
    show_in_front(calibration_window);
}

void Reading::on_clinic_information_triggered()
{
    sMycenter();
}

void Reading::on_device_set_triggered()
{
    sDevice();
}

void Reading::on_device_calibration_triggered()
{
    sDeviceCalib();
}

void Reading::on_about_triggered()
{
    about_window = new about;
    WindowOpening::openOver(about_window, this);
    connect(about_window, &about::sPageEnable, this, &Reading::sEnablePage);
    setDisabled(true);
}

void Reading::alterResultByHttpFinish(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    if (reason == "OK") {
        message_dialog->showMessage(tr("保存成功"), 1000);
        return;
    }
    const QString msg = QJsonDocument::fromJson(body).object().value("msg").toString();
    message_dialog->showMessage(msg, 2000);
}

// ---- shutdown ----

bool Reading::hint_pause(int ms)
{
    std::unique_lock<std::mutex> lock(hint_mutex);
    return !hint_wake.wait_for(lock, std::chrono::milliseconds(ms),
                               [this] { return closing.load(std::memory_order_acquire); });
}

void Reading::stop_tasks()
{
    if (tasks_stopped)
        return;
    tasks_stopped = true;
    {
        std::lock_guard<std::mutex> lock(hint_mutex);
        closing.store(true, std::memory_order_release);
    }
    hint_wake.notify_all();
    // The task only hands texts over queued, so waiting here cannot deadlock;
    // afterwards no expose request can reach the closed detector.
    hint_task.wait();

    if (calibration_window && !calibration_window->isHidden())
        emit close_calb_device();
    emit closedevice();
    emit close_exe_signal();
}

void Reading::shutdown()
{
    stop_tasks();
    QCoreApplication::quit();
}

void Reading::closeEvent(QCloseEvent *event)
{
    AppShutdown::run();
    // Another window may hold the registration (tests build several).
    if (!tasks_stopped)
        shutdown();
    event->accept();
}

void Reading::fit_patient_panel()
{
    // The captions wrap at spaces, and their column is never narrower than the
    // longest word of any of them, so no translation is clipped mid-word.
    QLabel *const captions[] = {ui->label_35, ui->label_36, ui->label_37, ui->label_39,
                                ui->label_40, ui->label_41, ui->label_42, ui->label_43};
    int column = 0;
    for (QLabel *caption : captions)
        column = std::max(column, TextFit::widestWord(caption->text(), caption->font()));
    for (QLabel *caption : captions)
        caption->setMinimumWidth(column);
    // The buttons above share the row by what their texts need.
    for (QPushButton *button : {ui->manager, ui->new_patient, ui->pushButton, ui->pushButton_save_patient})
        button->setMinimumWidth(button->sizeHint().width());
    QGridLayout *grid = ui->gridLayout_9;
    int row = 0, col = 0, rows = 0, cols = 0;
    grid->getItemPosition(grid->indexOf(ui->radioButton_man), &row, &col, &rows, &cols);
    grid->removeWidget(ui->radioButton_man);
    grid->removeWidget(ui->radioButton_woman);
    // Both at the row's top: a tall row or stacked choices would otherwise
    // centre the caption below the first choice.
    grid->addWidget(
        new ChoicePair(ui->radioButton_man, ui->radioButton_woman, grid->horizontalSpacing(), ui->widget_3),
        row, col, 1, 2, Qt::AlignTop);
    grid->setAlignment(ui->label_37, Qt::AlignTop);
    ui->label_37->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    ui->label_37->setMinimumHeight(ui->radioButton_man->sizeHint().height());
}
