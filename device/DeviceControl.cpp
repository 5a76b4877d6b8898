#include "DeviceControl.h"

#include "DailyLog.h"
#include "FrameReadyWake.h"
#include "InterruptedRun.h"
#include "Device_XV.h"
#include "Device_iRay.h"
#include "Dialog_Device.h"
#include "Localconfig.h"
#include "Model.h"
#include "PoolTask.h"
#include "AppSettings.h"
#include "CalibrationStatus.h"
#include "ImagesHold.h"
#include "ImageFile.h"
#include "MonitorDecision.h"
#include "ResultStamp.h"
#include "SensorCorrection.h"
#include "SqlStatement.h"
#include "StoreFailure.h"
#include "UnrecordedFrame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonObject>
#include <QThreadPool>

#include <chrono>

namespace
{

constexpr int kPassPauseMs = 200;
constexpr int kExitPollMs = 20;
// How long a close waits for a read-out to end and for the monitor to store
// the frame; a read-out takes under a second and a store milliseconds, unless
// the sensor, the disk or the database hangs.
constexpr int kHandOverWaitMs = 5000;
constexpr char kResultFile[] = "images/result.bmp";
// Long-lived tasks (this monitor, the flat-panel monitor, the hint loop,
// the XV open loop) must never wait for a free pool thread.
constexpr int kMinPoolThreads = 16;

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The stamped frame of a store that got no numbered file, kept under an
// "unrecorded" name; once kept, the next start need not keep the frame again.
QString keepUnnumbered(const QImage &stamped, const QImage &frame)
{
    const QString kept = UnrecordedFrame::keep(stamped);
    if (!kept.isEmpty())
        InterruptedRun::noteFrameStored(frame);
    return kept;
}

// The sensor type's correction of stamped; stamped itself, with *made false,
// when the correction could not be made.
QImage withSensorCorrection(const QImage &stamped, const QString &type, bool *made)
{
    *made = true;
    const SensorCorrection correction = SensorCorrection::forType(type);
    if (correction.isNone())
        return stamped;
    const QImage corrected = correction.apply(stamped);
    *made = !corrected.isNull();
    return *made ? corrected : stamped;
}

bool isXvName(const QString &type)
{
    return type == QLatin1String("XV");
}

// The sensor flags of the family in use, read once for one pass.
MonitorDecision::Flags sensorFlags(bool xv)
{
    MonitorDecision::Flags flags;
    flags.xvFamily = xv;
    flags.connected = (xv ? xv_connected : iray_connected).load(std::memory_order_acquire);
    flags.acquiring = (xv ? xv_acquiring : iray_acquiring).load(std::memory_order_acquire);
    flags.imageReady = (xv ? xv_image_ready : iray_image_ready).load(std::memory_order_acquire);
    flags.xvTimeout = xv_timeout.load(std::memory_order_acquire);
    flags.flatTimeout = iray_timeout.load(std::memory_order_acquire);
    return flags;
}

// A flat panel closed for another type during its upload still delivers.
bool flatFrameLeft()
{
    return iray_acquiring.load(std::memory_order_acquire) ||
           iray_image_ready.load(std::memory_order_acquire) || iray_ready_frames.size() > 0;
}

const char *armingLogText(ExposureCoordinator::Arming verdict)
{
    switch (verdict) {
    case ExposureCoordinator::Arming::FrameInFlight:
        return "it waits for the frame in flight";
    case ExposureCoordinator::Arming::NoPatient:
        return "no patient on show";
    case ExposureCoordinator::Arming::NoTooth:
        return "no tooth chosen for the patient on show";
    case ExposureCoordinator::Arming::Allowed:
        break;
    }
    return "allowed";
}

} // namespace

DeviceControl::DeviceControl(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<Exposure>();
    QThreadPool *pool = QThreadPool::globalInstance();
    if (pool->maxThreadCount() < kMinPoolThreads)
        pool->setMaxThreadCount(kMinPoolThreads);

    m_model = new Model;
    m_localconfig = new Localconfig;
    m_dialogDevice = new Dialog_Device;
    m_deviceXV = new Device_XV;
    // Unread, the type stays unknown until the device is opened.
    if (const std::optional<QJsonObject> stored = m_localconfig->getDeviceConfig().ifRead())
        m_deviceType = stored->value(QStringLiteral("type")).toString();
    qDebug() << "current device type:" << m_deviceType;
    m_deviceIRay = new Device_iRay;
    FrameReadyWake::setListener([this] { kickMonitor(); });
    FrameReadyWake::setExposureStartListener([this] {
        m_exposures.exposureStarted(isXvType());
        kickMonitor();
    });
    PoolTask::start(*pool, [this] { device_state_monitor(); });
}

DeviceControl::~DeviceControl()
{
    // The program never destroys the coordinator; tests do, after which no
    // task may still use it.
    FrameReadyWake::setListener(nullptr);
    FrameReadyWake::setExposureStartListener(nullptr);
    if (!m_exitDone)
        app_exit_slot();
    {
        std::unique_lock<std::mutex> lock(m_monitorMutex);
        m_monitorWake.wait_for(lock, std::chrono::seconds(5), [this] { return m_monitorDone; });
    }
    // A flat-panel monitor stuck in a library call keeps its back end rather
    // than hold the caller for good.
    if (m_deviceIRay->waitMonitorFinished(std::chrono::seconds(5)))
        delete m_deviceIRay;
    delete m_deviceXV;
    delete m_dialogDevice;
    delete m_localconfig;
    delete m_model;
}

bool DeviceControl::isXvType() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return isXvName(m_deviceType);
}

QString DeviceControl::currentType() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_deviceType;
}

bool DeviceControl::monitorFinished()
{
    std::lock_guard<std::mutex> g(m_monitorMutex);
    return m_monitorDone;
}

void DeviceControl::kickMonitor()
{
    {
        std::lock_guard<std::mutex> g(m_monitorMutex);
        m_monitorKicked = true;
    }
    m_monitorWake.notify_all();
}

void DeviceControl::monitorPause(int ms)
{
    std::unique_lock<std::mutex> lock(m_monitorMutex);
    m_monitorWake.wait_for(lock, std::chrono::milliseconds(ms),
                           [this] { return m_monitorKicked || m_exit.load(); });
    m_monitorKicked = false;
}

void DeviceControl::app_exit_slot()
{
    if (m_exitDone.exchange(true))
        return;
    // An upload in progress may finish within the grace time, so its image
    // is stored and announced before the device closes.
    m_exitDeadlineMs = nowMs() + kExitGraceMs;
    m_exit = true;
    kickMonitor();
    {
        std::unique_lock<std::mutex> lock(m_monitorMutex);
        m_monitorWake.wait_for(lock, std::chrono::milliseconds(kExitGraceMs + 500),
                               [this] { return m_monitorDone; });
    }
    close_device_slot();
    m_deviceIRay->device_iRay_exit();
    // Deliver what the monitor announced last (its results row) before the
    // event loop ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void DeviceControl::expose_slot()
{
    // A re-arm queued before the library was closed finds it closed.
    if (!isXvType() || m_exit || m_xvClosed)
        return;
    // The sensor would take a new arming as soon as it handed a frame over:
    // that frame is filed first, then the monitor arms again.
    const bool frameInFlight =
        xv_acquiring.load(std::memory_order_acquire) || xv_image_ready.load(std::memory_order_acquire);
    Exposure e;
    const ExposureCoordinator::Arming verdict = m_exposures.arm(frameInFlight, &e);
    if (verdict != ExposureCoordinator::Arming::Allowed) {
        qDebug() << "xv: no arming:" << armingLogText(verdict);
        emit arming_answered(int(verdict));
        return;
    }
    const int code = device_xv_expose();
    if (code == 0) {
        qDebug() << "xv: armed exposure" << e.sequence << "patient" << e.patientId << "tooth" << e.tooth;
        emit arming_answered(int(verdict));
        return;
    }
    m_exposures.armingRefused();
    // Every refusal with its cause: the daily log is all a clinic's support
    // sees of a sensor that will not arm.
    qWarning() << "xv: arming refused, code" << code << CalibrationStatus::failureText(code);
    if (code == Xv::ErrNoCalibration || code == Xv::ErrLoadCalibration)
        showCalibrationWarning();
    emit device_error_signal();
}

void DeviceControl::showCalibrationWarning()
{
    // expose_slot runs on the GUI thread only (the monitor's re-arm is posted
    // there by name), so the dialog is shown directly.
    m_dialogDevice->showOnTop();
}

void DeviceControl::stop_expose_slot()
{
    if (isXvType())
        device_xv_stop_expose();
}

void DeviceControl::close_device_slot()
{
    const bool xv = isXvType();
    if (xv) {
        // An exposure being read out would die with the library; the patient
        // was irradiated for it. The exit has waited for it already.
        if (!m_exit)
            waitForReadOut();
        m_xvClosed = true;
        // Returns once the library let go, so no frame can come after it.
        device_xv_close();
    } else {
        m_deviceIRay->device_iRay_close();
    }
    m_closeRequested = true;
    kickMonitor();
    if (xv)
        takeFrameBeforeHandOver();
}

void DeviceControl::waitForReadOut()
{
    std::unique_lock<std::mutex> lock(m_monitorMutex);
    // Woken by the frame's wake-up, or at the latest by the monitor's next pass.
    const bool ended = m_monitorWake.wait_for(lock, std::chrono::milliseconds(kHandOverWaitMs), [this] {
        return m_monitorDone || !xv_acquiring.load(std::memory_order_acquire) ||
               xv_image_ready.load(std::memory_order_acquire);
    });
    if (!ended)
        qWarning() << "xv closed during a read-out that did not end";
}

void DeviceControl::takeFrameBeforeHandOver()
{
    // The sensor goes to the calibration next, whose frames are no exposures
    // of a patient; a frame the library handed over already is stored first.
    {
        std::unique_lock<std::mutex> lock(m_monitorMutex);
        const bool taken = m_monitorWake.wait_for(lock, std::chrono::milliseconds(kHandOverWaitMs), [this] {
            return m_monitorDone || !xv_image_ready.load(std::memory_order_acquire);
        });
        if (!taken)
            qWarning() << "xv closed: the finished frame is not stored yet";
    }
    // A store in progress ends before the sensor is handed over.
    std::lock_guard<std::mutex> g(m_storeMutex);
}

void DeviceControl::open_device_slot()
{
    m_xvClosed = false;
    const DbRead<QJsonObject> read = m_localconfig->getDeviceConfig();
    // An unread setting names no sensor: the one in use stays, and without
    // one nothing is opened on a guess.
    if (const std::optional<QJsonObject> stored = read.ifRead()) {
        std::lock_guard<std::mutex> g(m_lock);
        m_deviceType = stored->value(QStringLiteral("type")).toString();
    } else if (currentType().isEmpty()) {
        qWarning() << "device settings unread, no sensor opened:" << StoreFailure::logName(read.reason());
        return;
    }
    const QString type = currentType();
    qDebug() << "current open device type:" << type;
    if (isXvType())
        m_deviceXV->device_xv_open();
    else
        m_deviceIRay->device_iRay_open();
}

void DeviceControl::update_now_tooth_slot(int now_tooth)
{
    m_exposures.chooseTooth(now_tooth);
    qDebug() << "now tooth:" << now_tooth;
}

void DeviceControl::update_now_patient_slot(QString patientId, QString recordId, QString patientName)
{
    m_exposures.showPatient(patientId, recordId, patientName);
}

Exposure DeviceControl::takeExposure(bool xv)
{
    return m_exposures.takeFrame(xv);
}

void DeviceControl::hold_slot(bool held)
{
    m_held.store(held, std::memory_order_release);
    ImagesHold::set(held);
}

void DeviceControl::device_state_monitor()
{
    using MonitorDecision::Next;
    for (;;) {
        // Read once: the flags read and a connection logged belong to one
        // sensor even when the type changes meanwhile.
        const QString type = currentType();
        const bool xv = isXvName(type);
        MonitorDecision::Flags flags = sensorFlags(xv);
        flags.closeRequested = m_closeRequested.exchange(false);
        flags.exitRequested = m_exit;
        flags.exitGraceLeft = nowMs() < m_exitDeadlineMs;
        // The report is noted in the exposures before the window hears of it.
        const MonitorDecision::Step step = m_exposures.pass(flags, xv && flatFrameLeft());

        if (step.keepCloseRequest)
            m_closeRequested = true;
        if (step.report >= 0)
            report_state(step.report, type, xv);
        take_frames(step, xv);
        take_timeouts(step);

        if (step.next == Next::End) {
            qDebug() << "device_state_monitor return";
            break;
        }
        if (step.next == Next::ExitPoll)
            monitorPause(kExitPollMs);
        else if (step.next == Next::Pause)
            monitorPause(kPassPauseMs);
    }
    // Notified under the lock: the destructor may return (and destroy the
    // condition variable) as soon as it sees m_monitorDone.
    std::lock_guard<std::mutex> g(m_monitorMutex);
    m_monitorDone = true;
    m_monitorWake.notify_all();
}

void DeviceControl::report_state(int report, const QString &type, bool xv)
{
    // A clinic's support reads when the sensor came and went; the one that
    // went is the one that came.
    if (report == 1)
        m_connectedType = type;
    if (report == 1 && !xv)
        m_flatType = type;
    if (report <= 1)
        DailyLog::record(QStringLiteral("sensor %1, type %2")
                             .arg(report == 1 ? QStringLiteral("connected") : QStringLiteral("disconnected"),
                                  m_connectedType));
    emit change_device_state(report);
}

void DeviceControl::take_frames(const MonitorDecision::Step &step, bool xv)
{
    std::atomic<bool> &ready = xv ? xv_image_ready : iray_image_ready;
    // Taken before the file is read: a frame finishing meanwhile sets it
    // again and is handled in the next pass.
    std::unique_lock<std::mutex> storing(m_storeMutex);
    if (step.takeImage && ready.exchange(false, std::memory_order_acq_rel)) {
        if (!xv && iray_ready_frames.size() > 0)
            take_ready_frames();
        else
            take_result_frame(xv, step.rearm);
    }
    if (xv && take_flat_frames_left() && !m_xvClosed)
        rearm(); // the arming waited for that frame
    storing.unlock();
    {
        // A close waits for the frame to be taken.
        std::lock_guard<std::mutex> g(m_monitorMutex);
    }
    m_monitorWake.notify_all();
}

void DeviceControl::take_timeouts(const MonitorDecision::Step &step)
{
    if (step.takeXvTimeout && xv_timeout.exchange(false))
        rearm();
    if (step.takeFlatTimeout && iray_timeout.exchange(false, std::memory_order_acq_rel)) {
        m_exposures.flatTimedOut();
        emit expose_failed_signal(ExposeTimedOut);
    }
}

void DeviceControl::take_result_frame(bool xv, bool rearmAfter)
{
    QString kept;
    const int failure = make_result_image(takeExposure(xv), xv, &kept);
    if (failure != StoreFailure::None)
        emit store_failed(failure, kept);
    emit change_device_state(3);
    // A closed library is armed by nobody: it may belong to the calibration by now.
    if (rearmAfter && !m_xvClosed)
        rearm();
}

void DeviceControl::rearm()
{
    // Armed on the GUI thread, after the frame's announcements: the window
    // records whose arming it is at the same moment, so a patient chosen
    // meanwhile is never mixed with the tooth of the one before.
    // By name: a slot object made on the monitor's thread would be a hand-over
    // the thread checker cannot see through Qt's queue.
    QMetaObject::invokeMethod(this, "expose_slot", Qt::QueuedConnection);
}

bool DeviceControl::take_flat_frames_left()
{
    if (iray_timeout.exchange(false, std::memory_order_acq_rel)) {
        m_exposures.flatTimedOut();
        emit expose_failed_signal(ExposeTimedOut);
    }
    if (iray_ready_frames.size() > 0) {
        iray_image_ready.store(false, std::memory_order_release);
        take_ready_frames();
        return true;
    }
    if (!iray_image_ready.exchange(false, std::memory_order_acq_rel))
        return false;
    take_result_frame(false, false);
    return true;
}

void DeviceControl::take_ready_frames()
{
    // Every flat-panel frame that finished since the last look, oldest first.
    QImage frame;
    for (;;) {
        const ReadyFrames::Entry entry = iray_ready_frames.take(frame);
        if (entry == ReadyFrames::Entry::None)
            return;
        const Exposure exposure = takeExposure(false);
        if (entry == ReadyFrames::Entry::Failed) {
            emit change_device_state(3);
            qWarning() << "exposure failed: the frame gave no image";
            emit expose_failed_signal(ExposeNoImage);
            continue;
        }
        QString kept;
        const int failure = store_result_image(frame, exposure, false, &kept);
        if (failure != StoreFailure::None)
            emit store_failed(failure, kept);
        emit change_device_state(3);
    }
}

int DeviceControl::make_result_image(const Exposure &exposure, bool xvFamily, QString *keptFile)
{
    const QString resultFile = QString::fromLatin1(kResultFile);
    // A frame of the largest sensor as a 24-bit BMP, for telling a full disk.
    constexpr qint64 kFrameBytes = 2000LL * 2000 * 3;
    if (m_held.load(std::memory_order_acquire)) {
        // The back end kept the frame outside the images folder; what may be
        // in it is an earlier frame's.
        *keptFile = UnrecordedFrame::takeLastKept();
        qWarning() << "frame arrived while the sensor is held for an import; kept as" << *keptFile;
        return StoreFailure::SensorHeld;
    }
    if (!QFile::exists(resultFile)) {
        // The back end keeps a frame it could not write; otherwise its first
        // work file may still hold it.
        *keptFile = UnrecordedFrame::takeLastKept();
        if (keptFile->isEmpty())
            *keptFile = UnrecordedFrame::keepFile(QStringLiteral("images/ori_sdk.bmp"));
        const StoreFailure::Reason reason =
            StoreFailure::missingResult(QStringLiteral("images"), kFrameBytes);
        qWarning() << "make_result_image: the pipeline left no result frame, reason"
                   << StoreFailure::logName(reason) << "kept as" << *keptFile;
        return reason;
    }
    UnrecordedFrame::takeLastKept();
    // The number's disk sync overlaps reading and stamping the frame. A
    // damaged frame leaves its number unused, never given twice.
    std::future<DbRead<int>> number;
    if (!m_held.load(std::memory_order_acquire))
        number = m_model->allocateResultNumberAhead();
    const ImageFile::ReadResult read = ImageFile::readStrict(resultFile, AppSettings::maxImagePixels());
    if (read.error != ImageFile::ReadError::None) {
        *keptFile = UnrecordedFrame::keepFile(resultFile);
        qWarning() << "make_result_image: damaged result frame, kept as" << *keptFile;
        return StoreFailure::ImageDamaged;
    }
    return store_result_image(read.image, exposure, xvFamily, keptFile, std::move(number));
}

int DeviceControl::store_result_image(const QImage &frame, const Exposure &exposure, bool xvFamily,
                                      QString *keptFile, std::future<DbRead<int>> number)
{
    const int tooth = exposure.tooth;
    const QImage stamped = ResultStamp::stamp(frame, tooth, xvFamily);
    if (m_held.load(std::memory_order_acquire)) {
        // No number and no announcement: both would go into the patient data
        // being replaced.
        *keptFile = UnrecordedFrame::keep(stamped, QDateTime::currentDateTime(), UnrecordedFrame::LogFirst);
        qWarning() << "frame arrived while the sensor is held for an import; kept as" << *keptFile;
        return StoreFailure::SensorHeld;
    }
    const DbRead<int> allocated = number.valid() ? number.get() : m_model->allocateResultNumber();
    const std::optional<int> given = allocated.ifRead();
    if (!given) {
        const StoreFailure::Reason reason = allocated.reason();
        *keptFile = keepUnnumbered(stamped, frame);
        qWarning() << "make_result_image: no image number, reason" << StoreFailure::logName(reason)
                   << "; frame kept as" << *keptFile;
        return reason;
    }
    const int n = *given;
    const QString path = QStringLiteral("images/%1.bmp").arg(n);
    qDebug() << "add imageurl:" << path;
    // The sensor model's correction goes into the one write of the image, so
    // no kill can leave a stored image without it.
    bool corrected = true;
    const QString type = xvFamily || m_flatType.isEmpty() ? currentType() : m_flatType;
    const QImage stored = withSensorCorrection(stamped, type, &corrected);
    if (!ResultStamp::saveBmp(stored, path)) {
        const qint64 bytes = qint64(stamped.width()) * stamped.height() * 3 + 54;
        const StoreFailure::Reason reason = StoreFailure::writeFailure(QStringLiteral("images"), bytes);
        *keptFile = keepUnnumbered(stamped, frame);
        qWarning() << "make_result_image: cannot write" << path << "reason" << StoreFailure::logName(reason)
                   << "frame kept as" << *keptFile;
        return reason;
    }
    // Also without a chosen tooth (a flat panel fires on any exposure): the
    // main window files it under tooth 0, so no numbered file goes unaccounted.
    if (!corrected) {
        // Logged at once: the notice may never be seen.
        qWarning() << "sensor correction could not be made; stored uncorrected:" << path;
        emit result_uncorrected(path);
    }
    emit result_exposure(path, exposure);
    emit add_result(tooth, path);
    // A kill from here on leaves the numbered file, not only the frame. Noted
    // while the main window files it: a kill before the note only makes the
    // next start keep a copy of the frame.
    InterruptedRun::noteFrameStored(frame);
    return StoreFailure::None;
}
