#include "AppShutdown.h"

#include <mutex>

namespace
{

std::mutex &shutdownMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}

bool ran = false;

} // namespace

void AppShutdown::setHandler(std::function<void()> h)
{
    std::lock_guard<std::mutex> lock(shutdownMutex());
    handler() = std::move(h);
}

void AppShutdown::run()
{
    std::function<void()> toRun;
    {
        std::lock_guard<std::mutex> lock(shutdownMutex());
        if (ran || !handler())
            return;
        ran = true;
        toRun = handler();
    }
    // Outside the lock: the handler may end the event loop, which calls run()
    // again on this thread.
    toRun();
}

bool AppShutdown::hasRun()
{
    std::lock_guard<std::mutex> lock(shutdownMutex());
    return ran;
}

void AppShutdown::resetForTests()
{
    std::lock_guard<std::mutex> lock(shutdownMutex());
    handler() = nullptr;
    ran = false;
}
