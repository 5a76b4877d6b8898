// The simulated XV detector library: one sensor, one worker thread that
// connects, waits for exposures and delivers frames through the callbacks.

#include "XvDetectorApi.h"
#include "XvSensor.h"

#include "ExposureTrigger.h"
#include "FaultScript.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>

namespace
{

using Clock = std::chrono::steady_clock;

// Misbehaviour a test or a person at the exposure tool asks for; survives
// init and release like a cable that stays unplugged.
struct Faults {
    // Cable state as a test sets it; while it holds, the worker disconnects and will not
    // reconnect, and xvInit does not clear it.
    bool unplugged = false;
    int initCode = 0;  // returned by the next xvInit
    int startCode = 0; // returned by the startIn-th xvStartExposure
    // Countdown for startCode: 2 fails the second xvStartExposure after it is set, 0 leaves every
    // start alone.
    int startIn = 0;
};

// All library state lives in this one object; the fields are read and written under mutex, except
// the callbacks, which are atomics so they can be read with the mutex released.
struct Library {
    std::mutex mutex;
    std::condition_variable wake;
    std::thread worker;
    bool initialised = false;
    bool stop = false;
    bool connected = false;
    // One exposure request: set by xvStartExposure and cleared when the worker delivers a frame or
    // time-out, by xvStopExposure, and on disconnect.
    bool armed = false;
    // True while a frame is being read out; xvStartExposure refuses with ErrReceiving meanwhile.
    bool receiving = false;
    int mode = Xv::ModeNormal;
    // -1 for none, 0 for a frame, 1 for a time-out; set by xvSimFire and taken by the worker only
    // while connected and armed.
    int pendingFire = -1;
    Clock::time_point armedAt;
    // Earliest time the worker may report a connection; moved on by connectMs at worker start, on
    // replug and on fault reset.
    Clock::time_point connectAt;
    // Calls seen, so tests can tell a double initialisation or release.
    int initCalls = 0;
    int releaseCalls = 0;
    int unmatchedReleases = 0;
    // Faults asked for by line (xvSimFault, the fault file).
    sim::FaultScript script;
    XvSensor sensor;
    // Advanced once per delivery, so successive frames get different phantom and noise seeds.
    uint32_t frameSeed = 11;
    std::atomic<XvImageCallback> imageCallback{nullptr};
    std::atomic<XvEventCallback> eventCallback{nullptr};
    // Serialises init and release: the program may call them from two threads.
    std::mutex lifecycle;
    Faults faults;
};

Library &lib()
{
    // Function-local static: built on first use, with initialisation made thread-safe by the
    // language, and shared by every export.
    static Library l;
    return l;
}

void emitEvent(int id)
{
    // Callers release l.mutex before calling this, so the callback may call straight back into the
    // library without deadlocking.
    if (XvEventCallback cb = lib().eventCallback.load())
        cb(id);
}

// Entered from run with lock held on l.mutex and returns with it held again; in between the lock
// is dropped so the callbacks can call into the library.
void deliver(std::unique_lock<std::mutex> &lock, bool frame)
{
    Library &l = lib();
    const bool flat = l.mode == Xv::ModeCalibration;
    const uint32_t seed = l.frameSeed++;
    // Mode, seed and sensor are copied while locked, so the read-out uses values a concurrent
    // xvInit or mode change cannot alter.
    const XvSensor sensor = l.sensor;
    // A time-out has nothing to read out: the detector may be armed again
    // from the event's callback on.
    l.receiving = frame;
    lock.unlock();

    if (!frame) {
        emitEvent(Xv::EvtExposureTimeout);
        lock.lock();
        return;
    }
    const auto start = Clock::now();
    emitEvent(Xv::EvtExposureStarted);
    std::vector<float> gain;
    if (!flat) {
        bool exists = false;
        // A missing or malformed calibration gives an empty gain, and frame then returns raw
        // counts.
        gain = readCalibration(sensor.calibrationFile(), &exists);
    }
    std::vector<uint32_t> pixels = sensor.frame(flat, seed, gain);
    XvImage image{};
    image.width = sensor.width;
    image.height = sensor.height;
    // image points into the local pixels vector, so it is valid only until deliver returns.
    image.pixels = pixels.data();
    lock.lock();
    // A sensor pulled during the read-out delivers nothing.
    l.wake.wait_until(lock, start + std::chrono::milliseconds(sensor.transferMs),
                      [&l] { return l.stop || l.faults.unplugged; });
    // Sampled under the lock: if stop or unplug came during the transfer, the frame is not handed
    // to the callback.
    const bool stillOn = !l.stop && !l.faults.unplugged;
    // The readout is over once the frame is handed over: the callback may arm
    // the next exposure, or another thread may as soon as it has the frame.
    l.receiving = false;
    lock.unlock();
    if (stillOn)
        if (XvImageCallback cb = l.imageCallback.load())
            cb(&image);
    lock.lock();
}

void run()
{
    Library &l = lib();
    std::unique_lock<std::mutex> lock(l.mutex);
    // The first connection is reported no earlier than connectMs after the worker starts.
    l.connectAt = Clock::now() + std::chrono::milliseconds(l.sensor.connectMs);
    while (!l.stop) {
        lock.unlock();
        // Fault-file lines are applied with the lock released, because xvSimFault may take l.mutex
        // through xvSimUnplug or xvSimReplug.
        for (const std::string &line : sim::takeFaultFile())
            xvSimFault(line.c_str());
        lock.lock();
        const auto now = Clock::now();
        // A pulled cable comes before anything else and also drops a pending arming; continue
        // re-checks the state at once without waiting.
        if (l.connected && l.faults.unplugged) {
            l.connected = false;
            l.armed = false;
            lock.unlock();
            emitEvent(Xv::EvtDisconnected);
            lock.lock();
            continue;
        }
        // Connects only when the sensor is present, not unplugged, and connectAt has passed.
        if (!l.connected && l.sensor.present && !l.faults.unplugged && now >= l.connectAt) {
            l.connected = true;
            lock.unlock();
            emitEvent(Xv::EvtConnected);
            lock.lock();
            continue;
        }
        if (l.connected && l.armed) {
            // An exposure fired through xvSimFire comes first; the trigger file is read only when
            // nothing was fired.
            int kind = l.pendingFire;
            l.pendingFire = -1;
            if (kind < 0) {
                lock.unlock();
                const sim::Trigger t = sim::takeTriggerFile();
                lock.lock();
                if (t != sim::Trigger::None)
                    kind = t == sim::Trigger::Timeout ? 1 : 0;
            }
            // The time-out counts from the first arming: with exposureTimeoutMs 60000, an exposure
            // armed at 0 s becomes a time-out delivery on the first pass at or after 60 s.
            if (kind < 0 && now - l.armedAt >= std::chrono::milliseconds(l.sensor.exposureTimeoutMs))
                kind = 1;
            // armed is checked again because the lock was released while the trigger file was
            // read, and xvStopExposure may have disarmed meanwhile; the taken kind then goes
            // unused.
            if (kind >= 0 && l.armed) {
                l.armed = false; // one frame per arming
                deliver(lock, kind == 0);
                continue;
            }
        }
        // Polls at most every 50 ms; notify_all from the controls ends the wait early.
        l.wake.wait_for(lock, std::chrono::milliseconds(50));
    }
    // On stop a disconnect is reported only if a connection had been reported.
    const bool wasConnected = l.connected;
    l.connected = false;
    l.armed = false;
    lock.unlock();
    if (wasConnected)
        emitEvent(Xv::EvtDisconnected);
}

} // namespace

extern "C" {

XV_API int XV_CALL xvInit(const char *settingsDir)
{
    Library &l = lib();
    // A null folder is rejected before lifecycle is taken and is not counted in initCalls.
    if (!settingsDir)
        return Xv::ErrNullParameter;
    std::lock_guard<std::mutex> life(l.lifecycle);
    {
        std::lock_guard<std::mutex> g(l.mutex);
        // Counted before any failure check, so failed and repeated calls count too.
        ++l.initCalls;
        // Like a real driver: its detect thread already runs.
        if (l.initialised)
            return Xv::ErrDetectThread;
        // The injected code is cleared as it is read, so it fails a single init.
        if (const int code = std::exchange(l.faults.initCode, 0))
            return code;
    }
    // The script check and the sensor load run outside l.mutex, while lifecycle still keeps a
    // concurrent init or release out.
    if (l.script.takeInitFailure())
        return Xv::ErrTurnOn;
    XvSensor sensor;
    if (!sensor.load(settingsDir))
        return Xv::ErrNoConfiguration;
    if (!sensor.present)
        return Xv::ErrTurnOn;
    std::lock_guard<std::mutex> g(l.mutex);
    l.sensor = sensor;
    l.initialised = true;
    l.stop = false;
    l.connected = false;
    l.armed = false;
    // Mode, connection and arming are reset on each init; faults.unplugged is kept, so an
    // unplugged sensor stays disconnected.
    l.mode = Xv::ModeNormal;
    l.pendingFire = -1;
    // The worker starts while l.mutex is held and waits for it until this function returns.
    l.worker = std::thread(run);
    return 0;
}

XV_API void XV_CALL xvRelease()
{
    Library &l = lib();
    std::lock_guard<std::mutex> life(l.lifecycle);
    std::thread worker;
    {
        std::lock_guard<std::mutex> g(l.mutex);
        ++l.releaseCalls;
        if (!l.initialised) {
            // A release without a matching init is only counted; tests read the count through
            // xvSimCounts.
            ++l.unmatchedReleases;
            return;
        }
        l.initialised = false;
        l.stop = true;
        // The thread is moved out under the lock so the join below runs with l.mutex free and the
        // worker can leave its loop.
        worker = std::move(l.worker);
    }
    l.wake.notify_all();
    // A release from inside a callback runs on the worker itself, which cannot join itself; it is
    // detached instead and ends once it sees stop.
    if (worker.joinable() && worker.get_id() != std::this_thread::get_id())
        worker.join();
    else if (worker.joinable())
        worker.detach();
}

XV_API const char *XV_CALL xvGetVersion()
{
    return "XVDetector 1.4.2 (simulated)";
}

XV_API bool XV_CALL xvSetCalibrationMode(int mode)
{
    Library &l = lib();
    std::lock_guard<std::mutex> g(l.mutex);
    // Accepted only after init and for the two known modes.
    if (!l.initialised || (mode != Xv::ModeNormal && mode != Xv::ModeCalibration))
        return false;
    l.mode = mode;
    return true;
}

XV_API int XV_CALL xvGenerateCalibration(const char *rawDir, const char *outDir)
{
    return generateCalibration(rawDir, outDir);
}

XV_API int XV_CALL xvStartExposure()
{
    Library &l = lib();
    std::lock_guard<std::mutex> g(l.mutex);
    // startIn counts down on each call: xvSimFailStart(2, code) lets the first call through and
    // returns code from the second, leaving 0 so later calls are unaffected.
    if (l.faults.startIn > 0 && --l.faults.startIn == 0)
        return l.faults.startCode;
    const sim::PendingCommandFault fault = l.script.takeCommandFault(-1);
    // A scripted failure without its own code returns ErrSendExposure.
    if (fault.kind == sim::CommandFault::Fail)
        return fault.code > 0 ? fault.code : Xv::ErrSendExposure;
    if (!l.initialised || !l.connected)
        return Xv::ErrNotConnected;
    if (l.receiving)
        return Xv::ErrReceiving;
    // Normal mode needs a calibration file with exactly width*height gains; calibration mode skips
    // the check so flat frames can be taken without one.
    if (l.mode == Xv::ModeNormal) {
        bool exists = false;
        const std::vector<float> gain = readCalibration(l.sensor.calibrationFile(), &exists);
        if (!exists)
            return Xv::ErrNoCalibration;
        if (gain.size() != size_t(l.sensor.width) * size_t(l.sensor.height))
            return Xv::ErrLoadCalibration;
    }
    // Calling again while armed keeps the first armedAt, so the time-out is not restarted.
    if (!l.armed) {
        l.armed = true;
        l.armedAt = Clock::now();
    }
    return 0;
}

XV_API int XV_CALL xvStopExposure()
{
    Library &l = lib();
    std::lock_guard<std::mutex> g(l.mutex);
    // Only an arming not yet picked up can be cancelled; deliver clears armed before the read-out,
    // so a read-out under way gives ErrNotExposing.
    if (!l.armed)
        return Xv::ErrNotExposing;
    l.armed = false;
    return 0;
}

XV_API void XV_CALL xvSetImageCallback(XvImageCallback callback, void *)
{
    // Stored atomically without the mutex; the context pointer is ignored.
    lib().imageCallback = callback;
}
XV_API void XV_CALL xvSetEventCallback(XvEventCallback callback, void *)
{
    lib().eventCallback = callback;
}

XV_API void XV_CALL xvSimFire(int kind)
{
    Library &l = lib();
    {
        std::lock_guard<std::mutex> g(l.mutex);
        // Any kind other than 1 means a frame; a second fire before the worker takes the first
        // overwrites it.
        l.pendingFire = kind == 1 ? 1 : 0;
    }
    l.wake.notify_all();
}

XV_API int XV_CALL xvSimFault(const char *line)
{
    Library &l = lib();
    // A null line and a line the script does not understand both return ErrNullParameter.
    if (!line || !l.script.apply(line))
        return Xv::ErrNullParameter;
    bool unplug = false, replug = false;
    // Every queued unplug and replug request is drained; when both occur, unplug runs first, so
    // the sensor ends plugged with a fresh connect delay.
    while (l.script.takeUnplug())
        unplug = true;
    while (l.script.takeReplug())
        replug = true;
    if (unplug)
        xvSimUnplug();
    if (replug)
        xvSimReplug();
    l.wake.notify_all();
    return 0;
}

XV_API void XV_CALL xvSimCounts(int *inits, int *releases, int *unmatchedReleases)
{
    Library &l = lib();
    std::lock_guard<std::mutex> g(l.mutex);
    if (inits)
        *inits = l.initCalls;
    if (releases)
        *releases = l.releaseCalls;
    if (unmatchedReleases)
        *unmatchedReleases = l.unmatchedReleases;
}

XV_API int XV_CALL xvSimWriteCalibrationFrames(const char *rawDir)
{
    if (!rawDir)
        return Xv::ErrNullParameter;
    XvSensor sensor;
    {
        Library &l = lib();
        std::lock_guard<std::mutex> g(l.mutex);
        sensor = l.sensor;
    }
    // Without an initialised sensor the description is loaded from ./sdk/Settings; a failed load
    // gives ErrNoConfiguration.
    if (sensor.width <= 0 && !sensor.load("./sdk/Settings"))
        return Xv::ErrNoConfiguration;
    std::error_code ec;
    // Folder errors are not reported here; a folder that cannot be made shows up as a failed
    // write.
    std::filesystem::create_directories(rawDir, ec);
    for (int k = 1; k <= 8; ++k) {
        // Eight flat frames with seeds 1001 to 1008 and no gain, so raw counts, written as
        // raw1.raw to raw8.raw at 4 bytes per pixel, the names and format generateCalibration
        // reads.
        const std::vector<uint32_t> frame = sensor.frame(true, 1000u + uint32_t(k), {});
        std::ofstream out(std::string(rawDir) + "/raw" + std::to_string(k) + ".raw",
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(frame.data()), std::streamsize(frame.size() * 4));
        if (!out)
            return Xv::ErrNoRawFiles;
    }
    return 0;
}

XV_API void XV_CALL xvSimUnplug()
{
    Library &l = lib();
    {
        std::lock_guard<std::mutex> g(l.mutex);
        // The worker sees this on its next pass and reports EvtDisconnected; a read-out in
        // progress drops its frame.
        l.faults.unplugged = true;
    }
    l.wake.notify_all();
}

XV_API void XV_CALL xvSimReplug()
{
    Library &l = lib();
    {
        std::lock_guard<std::mutex> g(l.mutex);
        l.faults.unplugged = false;
        // Reconnection waits connectMs again, counted from now.
        l.connectAt = Clock::now() + std::chrono::milliseconds(l.sensor.connectMs);
    }
    l.wake.notify_all();
}

XV_API void XV_CALL xvSimFailInit(int code)
{
    Library &l = lib();
    std::lock_guard<std::mutex> g(l.mutex);
    // One-shot: the next xvInit returns code and clears it.
    l.faults.initCode = code;
}

XV_API void XV_CALL xvSimFailStart(int nth, int code)
{
    Library &l = lib();
    std::lock_guard<std::mutex> g(l.mutex);
    l.faults.startIn = nth;
    l.faults.startCode = code;
}

XV_API void XV_CALL xvSimResetFaults()
{
    Library &l = lib();
    // The script is cleared outside l.mutex; the fault flags including unplugged, the connect
    // delay and the call counters are reset under it.
    l.script.clear();
    {
        std::lock_guard<std::mutex> g(l.mutex);
        l.faults = Faults{};
        l.connectAt = Clock::now() + std::chrono::milliseconds(l.sensor.connectMs);
        l.initCalls = l.releaseCalls = l.unmatchedReleases = 0;
    }
    l.wake.notify_all();
}

} // extern "C"
