#pragma once

#include "FaultScript.h"
#include "FpdSysApi.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Library-wide simulation state: whether the sensor is on the bus, and the
// faults asked for. Every detector instance sees the same.
sim::FaultScript &fpdFaults();
std::atomic<bool> &fpdPlugged();
// Puts the cable in or out, for this and any later load of the library.
void fpdSetPlugged(bool plugged);
// Applies one fault line (see FaultScript.h); false when it is not understood.
bool fpdApplyFault(const std::string &line);
// Id of the last command given to any detector, 0 before the first.
std::atomic<int32_t> &fpdLastCommand();

// One simulated flat-panel detector: a worker thread that completes commands
// and delivers exposures through the event callback.
class FpdDetector
{
public:
    FpdDetector(int32_t id, std::string workDir, FpdEventCallback callback);
    ~FpdDetector();

    // False when the work folder holds no detector description.
    bool configured() const { return m_width > 0 && m_height > 0; }

    int32_t getAttr(int32_t attr, FpdAttrValue *out) const;
    int32_t setAttr(int32_t attr, const FpdAttrValue *value);
    int32_t invoke(int32_t command, const FpdCmdParam *params, int32_t count);
    void fire(int kind);

private:
    void run();
    void post(std::function<void()> task, int delayMs);
    void emitEvent(int32_t event, int32_t p1, int32_t p2, const char *message = "", int32_t len = 0,
                   void *ptr = nullptr);
    void acquire(bool deliver);
    // Runs a command's work and reports its completion as the fault script says.
    int32_t complete(int32_t command, std::function<int32_t()> work, int delayMs);
    void report(int32_t command, int32_t result);
    // Sleeps ms unless the detector is destroyed meanwhile; false then.
    bool sleepFor(int ms);
    std::vector<uint16_t> renderFrame();
    bool correctionFilePresent(const char *suffix) const;

    const int32_t m_id;
    const std::string m_workDir;
    const FpdEventCallback m_callback;
    int m_width = 0;
    int m_height = 0;
    double m_pitchMm = 0.02;
    int m_transferMs = 300;
    bool m_present = true;

    std::atomic<int32_t> m_state{2};
    std::atomic<int32_t> m_triggerMode{6};
    std::atomic<int32_t> m_threshold{3};
    std::atomic<int32_t> m_correction{0};
    // Exposures fired and not yet taken, in order (guarded by m_mutex).
    std::deque<int> m_fires;
    uint32_t m_frameSeed = 1;

    struct Task {
        std::function<void()> run;
        std::chrono::steady_clock::time_point due;
    };
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};
