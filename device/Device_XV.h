#pragma once

#include "XvDetectorApi.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

// Hand-over state of the XV family (see DeviceControl).
extern std::atomic<bool> xv_connected;
extern std::atomic<bool> xv_acquiring;
extern std::atomic<bool> xv_image_ready;
extern std::atomic<bool> xv_timeout;
// Generation of the open-retry loop a close asked to stop; 0 for none.
extern std::atomic<uint64_t> xv_stop_open;

// The XV sensor, driven through the XV library (see XvLibrary.h).
//
// Threads: open, close and stop_expose run on the GUI thread; expose on the
// GUI thread or the coordinator's monitor; the open-retry loop on the global
// pool; the callbacks on the library's threads.
class Device_XV : public QObject
{
    Q_OBJECT
public:
    explicit Device_XV(QObject *parent = nullptr);
    ~Device_XV() override;

    // Starts the open-retry loop and returns at once; nothing when the
    // library is open or a loop is opening it.
    void device_xv_open();
    // True while an open-retry loop runs.
    static bool openLoopRunning();
};

void device_xv_close();
int device_xv_expose();
int device_xv_stop_expose();
int device_xv_init();
int XV_CALL device_xv_event_callback(int eventId);
int XV_CALL device_xv_image_callback(XvImage *image);
// Enhances the gray image at path into "images/result.bmp"; false when it
// wrote nothing.
bool device_xv_process_image(const QString &path);
// The frame scaled to 8 bits against its maximum; empty for a frame without
// pixels.
QByteArray xv_normalise(const uint32_t *pixels, int width, int height);
