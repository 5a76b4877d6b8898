#pragma once

#include <functional>

// Wakes the one waiter for finished detector frames as soon as a frame's
// result is written, rather than at the waiter's next poll. The listener is
// called on the thread that finished the frame; setting a new one (or none)
// returns only after a call in progress has ended. Any thread.
namespace FrameReadyWake
{
void setListener(std::function<void()> listener);
void notify();
} // namespace FrameReadyWake
