#include "Device_XV.h"

#include "DeviceSettings.h"
#include "FramePlausibility.h"
#include "FrameReadyWake.h"
#include "ImagesHold.h"
#include "PoolTask.h"
#include "XvLibrary.h"
#include "UnrecordedFrame.h"
#include "iRayPipeline.h"

#include <QDebug>
#include <QFile>
#include <QImage>
#include <QThreadPool>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <condition_variable>
#include <mutex>

std::atomic<bool> xv_connected{false};
std::atomic<bool> xv_acquiring{false};
std::atomic<bool> xv_image_ready{false};
std::atomic<bool> xv_timeout{false};
std::atomic<uint64_t> xv_stop_open{0};

namespace
{

constexpr char kSettingsDir[] = "./sdk/Settings";
constexpr char kOriginal[] = "images/ori_sdk.bmp";
constexpr char kResult[] = "images/result.bmp";
constexpr int kRetryPauseMs = 100;

std::atomic<uint64_t> g_generation{0};
// Generation of the running loop; 0 when none runs.
std::atomic<uint64_t> g_running{0};
std::mutex g_stopMutex;
std::condition_variable g_stopWake;

bool stopRequested(uint64_t generation)
{
    return xv_stop_open.load() == generation;
}

// Takes this loop's stop request, leaving a newer one alone.
void clearStop(uint64_t generation)
{
    uint64_t expected = generation;
    xv_stop_open.compare_exchange_strong(expected, 0);
}

// The 100 ms pause of the retry loop, cut short by a close.
void retryPause(uint64_t generation)
{
    std::unique_lock<std::mutex> lock(g_stopMutex);
    g_stopWake.wait_for(lock, std::chrono::milliseconds(kRetryPauseMs),
                        [&] { return stopRequested(generation); });
}

// xvInit succeeded and no xvRelease since. A driver refuses a second
// initialisation and may fail on a release without one, so both go through
// this flag.
std::atomic<bool> g_initialised{false};
// Keeps two open-retry loops (the old one ending on a close, the new one of
// the next open) from initialising at the same time.
std::mutex g_openMutex;

void releaseIfInitialised()
{
    if (g_initialised.exchange(false))
        xvLibrary().release();
}

void openRetryLoop(uint64_t generation)
{
    for (;;) {
        bool stopped = false;
        int r = 0;
        {
            std::lock_guard<std::mutex> g(g_openMutex);
            // Another loop opened the library already: nothing left to do.
            if (!g_initialised.load())
                r = device_xv_init();
            if (stopRequested(generation)) {
                clearStop(generation);
                // The close may have come before this init returned; never
                // leave the library initialised after a close.
                releaseIfInitialised();
                xv_connected = false;
                stopped = true;
            }
        }
        if (stopped)
            break;
        qDebug() << "device_xv_open: init" << r;
        retryPause(generation);
        if (r == 0)
            break;
        if (stopRequested(generation)) {
            clearStop(generation);
            break;
        }
    }
    uint64_t mine = generation;
    g_running.compare_exchange_strong(mine, 0);
}

} // namespace

Device_XV::Device_XV(QObject *parent) : QObject(parent) {}
Device_XV::~Device_XV() = default;

void Device_XV::device_xv_open()
{
    // Open already, or a loop is still working on it: a second loop would
    // only initialise twice.
    const uint64_t running = g_running.load();
    if (g_initialised.load() || (running != 0 && xv_stop_open.load() != running)) {
        qDebug() << "device_xv_open: already open or opening";
        return;
    }
    const uint64_t generation = ++g_generation;
    g_running = generation;
    PoolTask::start(*QThreadPool::globalInstance(), [generation] { openRetryLoop(generation); });
}

bool Device_XV::openLoopRunning()
{
    return g_running.load() != 0;
}

void device_xv_close()
{
    // A frame ready already stays ready: the coordinator still stores it.
    xv_connected = false;
    xv_acquiring = false;
    // Only the loop running now is stopped; a later open is not affected.
    const uint64_t running = g_running.load();
    if (running != 0) {
        {
            std::lock_guard<std::mutex> g(g_stopMutex);
            xv_stop_open = running;
        }
        g_stopWake.notify_all();
    }
    if (g_initialised.load())
        xvLibrary().stopExposure();
    releaseIfInitialised();
}

int device_xv_expose()
{
    xv_acquiring = false;
    xv_image_ready = false;
    return xvLibrary().startExposure();
}

int device_xv_stop_expose()
{
    return xvLibrary().stopExposure();
}

int device_xv_init()
{
    xv_connected = false;
    xv_acquiring = false;
    xv_image_ready = false;
    const XvFunctions &xv = xvLibrary();
    xv.setImageCallback(device_xv_image_callback, nullptr);
    xv.setEventCallback(device_xv_event_callback, nullptr);
    const int r = xv.init(kSettingsDir);
    if (r != 0) {
        qDebug() << "init:" << r;
        return r;
    }
    const char *version = xv.getVersion();
    qDebug() << "version==========" << (version ? version : "");
    const bool ok = xv.setCalibrationMode(Xv::ModeNormal);
    qDebug() << "setCalibrationMode：" << (ok ? 1 : 0);
    if (!ok) {
        xv.release();
        return -1;
    }
    g_initialised = true;
    return 0;
}

int XV_CALL device_xv_event_callback(int eventId)
{
    qDebug() << "eventId" << eventId;
    switch (eventId) {
    case Xv::EvtConnected:
        xv_acquiring = false;
        xv_image_ready = false;
        xv_connected = true;
        break;
    case Xv::EvtDisconnected:
        // Comes after the last frame's callback when the library is closed;
        // that frame stays ready for the coordinator.
        xv_connected = false;
        xv_acquiring = false;
        break;
    case Xv::EvtExposureStarted:
        xv_acquiring = true;
        // The arming's record is fixed at this moment, not at the monitor's
        // next look: a tooth clicked meanwhile is the next exposure's.
        FrameReadyWake::notifyExposureStarted();
        break;
    case Xv::EvtExposureTimeout:
        qDebug() << "timeout";
        xv_timeout = true;
        break;
    default:
        break;
    }
    return 1;
}

QByteArray xv_normalise(const uint32_t *pixels, int width, int height)
{
    if (!pixels || width <= 0 || height <= 0)
        return QByteArray();
    const size_t n = size_t(width) * size_t(height);
    uint32_t max = 0;
    for (size_t i = 0; i < n; ++i)
        max = std::max(max, pixels[i]);
    QByteArray gray(int(n), '\0');
    if (max == 0)
        return gray;
    for (size_t i = 0; i < n; ++i)
        gray[int(i)] = char(uint8_t(double(pixels[i]) * 255.0 / double(max)));
    return gray;
}

namespace
{

// The frame as it came, kept outside the images folder for a technician;
// the coordinator reports it.
void keepHeldFrame(const XvImage *image)
{
    const int width = image ? image->width : 0;
    const int height = image ? image->height : 0;
    const QByteArray gray = xv_normalise(image ? image->pixels : nullptr, width, height);
    if (gray.isEmpty())
        return;
    const QImage frame(reinterpret_cast<const uchar *>(gray.constData()), width, height, width,
                       QImage::Format_Grayscale8);
    UnrecordedFrame::noteKept(
        UnrecordedFrame::keep(frame, QDateTime::currentDateTime(), UnrecordedFrame::LogFirst));
}

// An imported calibration counts as working once a frame through it is a
// picture; until then the import keeps the one before it.
void judgeCalibration(const XvImage *image)
{
    const QString calibration = DeviceSettings::xvCalibrationFile();
    if (!image || !DeviceSettings::calibrationUntried(calibration))
        return;
    const FramePlausibility::Verdict verdict =
        FramePlausibility::judge(image->pixels, image->width, image->height);
    if (verdict == FramePlausibility::Verdict::Plausible)
        DeviceSettings::calibrationWorked(calibration);
    else
        qWarning() << "xv: the imported calibration gave a" << FramePlausibility::name(verdict)
                   << "frame; the file before it stays kept";
}

} // namespace

int XV_CALL device_xv_image_callback(XvImage *image)
{
    judgeCalibration(image);
    if (ImagesHold::on()) {
        keepHeldFrame(image);
        xv_image_ready.store(true, std::memory_order_release);
        xv_acquiring = false;
        FrameReadyWake::notify();
        return 1;
    }
    // The frame replaces whatever the last one left; a frame that cannot be
    // processed leaves no result, and the coordinator stores nothing for it.
    QFile::remove(QString::fromLatin1(kResult));
    const int width = image ? image->width : 0;
    const int height = image ? image->height : 0;
    const QByteArray gray = xv_normalise(image ? image->pixels : nullptr, width, height);
    if (gray.isEmpty()) {
        qWarning() << "xv: frame" << width << "x" << height << "has no pixels";
    } else {
        const cv::Mat mat(height, width, CV_8UC1, const_cast<char *>(gray.constData()));
        // A frame that gives no result is kept under an "unrecorded" name.
        if (!iray_write_bmp(mat, QString::fromLatin1(kOriginal))) {
            qWarning() << "xv: cannot write" << kOriginal;
            UnrecordedFrame::noteKept(
                UnrecordedFrame::keep(QImage(reinterpret_cast<const uchar *>(gray.constData()), width, height,
                                             width, QImage::Format_Grayscale8)));
        } else if (!device_xv_process_image(QString::fromLatin1(kOriginal))) {
            UnrecordedFrame::noteKept(UnrecordedFrame::keepFile(QString::fromLatin1(kOriginal)));
        }
        QFile::remove(QString::fromLatin1(kOriginal));
    }
    qDebug() << "结束";
    xv_image_ready.store(true, std::memory_order_release);
    xv_acquiring = false;
    FrameReadyWake::notify();
    return 1;
}

bool device_xv_process_image(const QString &path)
{
    if (!QFile::exists(path)) {
        qDebug() << "不存在对应原图，无法进行显示调整";
        return false;
    }
    qDebug() << "imageName==============" << path;
    const cv::Mat colour = cv::imread(path.toUtf8().constData(), cv::IMREAD_COLOR);
    if (colour.empty() || colour.type() != CV_8UC3) {
        qWarning() << "xv: cannot read" << path;
        return false;
    }
    qDebug() << "imread succeed";
    cv::Mat gray;
    cv::cvtColor(colour, gray, cv::COLOR_BGR2GRAY);
    cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(0.5, cv::Size(10, 10));
    cv::Mat out;
    clahe->apply(gray, out);
    return iray_write_bmp(out, QString::fromLatin1(kResult));
}
