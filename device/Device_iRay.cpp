#include "Device_iRay.h"

#include "FrameReadyWake.h"
#include "ImagesHold.h"
#include "FpdSysLoader.h"
#include "Localconfig.h"
#include "PoolTask.h"
#include "StoreFailure.h"
#include "iRayPipeline.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QThreadPool>

#include <condition_variable>
#include <cstring>
#include <mutex>

std::atomic<bool> iray_connected{false};
std::atomic<bool> iray_acquiring{false};
std::atomic<bool> iray_timeout{false};
std::atomic<bool> iray_image_ready{false};
std::atomic<bool> iray_wake{false};
std::atomic<bool> iray_sleep_request{true};
std::atomic<bool> iray_asleep{false};
std::atomic<bool> iray_exit{false};
std::atomic<int32_t> iray_frame_width{0};
std::atomic<int32_t> iray_frame_height{0};
std::atomic<FpdSysLoader *> iray_loader{nullptr};
ReadyFrames iray_ready_frames(iray_image_ready);

namespace
{

// How long the exit lets a disconnect in progress finish before it cancels
// every command wait: a healthy sensor answers in tens of milliseconds, and a
// stuck one must not hold the program's exit.
constexpr int kExitDisconnectGraceMs = 400;
// Not a library code: the trigger settings could not be read.
constexpr int32_t kSettingsUnread = -1;
// A close waits for a frame the panel has begun to deliver; an upload this
// long is logged, as it takes a few seconds unless the panel hangs.
constexpr int kUploadLongMs = 10000;
std::mutex g_timingLock;
Device_iRay::Timing g_timing;

Device_iRay::Timing timing()
{
    std::lock_guard<std::mutex> g(g_timingLock);
    return g_timing;
}

// Keeps the callback's use of the adapter and the adapter's deletion apart.
std::mutex g_loaderLock;
// The exit gave up waiting: every command wait, also of an adapter created
// later, ends at once.
std::atomic<bool> g_waitsCancelled{false};
// Lets a close win over a state read that is still in flight.
std::mutex g_connectedLock;
// Wakes the monitor's pauses.
std::mutex g_kickMutex;
std::condition_variable g_kick;
bool g_kicked = false;
// The newest back end's number. The library and the flags above are
// process-wide, so an older back end's monitor ends as if closed and told to
// exit, even when a new back end reset the exit flag before it looked.
std::atomic<uint64_t> g_newestBackEnd{0};
// Held by a monitor for its whole run: the adapter is process-wide, so a new
// monitor (tests build several main windows) starts driving the library only
// after the previous one has released it and returned.
std::mutex g_monitorRun;

void kickMonitor()
{
    {
        std::lock_guard<std::mutex> g(g_kickMutex);
        g_kicked = true;
    }
    g_kick.notify_all();
}

QString errText(FpdSysLoader *loader, int32_t code)
{
    const QString text = loader ? loader->getErrInfo(code) : QString();
    return text.isEmpty() ? QString::number(code) : QStringLiteral("%1 (%2)").arg(text).arg(code);
}

// The frame as the pipeline's first step sees it, made in memory.
QImage heldFrame(const uint16_t *pixels, int width, int height)
{
    const cv::Mat gray = iray_frame_to_gray(pixels, width, height);
    if (gray.empty())
        return QImage();
    return QImage(gray.data, gray.cols, gray.rows, int(gray.step), QImage::Format_Grayscale8).copy();
}

} // namespace

int32_t iray_correction_option(bool hasDefectMap, bool hasGainMap)
{
    return (1 << 17) | (hasGainMap ? (1 << 18) : 0) | (hasDefectMap ? (1 << 20) : 0);
}

int32_t iray_correction_option_for(const QString &workDirFileContent)
{
    const QDir dir(workDirFileContent + QStringLiteral("/Correct/Default"));
    const bool dft =
        !dir.entryList({QStringLiteral("*.dft")}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    const bool gn =
        !dir.entryList({QStringLiteral("*.gn")}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    const char *what = !dft && !gn ? "nothing" : dft && gn ? "all" : gn ? "only gn" : "only dft";
    qDebug() << "correction files:" << what;
    return iray_correction_option(dft, gn);
}

int32_t iray_trigger_mode_code(const QString &mode)
{
    return mode == QLatin1String("AC") ? 7 : 6;
}

int32_t iray_threshold_code(const QString &threshold)
{
    if (threshold == QLatin1String("5uGy"))
        return 1;
    if (threshold == QLatin1String("20uGy"))
        return 2;
    if (threshold == QLatin1String("100uGy"))
        return 4;
    if (threshold == QLatin1String("150uGy"))
        return 5;
    if (threshold == QLatin1String("200uGy"))
        return 6;
    return 3;
}

Device_iRay::Device_iRay(QObject *parent)
    : QObject(parent), m_localconfig(new Localconfig), m_backEnd(++g_newestBackEnd)
{
    // One back end per process; a fresh one starts asleep with no request.
    iray_exit = false;
    g_waitsCancelled = false;
    iray_asleep = false;
    iray_wake = false;
    iray_sleep_request = true;
    // An older monitor still running sees at once that it is superseded; no
    // kick, which would cut the new monitor's first pause short.
    {
        std::lock_guard<std::mutex> g(g_kickMutex);
    }
    g_kick.notify_all();
    PoolTask::start(*QThreadPool::globalInstance(), [this] { device_iRay_monitor(); });
}

Device_iRay::~Device_iRay() = default;

void Device_iRay::setTiming(const Timing &timing)
{
    std::lock_guard<std::mutex> g(g_timingLock);
    g_timing = timing;
}

bool Device_iRay::waitMonitorFinished(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_finishedMutex);
    return m_finishedWake.wait_for(lock, limit, [this] { return m_finished.load(); });
}

void Device_iRay::device_iRay_open()
{
    iray_wake = true;
    kickMonitor();
}

void Device_iRay::device_iRay_close()
{
    {
        std::lock_guard<std::mutex> g(g_connectedLock);
        iray_sleep_request = true;
        iray_wake = false;
        // A closed panel counts as disconnected at once; an upload under
        // way goes on until its frame is in (see uploadHoldsRelease).
        iray_connected = false;
    }
    kickMonitor();
}

void Device_iRay::device_iRay_exit()
{
    iray_exit = true;
    kickMonitor();
    // The close before the exit asked for the disconnect; cancelling at once
    // would cut every disconnect short, even a healthy one.
    if (waitMonitorFinished(std::chrono::milliseconds(kExitDisconnectGraceMs)))
        return;
    {
        // A command waiting for a detector that never answers would hold the
        // exit for its whole time-out.
        std::lock_guard<std::mutex> g(g_loaderLock);
        g_waitsCancelled = true;
        if (FpdSysLoader *loader = iray_loader.load())
            loader->cancelWaits();
    }
    kickMonitor();
}

bool Device_iRay::superseded() const
{
    return g_newestBackEnd.load() != m_backEnd;
}

bool Device_iRay::exitRequested() const
{
    return iray_exit || superseded();
}

bool Device_iRay::sleepRequested() const
{
    return iray_sleep_request || superseded();
}

void Device_iRay::pause(int ms)
{
    std::unique_lock<std::mutex> lock(g_kickMutex);
    // An exit after a close must not sit out a pause.
    g_kick.wait_for(lock, std::chrono::milliseconds(ms),
                    [this] { return g_kicked || (exitRequested() && sleepRequested()); });
    g_kicked = false;
}

bool Device_iRay::uploadHoldsRelease()
{
    // A frame the panel has begun to deliver is the patient's exposure:
    // releasing the library now would drop it without a trace, however long
    // the upload takes (the panel ends one it gave up on with its wait-image
    // time-out). Only the program's exit cuts it short.
    const auto now = std::chrono::steady_clock::now();
    if (!iray_acquiring.load() || exitRequested()) {
        m_uploadHeldSince.reset();
        m_uploadHoldLogged = false;
        return false;
    }
    if (!m_uploadHeldSince) {
        qDebug() << "flat panel: the close waits for the upload in progress";
        m_uploadHeldSince = now;
    }
    if (!m_uploadHoldLogged && now - *m_uploadHeldSince >= std::chrono::milliseconds(kUploadLongMs)) {
        qWarning() << "flat panel: the close still waits for an upload after" << kUploadLongMs << "ms";
        m_uploadHoldLogged = true;
    }
    return true;
}

void Device_iRay::device_iRay_monitor()
{
    std::lock_guard<std::mutex> running(g_monitorRun);
    for (;;) {
        pause(timing().awakePauseMs);
        bool woken = false;
        if (!sleep_until_woken(&woken)) {
            qDebug() << "device_iRay return";
            // Notified under the lock: the waiter may delete this back end
            // as soon as it sees the flag.
            std::lock_guard<std::mutex> g(m_finishedMutex);
            m_finished = true;
            m_finishedWake.notify_all();
            return;
        }
        if (!woken && sleepRequested()) {
            if (!uploadHoldsRelease())
                fall_asleep();
            continue;
        }
        if (panel_ready())
            continue;
        reconnect();
    }
}

bool Device_iRay::sleep_until_woken(bool *woken)
{
    while (iray_asleep) {
        if (exitRequested())
            return false;
        if (iray_wake) {
            iray_asleep = false;
            iray_sleep_request = false;
            *woken = true;
            return true;
        }
        pause(timing().asleepPauseMs);
    }
    return true;
}

void Device_iRay::fall_asleep()
{
    qDebug() << "device_iRay_sleep";
    device_iRay_release();
    {
        std::lock_guard<std::mutex> g(g_connectedLock);
        iray_connected = false;
        iray_acquiring = false;
    }
    iray_asleep = true;
}

bool Device_iRay::panel_ready()
{
    FpdSysLoader *loader = iray_loader.load();
    if (!loader)
        return false;
    char state[512];
    loader->getAttr(Fpd::AttrState, state);
    int32_t value = 0;
    std::memcpy(&value, state, sizeof(value));
    if (value != Fpd::StateReady)
        return false;
    std::lock_guard<std::mutex> g(g_connectedLock);
    if (!sleepRequested())
        iray_connected = true;
    return true;
}

void Device_iRay::reconnect()
{
    // Frames already finished stay queued: they are images the doctor took.
    iray_connected = false;
    iray_acquiring = false;
    device_iRay_release();

    int32_t r = device_iRay_create(this);
    if (r == 0 && !sleepRequested())
        r = device_iRay_connect();
    if (r == 0 && !sleepRequested())
        r = SetParams();
    if (r != 0 || sleepRequested())
        device_iRay_release();
}

int32_t device_iRay_create(Device_iRay *)
{
    auto *loader = new FpdSysLoader;
    iray_loader = loader;
    // An exit that gave up before the adapter existed found nothing to cancel.
    {
        std::lock_guard<std::mutex> g(g_loaderLock);
        if (g_waitsCancelled)
            loader->cancelWaits();
    }
    qDebug() << "Load libray";
    int32_t r = loader->load();
    if (r != 0) {
        qDebug() << "[NO]-" << r;
        return r;
    }
    qDebug() << "[YES]";
    qDebug() << "Create instance";
    const QByteArray workDir = FpdSysLoader::readWorkDirPath().toUtf8();
    r = loader->create(workDir.constData(), device_iRay_event_callback);
    if (r == 0) {
        qDebug() << "[YES]";
        return 0;
    }
    qDebug() << "[NO]-error:" << errText(loader, r);
    return r;
}

int32_t device_iRay_connect()
{
    qDebug() << "Connect device";
    FpdSysLoader *loader = iray_loader.load();
    if (!loader || !loader->isLoaded())
        return Fpd::ErrNotLoaded;
    int32_t r = loader->invokeWithIntParams(Fpd::CmdConnect, {}, timing().connectTimeoutMs);
    if (r != 0) {
        qDebug() << "[NO] - error:" << errText(loader, r);
        return r;
    }
    qDebug() << "[YES]";
    qDebug() << "Set correction";
    int32_t option = iray_correction_option(false, false);
    QFile file(QStringLiteral("./workdir_path.txt"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        option = iray_correction_option_for(QString::fromUtf8(file.readAll())); // the content as it stands
    r = loader->invokeWithIntParams(Fpd::CmdSetCorrectOption, {option}, timing().correctTimeoutMs);
    if (r != 0) {
        qDebug() << "[NO]-error:" << errText(loader, r);
        return r;
    }
    qDebug() << "[YES]";
    return 0;
}

int32_t Device_iRay::SetParams()
{
    qDebug() << "SetParams";
    // Armed on the clinic's trigger settings only: an unread row fails this
    // attempt, and the connect loop tries again.
    const DbRead<QJsonObject> read = m_localconfig->getDeviceConfig();
    const std::optional<QJsonObject> stored = read.ifRead();
    if (!stored) {
        qWarning() << "SetParams: device settings unread:" << StoreFailure::logName(read.reason());
        return kSettingsUnread;
    }
    const QJsonObject &cfg = *stored;
    if (!cfg.isEmpty()) {
        m_triggerModeCode = iray_trigger_mode_code(cfg.value(QStringLiteral("mode")).toString());
        m_thresholdCode = iray_threshold_code(cfg.value(QStringLiteral("threshold")).toString());
        qDebug().noquote() << QStringLiteral("%1    %2").arg(m_triggerModeCode).arg(m_thresholdCode);
    }
    FpdSysLoader *loader = iray_loader.load();
    if (!loader || !loader->isLoaded())
        return Fpd::ErrNotLoaded;
    int32_t r = loader->setAttrInt(Fpd::AttrTriggerMode, m_triggerModeCode);
    if (r != 0) {
        qDebug() << "Set TriggerMode failed:" << errText(loader, r);
        return r;
    }
    r = loader->setAttrInt(Fpd::AttrTriggerThreshold, m_thresholdCode);
    if (r != 0) {
        qDebug() << "Set TriggerThreshold failed:" << errText(loader, r);
        return r;
    }
    r = loader->invokeWithIntParams(Fpd::CmdWriteParams, {}, timing().writeParamsTimeoutMs);
    if (r != 0) {
        qDebug() << "Write params failed:" << errText(loader, r);
        return r;
    }
    qDebug() << "[YES]";
    return 0;
}

void device_iRay_release()
{
    FpdSysLoader *loader = iray_loader.load();
    if (!loader)
        return;
    qDebug() << "destroy1111";
    const int32_t r = loader->invokeWithIntParams(Fpd::CmdDisconnect, {}, timing().disconnectTimeoutMs);
    if (r != 0)
        qDebug() << "disconnect error:" << errText(loader, r);
    qDebug() << "destroy2222";
    loader->destroy();
    qDebug() << "destroy333";
    loader->unload();
    qDebug() << "destroy444";
    {
        std::lock_guard<std::mutex> g(g_loaderLock);
        iray_loader = nullptr;
        delete loader;
    }
    qDebug() << "destroyok";
}

void device_iRay_frame_event(const void *record, int32_t length)
{
    qDebug() << "检测图片";
    // The record must reach the pixel pointer; a shorter one would have us
    // read past what the library handed over.
    if (!record || length < int32_t(sizeof(FpdFrameInfo))) {
        qWarning() << "flat panel: frame record of" << length << "bytes, needs" << sizeof(FpdFrameInfo)
                   << "- exposure failed";
        iray_ready_frames.pushFailed();
        iray_acquiring = false;
        return;
    }
    FpdFrameInfo info;
    std::memcpy(&info, record, sizeof(info));
    const uint16_t *pixels = nullptr;
    std::memcpy(&pixels, reinterpret_cast<const char *>(&info) + offsetof(FpdFrameInfo, pixels),
                sizeof(pixels));
    qDebug().noquote()
        << QStringLiteral("%1  %2  %3  2").arg(info.width).arg(info.height).arg(info.bitsPerPixel);
    iray_frame_height = info.height;
    iray_frame_width = info.width;
    if (ImagesHold::on()) {
        // Not through the pipeline: its work files go into the images folder.
        const QImage frame = heldFrame(pixels, info.width, info.height);
        if (frame.isNull())
            iray_ready_frames.pushFailed();
        else
            iray_ready_frames.push(frame);
        iray_acquiring = false;
        return;
    }
    QImage result;
    if (device_iRay_receive_image(pixels, info.width, info.height))
        result.load(QString::fromLatin1(kIrayResultFile));
    if (result.isNull()) {
        qWarning() << "flat panel: frame" << info.width << "x" << info.height << "gave no result image";
        // The coordinator's look at the missing result file tells why and
        // keeps what the pipeline left.
        iray_image_ready.store(true, std::memory_order_release);
    } else {
        iray_ready_frames.push(result);
    }
    iray_acquiring = false;
}

void device_iRay_event_callback(int32_t detectorId, int32_t eventId, int32_t level, const char *message,
                                int32_t param1, int32_t param2, int32_t ptrLength, void *ptrParam)
{
    {
        std::lock_guard<std::mutex> g(g_loaderLock);
        if (FpdSysLoader *loader = iray_loader.load())
            loader->onSdkEvent(detectorId, eventId, level, message, param1, param2, ptrLength);
    }
    qDebug() << "nEventID:" << eventId;
    switch (eventId) {
    case Fpd::EvtProgress:
        if (param1 == Fpd::ProgressAcquiring) {
            qDebug() << "Acquiring image...";
            // A frame still waiting for the coordinator is not touched.
            iray_acquiring = true;
            // The coordinator notes the tooth and the window the patient of
            // this acquisition now, not at its next look.
            FrameReadyWake::notifyExposureStarted();
        }
        break;
    case Fpd::EvtImageReceived:
        device_iRay_frame_event(ptrParam, ptrLength);
        FrameReadyWake::notify();
        break;
    case Fpd::EvtTaskSucceed:
        qDebug() << "Evt_TaskResult_Succeed";
        break;
    case Fpd::EvtTaskFailed:
        qDebug() << "Evt_TaskResult_Failed";
        break;
    case Fpd::EvtWaitImageTimeout:
        qDebug() << "Evt_WaitImage_Timeout";
        // The next acquisition must show as a new one.
        iray_acquiring = false;
        iray_timeout.store(true, std::memory_order_release);
        break;
    default:
        break;
    }
}
