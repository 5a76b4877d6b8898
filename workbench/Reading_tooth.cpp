// Tooth charts and the single-tooth choice of the main window.
#include "Reading.h"
#include "ui_Reading.h"

#include "message.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QLabel>

QLabel *Reading::tooth_label(int tooth) const
{
    const int toggle = ToothChoice::toggleOfTooth(tooth);
    if (toggle < 0)
        return nullptr;
    return findChild<QLabel *>(QLatin1String(ToothChoice::labels()[toggle].label));
}

void Reading::clear_chose_tooth()
{
    const QVector<int> cleared = tooth_choice.clear();
    for (int tooth : cleared)
        if (QLabel *label = tooth_label(tooth))
            label->setStyleSheet(ToothChoice::normalStyle(tooth));
    if (!cleared.isEmpty())
        withdraw_tooth();
}

void Reading::withdraw_tooth()
{
    // The flat panel fires on any exposure and the coordinator stamps the
    // frame with the tooth it holds: a tooth no longer chosen on the chart
    // must not be burnt into the next image.
    emit update_now_tooth_signal(0);
}

void Reading::send_now_tooth()
{
    const int tooth = tooth_choice.firstChosen();
    if (tooth > 0)
        emit update_now_tooth_signal(tooth);
}

// Whether event presses a label. The window system turns a press that
// follows another at the same spot within the double-click time into a
// double click alone, without a press: that is a second press of the same
// tooth only when the chart took the first; the first may have gone to a
// window that has closed since or come while this window was disabled, and
// then this one is the doctor's press.
bool Reading::is_tooth_press(QObject *watched, QEvent *event) const
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) || !watched->isWidgetType())
        return false;
    const ulong at = static_cast<QMouseEvent *>(event)->timestamp();
    return type == QEvent::MouseButtonPress || watched != last_tooth_press ||
           at - last_tooth_press_ms > ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

// True for every event of a tooth label; presses toggle the tooth, a double
// click only once.
bool Reading::tooth_event(QObject *watched, QEvent *event)
{
    if (!is_tooth_press(watched, event))
        return false;
    const ulong at = static_cast<QMouseEvent *>(event)->timestamp();
    const QString name = watched->objectName();
    int toggle = -1;
    for (int i = 0; i < ToothChoice::kLabelCount && toggle < 0; ++i)
        if (name == QLatin1String(ToothChoice::labels()[i].label))
            toggle = i;
    if (toggle < 0 || watched != tooth_label(ToothChoice::labels()[toggle].tooth))
        return false;
    // A disabled window (a patient window or the new-patient form is open)
    // still passes presses to its event filters: the chart must not take a
    // tooth for whoever is on show while the next patient is being chosen.
    if (!isEnabled())
        return true;
    last_tooth_press = watched;
    last_tooth_press_ms = at;
    // A choice made while a frame uploads is the next exposure's: the
    // coordinator arms it once that frame is filed under its own record.
    if (sensor_held)
        return true;
    // An armed sensor exposes the patient; without a patient the image has
    // nowhere to go.
    if (current_patient_id.isEmpty()) {
        message_dialog->showMessage(tr("请先选择患者！"), 2000);
        return true;
    }

    const ToothChoice::Outcome outcome = tooth_choice.press(toggle, false);
    for (int tooth : outcome.restoredTeeth) {
        if (QLabel *label = tooth_label(tooth)) {
            label->clear();
            label->setStyleSheet(ToothChoice::normalStyle(tooth));
        }
    }
    if (outcome.press == ToothChoice::Press::Chosen) {
        static_cast<QLabel *>(watched)->setStyleSheet(ToothChoice::chosenStyle(outcome.tooth));
        send_now_tooth();
        tooth_chosen.store(true, std::memory_order_release);
    } else if (outcome.press == ToothChoice::Press::Released) {
        tooth_chosen.store(false, std::memory_order_release);
        withdraw_tooth();
    }
    return true;
}

void Reading::on_adult_tooth_clicked()
{
    if (!ToothChoice::chartSwitchClears(ui->stackedWidget->currentIndex(), 0, uploading.load()))
        return;
    ui->stackedWidget->setCurrentIndex(0);
    clear_chose_tooth();
    tooth_chosen.store(false, std::memory_order_release);
}

void Reading::on_children_tooth_clicked()
{
    if (!ToothChoice::chartSwitchClears(ui->stackedWidget->currentIndex(), 1, uploading.load()))
        return;
    ui->stackedWidget->setCurrentIndex(1);
    clear_chose_tooth();
    tooth_chosen.store(false, std::memory_order_release);
}

void Reading::sEndRead()
{
    clear_chose_tooth();
}

void Reading::hold_sensor(bool held)
{
    if (held == sensor_held)
        return;
    sensor_held = held;
    // The coordinator first, so a frame finishing from now on is kept aside.
    emit hold_device_signal(held);
    if (!held)
        return;
    // The hint task withdraws the armed exposure at its next turn.
    clear_chose_tooth();
    tooth_chosen.store(false, std::memory_order_release);
}
