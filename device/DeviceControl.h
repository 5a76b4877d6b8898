#pragma once

#include "ExposureCoordinator.h"
#include "MonitorDecision.h"
#include "MainDatabase.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>

class Device_XV;
class Device_iRay;
class Dialog_Device;
class Localconfig;
class Model;

// Coordinates the configured sensor: opens and closes it, arms exposures and
// turns every finished frame into a stamped, numbered result image.
//
// Lives on the GUI thread and its slots run there; the monitor posts its
// re-arms there too. The signals are emitted on the monitor's pool thread, so
// receivers on the GUI thread get them queued, in order; device_error_signal
// comes from expose_slot, on the GUI thread.
class DeviceControl : public QObject
{
    Q_OBJECT
public:
    explicit DeviceControl(QObject *parent = nullptr);
    ~DeviceControl() override;

    // Cause of expose_failed_signal.
    enum ExposeFailure { ExposeTimedOut = 0, ExposeNoImage = 1 };

signals:
    void connect_device_vx();
    // 0 disconnected, 1 connected, 2 acquiring, 3 image stored.
    void change_device_state(int state);
    // The "XV" sensor refused to arm an exposure.
    void device_error_signal();
    // The answer to an arming of the "XV" sensor (the window's, or a re-arm
    // after a frame or a time-out): an ExposureLedger::Arming, Allowed once
    // the sensor took it. From expose_slot, on the GUI thread.
    void arming_answered(int answer);
    // One finished acquisition: chose_tooth is the chosen FDI number and
    // iamge_url the relative path of the stored image ("images/<n>.bmp").
    // chose_tooth is 0 when no tooth was chosen.
    void add_result(int chose_tooth, QString iamge_url);
    // The exposure the image add_result announces next belongs to: the
    // patient and tooth of its arming (flat panel: of its acquisition's
    // start). Unknown (!known()) when no arming was seen for it.
    void result_exposure(QString iamge_url, Exposure exposure);
    // The image add_result announces next was stored without the sensor
    // model's correction, which could not be made.
    void result_uncorrected(QString iamge_url);
    // A finished acquisition that could not be stored: reason is a
    // StoreFailure::Reason, keptFile the frame kept under an "unrecorded"
    // name (empty when even that failed).
    void store_failed(int reason, QString keptFile);
    // The exposure ended without an image: ExposeTimedOut when the flat panel
    // waited for it in vain, ExposeNoImage when its frame record was too short
    // for its pixels or the pipeline could not process it (then it follows the
    // change_device_state(3) that ends its upload).
    void expose_failed_signal(int cause);

public slots:
    // Ends the monitor (waiting briefly for an image being stored) and
    // closes the device; the program is about to quit.
    void app_exit_slot();
    void expose_slot();
    void stop_expose_slot();
    // For the XV sensor, returns once an exposure it was reading out arrived
    // and was stored (or reported), so the calibration can take the library.
    void close_device_slot();
    void open_device_slot();
    // The tooth the next exposure is stamped and filed under; 0 (or any
    // number that is no tooth) for none.
    void update_now_tooth_slot(int now_tooth);
    // The patient on show, whom the next exposure belongs to; an empty id
    // for nobody.
    void update_now_patient_slot(QString patientId, QString recordId, QString patientName);
    // While held (patient data being replaced) a finished frame is neither
    // numbered nor announced: it is kept under an "unrecorded" name, the
    // log folder first, and reported as StoreFailure::SensorHeld.
    void hold_slot(bool held);

public:
    // How long the program's exit waits for an upload in progress.
    static constexpr int kExitGraceMs = 1000;
    // True once the monitor task has ended.
    bool monitorFinished();
    // True once app_exit_slot has begun. Any thread.
    bool exitRequested() const { return m_exit.load(); }
    // The sensor type in use, as last read from the settings; any thread.
    QString currentType() const;

private:
    void device_state_monitor();
    // The monitor pass's steps: the state to the window (and the daily log),
    // the finished frames, the exposure time-outs.
    void report_state(int report, const QString &type, bool xv);
    void take_frames(const MonitorDecision::Step &step, bool xv);
    void take_timeouts(const MonitorDecision::Step &step);
    // Stamps and stores the frame in "images/result.bmp"; a StoreFailure
    // reason (None when stored), keptFile naming where the frame went instead.
    int make_result_image(const Exposure &exposure, bool xvFamily, QString *keptFile);
    // Stamps, numbers and stores one frame of exposure; a StoreFailure
    // reason. number, when valid, is an allocation already under way.
    int store_result_image(const QImage &frame, const Exposure &exposure, bool xvFamily, QString *keptFile,
                           std::future<DbRead<int>> number = {});
    // Takes and stores the XV frame or the flat panel's result file.
    void take_result_frame(bool xv, bool rearmAfter);
    // The exposure a frame taken now belongs to; it ends with the frame.
    Exposure takeExposure(bool xv);
    // Stores or reports every queued flat-panel frame, oldest first.
    void take_ready_frames();
    // With the XV in use: takes what a flat panel closed during its upload
    // still delivers (a frame, or its time-out); true when it took a frame.
    bool take_flat_frames_left();
    bool isXvType() const;
    // Arms the XV sensor again, from the monitor.
    void rearm();
    // Pauses the monitor for ms; exit and close cut it short.
    void monitorPause(int ms);
    void kickMonitor();
    // Before an XV close: waits until an exposure being read out arrived.
    void waitForReadOut();
    // After an XV close: waits until the monitor stored a frame the library
    // finished before it let go.
    void takeFrameBeforeHandOver();
    void showCalibrationWarning();

    Device_XV *m_deviceXV = nullptr;
    // The type of the sensor last reported connected; the monitor's own.
    QString m_connectedType;
    // The flat panel's of them: its frames' correction, also when the XV
    // took over during an upload. The monitor's own.
    QString m_flatType;
    std::atomic<bool> m_exit{false};
    // Every exposure from its arming to its frame's filing, and the rules
    // of arming and filing.
    ExposureCoordinator m_exposures;
    std::atomic<bool> m_held{false};
    Model *m_model = nullptr;
    Localconfig *m_localconfig = nullptr;
    QString m_deviceType;
    Device_iRay *m_deviceIRay = nullptr;
    Dialog_Device *m_dialogDevice = nullptr;

    // Guards m_deviceType.
    mutable std::mutex m_lock;
    // A close reports the sensor disconnected even when it is back before
    // the monitor looks again.
    std::atomic<bool> m_closeRequested{false};
    // Closed until the next open: the monitor arms no exposure meanwhile.
    std::atomic<bool> m_xvClosed{false};
    // Held by the monitor while it takes and stores a frame.
    std::mutex m_storeMutex;
    std::atomic<bool> m_exitDone{false};
    std::atomic<int64_t> m_exitDeadlineMs{0};
    // Wakes the monitor's pause and tells app_exit_slot that it ended.
    std::mutex m_monitorMutex;
    std::condition_variable m_monitorWake;
    bool m_monitorKicked = false;
    bool m_monitorDone = false;
};
