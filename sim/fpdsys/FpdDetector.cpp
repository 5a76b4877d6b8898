/*
 * Simulates a flat-panel detector library. Commands are checked at once and completed later, as
 * events from a worker thread, and exposures produce rendered dental frames. Three pieces of
 * process-wide state are shared by every detector: the fault script, the plugged flag mirrored in
 * a marker file, and the last command id. invoke validates a command and hands its work to
 * complete, which consults the fault script and posts a delayed task. run executes due tasks and
 * applies lines from the fault file; when the detector is ready it takes a queued fire or the
 * trigger file and calls acquire. Results reach the caller's callback as task and image events.
 */
#include "FpdDetector.h"

#include "ExposureTrigger.h"
#include "SimConfig.h"
#include "ToothPhantom.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace
{

// Codes of this library (beside the program's own 6, 9, 18, 19, 20, 22).
enum : int32_t {
    // Codes returned by invoke, getAttr and setAttr, or carried as the code of a failed task's
    // event.
    kTaskFailed = 3,
    kBadId = 4,
    kBadParam = 5,
    kUnsupportedCommand = 7,
    kUnsupportedAttr = 8,
    kNotConnected = 13,
    kReadOnly = 14,
    kBusy = 12,
    kCorrectionMissing = 17,
    kNoDevice = 21,
};

constexpr int32_t kStateIdle = 2;
// Longest the worker sleeps between looks at the fault and trigger files.
constexpr int kPollMs = 50;

// Only the name is lowered, so the suffix must be given in lower case: "Gain.GN" matches ".gn".
bool hasSuffixCaseless(const std::string &name, const char *suffix)
{
    const size_t n = std::strlen(suffix);
    if (name.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - n + i])) != suffix[i])
            return false;
    return true;
}

} // namespace

sim::FaultScript &fpdFaults()
{
    // One script serves every detector of the process, so a fault read by any worker applies to
    // whichever detector issues the next command.
    static sim::FaultScript faults;
    return faults;
}

std::atomic<bool> &fpdPlugged()
{
    // Starts from the marker file, so a library loaded again after an unplug still sees the cable
    // out.
    static std::atomic<bool> plugged{!sim::unpluggedMarked()};
    return plugged;
}

void fpdSetPlugged(bool plugged)
{
    fpdPlugged() = plugged;
    // Writing the marker keeps the state for the next load of the library.
    sim::markUnplugged(!plugged);
}

std::atomic<int32_t> &fpdLastCommand()
{
    static std::atomic<int32_t> last{0};
    return last;
}

bool fpdApplyFault(const std::string &line)
{
    sim::FaultScript &faults = fpdFaults();
    if (!faults.apply(line))
        return false;
    // The bus changes at once; the detectors notice on their next look.
    while (faults.takeUnplug())
        fpdSetPlugged(false);
    while (faults.takeReplug())
        fpdSetPlugged(true);
    return true;
}

FpdDetector::FpdDetector(int32_t id, std::string workDir, FpdEventCallback callback)
    : m_id(id), m_workDir(std::move(workDir)), m_callback(callback)
{
    // Missing keys fall back: Width and Height to 0, PixelPitchUm to 20 (a 0.02 mm pitch), Present
    // to 1; Present=0 makes every connect fail with kNoDevice.
    const auto ini = sim::readKeyValueFile(m_workDir + "/Detector.ini");
    m_width = sim::intValue(ini, "Width", 0);
    m_height = sim::intValue(ini, "Height", 0);
    m_pitchMm = sim::intValue(ini, "PixelPitchUm", 20) / 1000.0;
    // The transfer time is held within 0 to 60000 ms whatever the file says.
    m_transferMs = std::clamp(sim::intValue(ini, "TransferMs", 300), 0, 60000);
    m_present = sim::intValue(ini, "Present", 1) != 0;
    // The thread starts last, once every field it reads has been set from the ini.
    m_thread = std::thread([this] { run(); });
}

FpdDetector::~FpdDetector()
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_stop = true;
        // Dropping pending completions and waking the worker lets run exit at its next check of
        // m_stop; an acquisition under way ends early because sleepFor sees the stop.
        m_tasks.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

int32_t FpdDetector::getAttr(int32_t attr, FpdAttrValue *out) const
{
    // The result is zeroed and typed 0, the type setAttr requires, before the switch, so an
    // unsupported attribute still leaves a defined value.
    std::memset(out, 0, sizeof(*out));
    out->type = 0;
    switch (attr) {
    case Fpd::AttrState:
        // An unplugged detector reads as idle even before the worker notices and resets m_state.
        out->intValue = fpdPlugged() ? m_state.load() : kStateIdle;
        return 0;
    case Fpd::AttrTriggerMode:
        out->intValue = m_triggerMode.load();
        return 0;
    case Fpd::AttrTriggerThreshold:
        out->intValue = m_threshold.load();
        return 0;
    default:
        return kUnsupportedAttr;
    }
}

int32_t FpdDetector::setAttr(int32_t attr, const FpdAttrValue *value)
{
    if (!value)
        return kBadParam;
    // State can only be read; unknown attributes are refused before the value's type is checked.
    if (attr == Fpd::AttrState)
        return kReadOnly;
    if (attr != Fpd::AttrTriggerMode && attr != Fpd::AttrTriggerThreshold)
        return kUnsupportedAttr;
    if (value->type != 0)
        return Fpd::ErrTypeMismatch;
    if (attr == Fpd::AttrTriggerMode) {
        // Only trigger modes 6 and 7 and thresholds 1 to 6 are accepted; a refused value leaves
        // the attribute unchanged.
        if (value->intValue != 6 && value->intValue != 7)
            return kBadParam;
        m_triggerMode = value->intValue;
    } else {
        if (value->intValue < 1 || value->intValue > 6)
            return kBadParam;
        m_threshold = value->intValue;
    }
    return 0;
}

bool FpdDetector::correctionFilePresent(const char *suffix) const
{
    std::error_code ec;
    // A missing folder sets ec and yields no entries, so the check reports false instead of
    // throwing.
    for (const auto &e : std::filesystem::directory_iterator(m_workDir + "/Correct/Default", ec))
        if (hasSuffixCaseless(e.path().filename().string(), suffix))
            return true;
    return false;
}

int32_t FpdDetector::invoke(int32_t command, const FpdCmdParam *params, int32_t count)
{
    // Argument errors return at once without taking a queued fault; during an acquisition every
    // command is refused with kBusy.
    if (count < 0 || (count > 0 && !params))
        return kBadParam;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (m_busy)
            return kBusy;
    }
    switch (command) {
    case Fpd::CmdConnect:
        if (count != 0)
            return kBadParam;
        // The check runs when the completion is due, 150 ms later, so an unplug in between makes
        // the connect fail with kNoDevice.
        return complete(
            command,
            [this] {
                if (!m_present || !fpdPlugged())
                    return int32_t(kNoDevice);
                m_state = Fpd::StateReady;
                return int32_t(0);
            },
            150);
    case Fpd::CmdDisconnect:
        if (count != 0)
            return kBadParam;
        return complete(
            command,
            [this] {
                m_state = kStateIdle;
                return int32_t(0);
            },
            40);
    case Fpd::CmdSetCorrectOption: {
        if (count != 1 || params[0].type != 0)
            return kBadParam;
        const int32_t option = params[0].intValue;
        return complete(
            command,
            [this, option] {
                // Readiness and files are checked at completion time: bit 18 needs a .gn and bit
                // 20 a .dft file in Correct/Default, and the option is stored only when both hold.
                if (m_state != Fpd::StateReady)
                    return int32_t(kNotConnected);
                const bool gainOk = !(option & (1 << 18)) || correctionFilePresent(".gn");
                const bool defectOk = !(option & (1 << 20)) || correctionFilePresent(".dft");
                if (!gainOk || !defectOk)
                    return int32_t(kCorrectionMissing);
                m_correction = option;
                return int32_t(0);
            },
            30);
    }
    case Fpd::CmdWriteParams:
        if (count != 0)
            return kBadParam;
        return complete(
            command, [this] { return m_state == Fpd::StateReady ? int32_t(0) : int32_t(kNotConnected); }, 60);
    default:
        return kUnsupportedCommand;
    }
}

// Returns Pending when an event follows (none ever does for NeverComplete), and for Immediate the
// work's own result with no event. Each call records the command as the last one and takes at most
// one queued fault for it.
int32_t FpdDetector::complete(int32_t command, std::function<int32_t()> work, int delayMs)
{
    fpdLastCommand() = command;
    const sim::PendingCommandFault fault = fpdFaults().takeCommandFault(command);
    switch (fault.kind) {
    case sim::CommandFault::None:
        post([this, command, work] { report(command, work()); }, delayMs);
        break;
    case sim::CommandFault::Fail:
        // A fault without a code reports kTaskFailed (3); "fail-next-command code=9" reports 9.
        post([this, command, code = fault.code] { report(command, code <= 0 ? kTaskFailed : code); },
             delayMs);
        break;
    case sim::CommandFault::NeverComplete:
        break;
    case sim::CommandFault::Late:
        // The fault's delay, 3000 ms unless the line gives one, adds to the command's own: a late
        // connect completes after 3150 ms.
        post([this, command, work] { report(command, work()); }, delayMs + std::max(0, fault.delayMs));
        break;
    case sim::CommandFault::Twice:
        post(
            [this, command, work] {
                // The work runs once and its result is reported twice, so its state change happens
                // only once.
                const int32_t r = work();
                report(command, r);
                report(command, r);
            },
            delayMs);
        break;
    // A connect is reported as WriteParams and any other command as Connect, so the id never
    // matches the one issued.
    case sim::CommandFault::Foreign:
        // The completion names a command nobody waits for.
        post([this, command,
              work] { report(command == Fpd::CmdConnect ? Fpd::CmdWriteParams : Fpd::CmdConnect, work()); },
             delayMs);
        break;
    case sim::CommandFault::Abort:
        // Only the abort event comes, carrying the command id; the work never runs.
        post([this, command] { emitEvent(Fpd::EvtTaskAborted, command, 0, "task aborted"); }, delayMs);
        break;
    case sim::CommandFault::Immediate:
        return work();
    }
    return Fpd::Pending;
}

void FpdDetector::report(int32_t command, int32_t result)
{
    // Success carries 0 as the second parameter, failure its code.
    if (result == 0)
        emitEvent(Fpd::EvtTaskSucceed, command, 0, "task succeeded");
    else
        emitEvent(Fpd::EvtTaskFailed, command, result, "task failed");
}

void FpdDetector::fire(int kind)
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        // Queued fires are taken before the trigger file, one per pass of the worker, and only
        // while the detector is ready.
        m_fires.push_back(kind);
    }
    m_wake.notify_all();
}

void FpdDetector::post(std::function<void()> task, int delayMs)
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        // The worker only looks at the front of the queue, so tasks run in the order posted.
        m_tasks.push_back(
            {std::move(task), std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs)});
    }
    m_wake.notify_all();
}

void FpdDetector::emitEvent(int32_t event, int32_t p1, int32_t p2, const char *message, int32_t len,
                            void *ptr)
{
    // Every event here is emitted on the worker thread without m_mutex held, so the callback may
    // call invoke or fire.
    if (m_callback)
        m_callback(m_id, event, 0, message, p1, p2, len, ptr);
}

void FpdDetector::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (!m_tasks.empty() && m_tasks.front().due <= std::chrono::steady_clock::now()) {
            Task t = std::move(m_tasks.front());
            m_tasks.pop_front();
            // The lock is released while a task runs, so a callback that calls back into invoke or
            // post doesn't deadlock on m_mutex.
            lock.unlock();
            t.run();
            lock.lock();
            continue;
        }
        lock.unlock();
        // The fault file is read and removed on each pass, by whichever detector's worker gets
        // there first.
        for (const std::string &line : sim::takeFaultFile())
            fpdApplyFault(line);
        lock.lock();
        // A detector off the bus is not connected, whatever it was told.
        if (!fpdPlugged() && m_state == Fpd::StateReady)
            m_state = kStateIdle;
        // Exposures only reach a ready detector; the trigger file stays for
        // whoever is ready to take it.
        if (m_state == Fpd::StateReady) {
            // kind 0 delivers a frame, 1 lets the exposure time out, and -1 means there is nothing
            // to do.
            int kind = -1;
            if (!m_fires.empty()) {
                kind = m_fires.front();
                m_fires.pop_front();
            } else {
                lock.unlock();
                const sim::Trigger t = sim::takeTriggerFile();
                lock.lock();
                kind = t == sim::Trigger::None ? -1 : (t == sim::Trigger::Timeout ? 1 : 0);
            }
            if (kind >= 0) {
                // Due completions wait until acquire returns, since the same thread runs both.
                m_busy = true;
                lock.unlock();
                acquire(kind == 0);
                lock.lock();
                m_busy = false;
                continue;
            }
        }
        // The wait ends at the next poll or at the front task's due time, whichever is sooner;
        // fire and post cut it short.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPollMs);
        if (!m_tasks.empty())
            until = std::min(until, m_tasks.front().due);
        m_wake.wait_until(lock, until);
    }
}

bool FpdDetector::sleepFor(int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // True after the full wait, false as soon as m_stop is set; a negative ms is treated as 0.
    return !m_wake.wait_for(lock, std::chrono::milliseconds(std::max(0, ms)), [this] { return m_stop; });
}

void FpdDetector::acquire(bool deliver)
{
    const auto start = std::chrono::steady_clock::now();
    emitEvent(Fpd::EvtProgress, Fpd::ProgressAcquiring, 0, "acquiring");
    if (!deliver) {
        // A timed-out exposure still takes the whole transfer time before its timeout event.
        if (sleepFor(m_transferMs))
            emitEvent(Fpd::EvtWaitImageTimeout, 0, 0, "wait image timeout");
        return;
    }
    std::vector<uint16_t> pixels = renderFrame();
    // The read-out takes its time whatever the rendering cost; a sensor pulled
    // meanwhile delivers nothing.
    const auto left = start + std::chrono::milliseconds(m_transferMs) - std::chrono::steady_clock::now();
    // Rendering time counts towards the transfer: if rendering took longer than m_transferMs, left
    // is negative and no further wait happens.
    if (!sleepFor(int(std::chrono::duration_cast<std::chrono::milliseconds>(left).count())) || !fpdPlugged())
        return;
    FpdFrameInfo info;
    info.width = m_width;
    info.height = m_height;
    info.bitsPerPixel = 16;
    const uint16_t *p = pixels.data();
    // The pixel pointer is copied bytewise into the record's pixels member; the vector is local,
    // so the pointer is good only during the callback.
    std::memcpy(reinterpret_cast<char *>(&info) + offsetof(FpdFrameInfo, pixels), &p, sizeof(p));
    // A short record ends before the pixel pointer.
    const int32_t length =
        fpdFaults().takeShortFrame() ? int32_t(offsetof(FpdFrameInfo, pixels)) : int32_t(sizeof(info));
    emitEvent(Fpd::EvtImageReceived, 0, 0, "image", length, &info);
}

std::vector<uint16_t> FpdDetector::renderFrame()
{
    sim::PhantomParams params;
    params.width = m_width;
    params.height = m_height;
    params.pixelPitchMm = m_pitchMm;
    // The threshold moves the dose by 1500 photons a step around 3: threshold 1 gives 11000, 6
    // gives 18500.
    params.photonsAir = 14000.0 + 1500.0 * (m_threshold - 3);
    // Each frame takes the next seed, so tooth placement and bone pattern differ from frame to
    // frame.
    params.seed = m_frameSeed++;
    std::vector<float> signal = sim::renderSignal(params);
    sim::addNoise(signal, params.seed * 31u + 7u, 6.0);
    // The option is read once, so a change made during rendering shows on the next frame; with bit
    // 20 clear, the dead column is width / 3, column 433 for a width of 1300.
    const int32_t option = m_correction;
    std::vector<uint16_t> out(signal.size());
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            float v = signal[size_t(y) * size_t(m_width) + size_t(x)];
            // Without the gain map the column amplifiers show as stripes.
            if (!(option & (1 << 18)))
                v *= 1.0f + 0.03f * std::sin(float(x) * 0.7f) * std::cos(float(x) * 0.13f);
            v += 180.0f; // dark offset
            // The dark offset is added before clamping to the 16-bit range; addNoise has already
            // clipped negatives to 0.
            out[size_t(y) * size_t(m_width) + size_t(x)] = uint16_t(std::clamp(v, 0.0f, 65535.0f));
        }
    }
    // Without the defect map a dead column stays in the picture.
    if (!(option & (1 << 20)) && m_width > 10)
        for (int y = 0; y < m_height; ++y)
            out[size_t(y) * size_t(m_width) + size_t(m_width / 3)] = 0;
    return out;
}
