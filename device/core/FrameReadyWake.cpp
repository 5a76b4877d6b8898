/*
 * Two process-wide listeners, each a callback behind its own mutex. notify holds that mutex while
 * it calls, so a set from another thread waits for a running call, and a callback that sets its
 * own listener would block on the mutex it already holds.
 */
#include "FrameReadyWake.h"

#include <mutex>

namespace
{
struct Listener {
    std::mutex mutex;
    std::function<void()> call;

    void set(std::function<void()> f)
    {
        std::lock_guard<std::mutex> g(mutex);
        call = std::move(f);
    }
    void notify()
    {
        std::lock_guard<std::mutex> g(mutex);
        if (call)
            call();
    }
};

Listener &frameReady()
{
    // The static is built on first use; C++ makes that initialisation thread-safe.
    static Listener l;
    return l;
}

Listener &exposureStarted()
{
    static Listener l;
    return l;
}
} // namespace

void FrameReadyWake::setListener(std::function<void()> f)
{
    frameReady().set(std::move(f));
}

void FrameReadyWake::notify()
{
    frameReady().notify();
}

void FrameReadyWake::setExposureStartListener(std::function<void()> f)
{
    exposureStarted().set(std::move(f));
}

void FrameReadyWake::notifyExposureStarted()
{
    exposureStarted().notify();
}
