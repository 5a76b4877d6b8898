#pragma once

#include "XvDetectorApi.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// State shared with the calibration callbacks; set on the library's thread,
// read by the calibration task.
extern std::atomic<bool> calib_connected;
extern std::atomic<bool> calib_disconnected;
extern std::atomic<bool> calib_started;
extern std::atomic<bool> calib_received;
// Number of the next raw frame to store, 1 to 8; 9 once all are stored.
extern std::atomic<int> calib_frame_index;

// Calibrates the XV sensor: the library in calibration mode, eight flat
// exposures stored as raw frames in "./Calibration/RawFile/", then the
// library's generator writes the calibration files into "./Calibration".
// The normal XV back end must be closed meanwhile; its callbacks are replaced.
//
// Threads: beginExpose, endExpose and waitForEnd on the GUI thread; the run on
// a pool thread, which emits every signal (connect them queued).
class DeviceCalibration : public QObject
{
    Q_OBJECT
public:
    // failRead codes of our own, beside the library's 1 to 20.
    enum Failure { ModeRefused = 97, NoDetector = 98, Disconnected = 99 };

    explicit DeviceCalibration(QObject *parent = nullptr);
    // Cancels a running calibration and waits until it has released the library.
    ~DeviceCalibration() override;

    bool isRunning() const;
    // Returns once no run is active; the library is released by then. Only
    // returns promptly after endExpose or when the run is about to end.
    void waitForEnd();

    // How long the run looks for a detector after waitDevice (10.5 s); tests
    // shorten it.
    static void setDetectorWait(std::chrono::milliseconds wait);

signals:
    void waitDevice();
    void waitData();
    void beginData();
    // index: the stored frame's number plus one, 2 to 9.
    void endData(int index);
    void finishCalib();
    void failRead(int code);

public slots:
    // Starts a run on the global pool; ignored while one is active.
    void beginExpose();
    // Disarms and cancels the run; harmless when none is active.
    void endExpose();

private:
    enum class Wake { Ready, Cancelled, Disconnected, TimedOut, ExposureTimedOut };

    void run();
    // armed: an exposure time-out of the library ends the wait.
    Wake waitFor(const std::atomic<bool> &flag, std::chrono::milliseconds limit, bool armed);
    void endWhileArmed(Wake wake);
    void finished();

    std::atomic<bool> m_cancel{false};
    mutable std::mutex m_runMutex;
    std::condition_variable m_runEnded;
    bool m_running = false;
};

int XV_CALL calibration_event_callback(int eventId);
int XV_CALL calibration_image_callback(XvImage *image);
// Stores the frame as the raw file of calib_frame_index and advances the
// index; false when nothing or not all of it was written.
bool save_raw_frame(const XvImage *image);
