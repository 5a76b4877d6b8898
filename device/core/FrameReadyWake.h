#pragma once

#include <functional>

// Wakes the one waiter for finished detector frames as soon as a frame's
// result is written, rather than at the waiter's next poll, and tells it the
// moment a sensor reports the start of an exposure. The listeners are called
// on the thread that reports; setting a new one (or none) returns only after
// a call in progress has ended. Any thread.
namespace FrameReadyWake
{
void setListener(std::function<void()> listener);
void notify();
void setExposureStartListener(std::function<void()> listener);
void notifyExposureStarted();
} // namespace FrameReadyWake
