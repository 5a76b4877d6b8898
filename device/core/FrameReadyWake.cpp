#include "FrameReadyWake.h"

#include <mutex>

namespace
{
std::mutex &listenerMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::function<void()> &listener()
{
    static std::function<void()> f;
    return f;
}
} // namespace

void FrameReadyWake::setListener(std::function<void()> f)
{
    std::lock_guard<std::mutex> g(listenerMutex());
    listener() = std::move(f);
}

void FrameReadyWake::notify()
{
    std::lock_guard<std::mutex> g(listenerMutex());
    if (listener())
        listener()();
}
