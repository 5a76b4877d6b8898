#pragma once

#include "ReadyFrames.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <optional>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class FpdSysLoader;
class Localconfig;

// Hand-over state of the flat-panel family (see DeviceControl): set by the
// back end's threads, read by the coordinator's monitor.
extern std::atomic<bool> iray_connected;
extern std::atomic<bool> iray_acquiring;
extern std::atomic<bool> iray_image_ready;
// Set by the callback thread when waiting for an image timed out; taken by
// the coordinator's monitor.
extern std::atomic<bool> iray_timeout;
// Requests to the flat-panel monitor.
extern std::atomic<bool> iray_wake;
extern std::atomic<bool> iray_sleep_request;
extern std::atomic<bool> iray_asleep;
extern std::atomic<bool> iray_exit;
extern std::atomic<int32_t> iray_frame_width;
extern std::atomic<int32_t> iray_frame_height;
extern std::atomic<FpdSysLoader *> iray_loader;
// Finished frames in order of arrival; iray_image_ready is set while it holds
// one. The coordinator takes them from here rather than from the result file,
// which the next frame overwrites.
extern ReadyFrames iray_ready_frames;

// Correction option for the connect sequence, from what the correction
// folder holds.
int32_t iray_correction_option(bool hasDefectMap, bool hasGainMap);
// Option for a work folder as named by the work-folder file's whole content.
int32_t iray_correction_option_for(const QString &workDirFileContent);
int32_t iray_trigger_mode_code(const QString &mode);
int32_t iray_threshold_code(const QString &threshold);

// Flat-panel sensors ("K1", "K1.5", "K2"). Keeps the detector connected in
// the background and turns every frame into "images/result.bmp".
//
// Threads: open/close/exit run on the GUI thread; the monitor task on the
// global pool alone talks to the library; the event callback runs on the
// library's thread.
class Device_iRay : public QObject
{
    Q_OBJECT
public:
    explicit Device_iRay(QObject *parent = nullptr);
    ~Device_iRay() override;

    // The monitor's pauses between looks at the detector (and so between
    // reconnection attempts) and the commands' time-outs, in ms. The defaults
    // suit real detectors; tests shorten them to run in seconds.
    struct Timing {
        int awakePauseMs = 1000;
        int asleepPauseMs = 5000;
        int connectTimeoutMs = 10000;
        int correctTimeoutMs = 2000;
        int writeParamsTimeoutMs = 3000;
        int disconnectTimeoutMs = 2000;
    };
    // Applies to every back end from its next pause or command on. Any thread.
    static void setTiming(const Timing &timing);

    void device_iRay_open();
    void device_iRay_close();
    void device_iRay_exit();
    // True once the monitor task has returned (after exit while asleep).
    bool monitorFinished() const { return m_finished; }
    // Waits up to limit for the monitor task to return (after exit); true
    // once it has. Any thread but the monitor's.
    bool waitMonitorFinished(std::chrono::milliseconds limit);

    int32_t SetParams();

private:
    void device_iRay_monitor();
    // The monitor's steps: waits while the panel sleeps (false: the program
    // exits), lets the panel go on a sleep request, looks whether it is
    // ready, and otherwise loads, connects and sets it up anew.
    bool sleep_until_woken(bool *woken);
    void fall_asleep();
    bool panel_ready();
    void reconnect();
    // Waits up to ms; open, close and exit cut it short.
    void pause(int ms);
    // A newer back end exists; this one's monitor must end.
    bool superseded() const;
    bool exitRequested() const;
    bool sleepRequested() const;
    // A close waits while the panel uploads a frame; monitor thread.
    bool uploadHoldsRelease();

    Localconfig *m_localconfig = nullptr;
    int32_t m_triggerModeCode = 6;
    int32_t m_thresholdCode = 3;
    std::atomic<bool> m_finished{false};
    std::mutex m_finishedMutex;
    std::condition_variable m_finishedWake;
    const uint64_t m_backEnd;
    // When the close began to wait for an upload; the monitor's own.
    std::optional<std::chrono::steady_clock::time_point> m_uploadHeldSince;
    bool m_uploadHoldLogged = false;
};

int32_t device_iRay_create(Device_iRay *device);
int32_t device_iRay_connect();
void device_iRay_release();
// Event 1001: checks the frame record, runs the pipeline and queues the result
// (or the failure) for the coordinator.
void device_iRay_frame_event(const void *record, int32_t length);
void device_iRay_event_callback(int32_t detectorId, int32_t eventId, int32_t level, const char *message,
                                int32_t param1, int32_t param2, int32_t ptrLength, void *ptrParam);
