#include "DeviceCalibration.h"

#include "DeviceSettings.h"
#include "Device_XV.h"
#include "FileWrite.h"
#include "PoolTask.h"
#include "XvLibrary.h"
#include "iRayPipeline.h"

#include <QDebug>
#include <QDir>
#include <QThreadPool>
#include <QtEndian>

#include <opencv2/core.hpp>

#include <limits>
#include <vector>

std::atomic<bool> calib_connected{false};
std::atomic<bool> calib_disconnected{false};
std::atomic<bool> calib_started{false};
std::atomic<bool> calib_received{false};
std::atomic<int> calib_frame_index{1};

namespace
{

constexpr char kSettingsDir[] = "./sdk/Settings";
constexpr char kRawDir[] = "./Calibration/RawFile";
constexpr char kOutDir[] = "./Calibration";
constexpr char kPreview[] = "images/1ori_sdk.bmp";
constexpr int kFrames = 8;
// The library's code for raw frames it cannot use.
constexpr int kNoRawFiles = 19;
// A wake-up now and then, in case the library calls back after a wait looked.
constexpr std::chrono::milliseconds kPoll{500};

std::atomic<long long> g_detectorWaitMs{10500};
// A raw frame of this run could not be written.
std::atomic<bool> g_writeFailed{false};
// The library gave up waiting for the exposure and disarmed; the run must arm
// again, or it would wait for a frame that can no longer come.
std::atomic<bool> g_exposureTimedOut{false};

// Wakes the run's waits; callbacks and endExpose notify after setting a flag.
std::mutex g_wakeMutex;
std::condition_variable g_wake;

void wakeRun()
{
    {
        std::lock_guard<std::mutex> g(g_wakeMutex);
    }
    g_wake.notify_all();
}

} // namespace

DeviceCalibration::DeviceCalibration(QObject *parent) : QObject(parent) {}

DeviceCalibration::~DeviceCalibration()
{
    if (isRunning()) {
        endExpose();
        waitForEnd();
    }
}

bool DeviceCalibration::isRunning() const
{
    std::lock_guard<std::mutex> g(m_runMutex);
    return m_running;
}

void DeviceCalibration::waitForEnd()
{
    std::unique_lock<std::mutex> lock(m_runMutex);
    m_runEnded.wait(lock, [this] { return !m_running; });
}

void DeviceCalibration::setDetectorWait(std::chrono::milliseconds wait)
{
    g_detectorWaitMs = wait.count();
}

void DeviceCalibration::beginExpose()
{
    {
        std::lock_guard<std::mutex> g(m_runMutex);
        if (m_running) {
            qWarning() << "calibration already running";
            return;
        }
        m_running = true;
    }
    // Cleared here, not in the run, so an end pressed right after this is kept.
    m_cancel = false;
    PoolTask::start(*QThreadPool::globalInstance(), [this] {
        run();
        finished();
    });
}

void DeviceCalibration::endExpose()
{
    qDebug() << "stop expose calib:" << xvLibrary().stopExposure();
    m_cancel = true;
    wakeRun();
}

void DeviceCalibration::finished()
{
    // Notified under the lock: the destructor may destroy the condition
    // variable as soon as it sees the run ended.
    std::lock_guard<std::mutex> g(m_runMutex);
    m_running = false;
    m_runEnded.notify_all();
}

DeviceCalibration::Wake DeviceCalibration::waitFor(const std::atomic<bool> &flag,
                                                   std::chrono::milliseconds limit, bool armed)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    std::unique_lock<std::mutex> lock(g_wakeMutex);
    for (;;) {
        if (m_cancel)
            return Wake::Cancelled;
        if (calib_disconnected)
            return Wake::Disconnected;
        if (flag)
            return Wake::Ready;
        if (armed && g_exposureTimedOut)
            return Wake::ExposureTimedOut;
        const auto now = Clock::now();
        if (limit.count() > 0 && now >= deadline)
            return Wake::TimedOut;
        auto until = now + kPoll;
        if (limit.count() > 0 && deadline < until)
            until = deadline;
        g_wake.wait_until(lock, until);
    }
}

void DeviceCalibration::endWhileArmed(Wake wake)
{
    const XvFunctions &xv = xvLibrary();
    if (wake == Wake::Cancelled) {
        xv.stopExposure();
        qDebug() << "release device";
        calib_connected = false;
    } else {
        qDebug() << "device disconnect";
        xv.stopExposure();
        emit failRead(Disconnected);
    }
    xv.release();
}

void DeviceCalibration::run()
{
    calib_disconnected = false;
    calib_received = false;
    calib_started = false;
    calib_connected = false;
    g_writeFailed = false;

    const XvFunctions &xv = xvLibrary();
    xv.setImageCallback(calibration_image_callback, nullptr);
    xv.setEventCallback(calibration_event_callback, nullptr);
    const int r = xv.init(kSettingsDir);
    if (r != 0) {
        qDebug() << "calibration init:" << r;
        emit failRead(r);
        return;
    }
    if (!xv.setCalibrationMode(Xv::ModeCalibration)) {
        qDebug() << "calibration setCalibrationMode：" << 0;
        emit failRead(ModeRefused);
        xv.release();
        return;
    }
    emit waitDevice();

    switch (waitFor(calib_connected, std::chrono::milliseconds(g_detectorWaitMs.load()), false)) {
    case Wake::Ready:
    case Wake::ExposureTimedOut: // only while armed
        break;
    case Wake::Cancelled:
        qDebug() << "release device";
        calib_connected = false;
        xv.release();
        return;
    case Wake::Disconnected:
        qDebug() << "device disconnect";
        emit failRead(Disconnected);
        xv.release();
        return;
    case Wake::TimedOut:
        qDebug() << "wait connected: no detector";
        emit failRead(NoDetector);
        xv.release();
        return;
    }

    calib_frame_index = 1;
    while (calib_frame_index <= kFrames) {
        calib_started = false;
        calib_received = false;
        g_exposureTimedOut = false;
        const int c = xv.startExposure();
        if (c != 0) {
            qDebug() << "Calib expose:" << c;
            emit failRead(c);
            xv.release();
            return;
        }
        emit waitData();
        Wake wake = waitFor(calib_started, std::chrono::milliseconds(0), true);
        if (wake == Wake::ExposureTimedOut) {
            // As in daily use: a shot that never came is no fault of the run.
            qWarning() << "calibration: no exposure for frame" << calib_frame_index.load()
                       << "in time; armed again";
            continue;
        }
        if (wake != Wake::Ready)
            return endWhileArmed(wake);
        emit beginData();
        wake = waitFor(calib_received, std::chrono::milliseconds(0), false);
        if (wake != Wake::Ready)
            return endWhileArmed(wake);
        // Generation from a missing or short frame would fail later or,
        // worse, use the previous run's file.
        if (g_writeFailed) {
            qWarning() << "calibration: raw frame" << calib_frame_index - 1 << "not stored";
            emit failRead(kNoRawFiles);
            xv.release();
            return;
        }
        emit endData(calib_frame_index);
        qDebug() << "存图一次";
    }

    const int c = xv.generateCalibration(kRawDir, kOutDir);
    if (c != 0) {
        qDebug() << "generate file:" << c;
        emit failRead(c);
        xv.release();
        return;
    }
    xv.release();
    // The sensor's own run made this file: an import after it keeps it.
    DeviceSettings::calibrationWorked(DeviceSettings::xvCalibrationFile());
    emit finishCalib();
}

int XV_CALL calibration_event_callback(int eventId)
{
    qDebug() << "Calibration eventId " << eventId;
    switch (eventId) {
    case Xv::EvtConnected:
        calib_connected = true;
        calib_disconnected = false;
        break;
    case Xv::EvtDisconnected:
        calib_disconnected = true;
        calib_connected = false;
        break;
    case Xv::EvtExposureStarted:
        calib_started = true;
        break;
    case Xv::EvtExposureTimeout:
        g_exposureTimedOut = true;
        break;
    default:
        return 1;
    }
    wakeRun();
    return 1;
}

bool save_raw_frame(const XvImage *image)
{
    const int index = calib_frame_index;
    if (index < 1 || index > kFrames)
        return true;
    bool ok = false;
    if (image && image->pixels && image->width > 0 && image->height > 0 && QDir().mkpath(kRawDir)) {
        const qint64 count = qint64(image->width) * image->height;
        const QString path = QStringLiteral("%1/raw%2.raw").arg(QLatin1String(kRawDir)).arg(index);
        // Held in memory whole, so that the file is checked before it replaces the last run's.
        QByteArray bytes;
        if (count <= std::numeric_limits<int>::max() / 4) {
            bytes.resize(int(count * 4));
            qToLittleEndian<uint32_t>(image->pixels, count, bytes.data());
        }
        const FileWrite::Result written =
            bytes.isEmpty() ? FileWrite::Result{FileWrite::Failure::CannotWrite, "frame too large"}
                            : FileWrite::replaceWhole(path, bytes);
        if (!written.ok())
            qWarning() << "calibration: raw frame" << path << written.text();
        ok = written.ok();
    }
    if (!ok)
        qWarning() << "calibration: cannot write raw frame" << index;
    // The frame counts either way; the run fails on the lost file.
    calib_frame_index = index + 1;
    return ok;
}

int XV_CALL calibration_image_callback(XvImage *image)
{
    qDebug() << "receive img";
    if (!save_raw_frame(image))
        g_writeFailed = true;
    const int width = image ? image->width : 0;
    const int height = image ? image->height : 0;
    const QByteArray gray = xv_normalise(image ? image->pixels : nullptr, width, height);
    if (!gray.isEmpty()) {
        const cv::Mat mat(height, width, CV_8UC1, const_cast<char *>(gray.constData()));
        if (!iray_write_bmp(mat, QString::fromLatin1(kPreview)))
            qWarning() << "calibration: cannot write" << kPreview;
    }
    calib_received = true;
    wakeRun();
    return 1;
}
