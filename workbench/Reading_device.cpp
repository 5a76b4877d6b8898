// The main window's device area: state display, simulated upload progress
// and the exposure-hint task.
#include "Reading.h"
#include "ui_Reading.h"

#include "DeviceControl.h"
#include "Localconfig.h"

#include <QDebug>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QThreadPool>

namespace
{
// Pause between two turns of the hint loop; a new hint therefore appears at most about twice a
// second.
constexpr int kHintPauseMs = 500;
// The full bar stays visible this long before it is hidden, unless a newer state has taken over
// the bar by then.
constexpr int kFullBarHoldMs = 1000;
// How long a failed exposure's text stays before the prompts come back.
constexpr int kFailureHoldMs = 3000;
} // namespace

// Passes the new state, with whether a tooth is chosen, to device_status and applies the effect it
// returns.
void Reading::device_state_changed(int state)
{
    apply_device_effect(device_status.onState(state, tooth_chosen.load()));
}

// A negative field means "leave as it is": showBar 1 shows the bar, 0 hides it, and -1 leaves it
// untouched. An empty text likewise keeps the label's current text.
void Reading::apply_device_effect(const DeviceStatus::StateEffect &e)
{
    if (e.ignored)
        return;
    if (e.sensorConnected >= 0)
        sensor_connected.store(e.sensorConnected, std::memory_order_release);
    if (e.barValue >= 0)
        ui->progressBar_device->setValue(e.barValue);
    if (e.showBar >= 0)
        ui->progressBar_device->setVisible(e.showBar == 1);
    if (e.showIcon >= 0)
        ui->label_disconnect_icon->setVisible(e.showIcon == 1);
    if (!e.text.isEmpty())
        ui->label_device->setText(e.text);
    if (e.clearTooth) {
        clear_chose_tooth();
        tooth_chosen.store(false, std::memory_order_release);
    }
    if (e.disarm) {
        exposing.store(false, std::memory_order_release);
        arming_waits.store(false, std::memory_order_release);
    }
    if (e.uploading >= 0)
        uploading.store(e.uploading == 1, std::memory_order_release);
    // The generation is taken after the effect is computed, so the timers below act only while no
    // later state has replaced this one.
    const int generation = device_status.generation();
    // The run's first step comes after a random delay of 0 to 199 ms.
    if (e.startRun)
        QTimer::singleShot(int(QRandomGenerator::global()->bounded(200)), this,
                           [this, generation] { device_progress_step(generation); });
    if (e.holdFull)
        QTimer::singleShot(kFullBarHoldMs, this, [this, generation] {
            // A newer state owns the bar by now.
            if (!device_status.finishHold(generation))
                return;
            ui->progressBar_device->hide();
            uploading.store(false, std::memory_order_release);
        });
}

void Reading::device_expose_failed(int cause)
{
    // Only the timed-out cause is passed on, as a flag; every other cause is treated alike.
    const DeviceStatus::StateEffect e = device_status.onExposeFailed(cause == DeviceControl::ExposeTimedOut);
    ui->progressBar_device->setVisible(e.showBar == 1);
    ui->label_device->setText(e.text);
    uploading.store(false, std::memory_order_release);
    // The hint task arms again for the tooth still chosen.
    exposing.store(false, std::memory_order_release);
    const int generation = device_status.generation();
    // After kFailureHoldMs, device_status decides from the generation whether this failure may
    // release its hold.
    QTimer::singleShot(kFailureHoldMs, this,
                       [this, generation] { device_status.releaseFailure(generation); });
}

// Each step advances the bar by a random 0 to 9 and schedules the next step after 0 to 199 ms, for
// as long as advance reports that another step follows. A stale generation is left to advance to
// judge.
void Reading::device_progress_step(int generation)
{
    const DeviceStatus::Step s =
        device_status.advance(generation, int(QRandomGenerator::global()->bounded(10)));
    if (s.show)
        ui->progressBar_device->setValue(s.value);
    if (s.next)
        QTimer::singleShot(int(QRandomGenerator::global()->bounded(200)), this,
                           [this, generation] { device_progress_step(generation); });
}

void Reading::device_hint_text(int epoch, const QString &text)
{
    // The epoch was read by the hint task before it built the text; text from an outdated turn is
    // dropped.
    if (device_status.acceptsHint(epoch))
        ui->label_device->setText(text);
}

void Reading::device_arming_answered(int answer)
{
    // Only the FrameInFlight answer makes the hint task wait; any other answer clears the wait.
    const bool waits = answer == int(ExposureLedger::Arming::FrameInFlight);
    arming_waits.store(waits, std::memory_order_release);
    device_status.onArmingAnswer();
    // The previous-image text is shown only when a tooth is chosen.
    if (waits && tooth_chosen.load(std::memory_order_acquire))
        ui->label_device->setText(DeviceStatus::previousImageText());
}

// Clears every flag the hint task reads for arming and exposing, so its next turn starts from an
// idle state.
void Reading::device_error_slot()
{
    arming_waits.store(false, std::memory_order_release);
    clear_chose_tooth();
    tooth_chosen.store(false, std::memory_order_release);
    exposing.store(false, std::memory_order_release);
}

void Reading::calib_widget_close()
{
    // The sensor the calibration closed, whatever the settings read now.
    if (device_control->currentType() == QLatin1String("XV"))
        emit open_device_signal();
}

void Reading::device_change_slot()
{
    // The device is closed before it is reopened.
    emit close_device_signal();
    emit open_device_signal();
}

void Reading::device_hint_label()
{
    // The task runs on the global pool until closing is set. It touches no widget: its text
    // reaches the label only through device_hint_signal and device_hint_text.
    hint_task = PoolTask::start(*QThreadPool::globalInstance(), [this] {
        DeviceHintTurn turn;
        for (;;) {
            if (closing.load(std::memory_order_acquire)) {
                qDebug() << "device_hint_label return";
                return;
            }
            // Read the epoch first: a state change after it outdates this turn's text.
            const int epoch = device_status.epoch();
            turn.sensorConnected = sensor_connected.load(std::memory_order_acquire);
            turn.toothChosen = tooth_chosen.load(std::memory_order_acquire);
            turn.uploading = uploading.load(std::memory_order_acquire);
            turn.exposing = exposing.load(std::memory_order_acquire);
            turn.armingWaits = arming_waits.load(std::memory_order_acquire);
            turn.run();
            // The error slot may clear the flag meanwhile; only a real change emits.
            if (turn.emitStop && exposing.exchange(false))
                emit stop_expose_signal();
            // compare_exchange emits expose_signal only on a real false-to-true change, so two
            // turns never start two exposures.
            bool idle = false;
            if (turn.emitExpose && exposing.compare_exchange_strong(idle, true))
                emit expose_signal();
            if (!turn.text.isEmpty())
                emit device_hint_signal(epoch, turn.text);
            hint_pause(kHintPauseMs);
        }
    });
}
