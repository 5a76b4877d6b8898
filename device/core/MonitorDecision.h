#pragma once

#include <cstdint>

// What one pass of the device monitor does, decided from the flags read at
// one moment and what the monitor reported before. Pure: the monitor reads
// the flags, calls decide and carries out the step.
namespace MonitorDecision
{

// The active family's flags, read once at the start of a pass.
struct Flags {
    bool xvFamily = false;
    bool closeRequested = false; // a close came since the last pass (taken)
    bool connected = false;
    bool acquiring = false;
    bool imageReady = false;
    bool xvTimeout = false;   // XV: the exposure wait ran out
    bool flatTimeout = false; // flat panel: the wait for the image ran out
    bool exitRequested = false;
    bool exitGraceLeft = false; // an upload may still finish before the exit
};

// What the monitor reported so far; its own, never shared.
struct Memory {
    uint8_t lastConnected = 0;
    bool acquiringSeen = false;
};

enum class Next {
    Now,      // the next pass at once (a report of 0, 1 or 2)
    Pause,    // the regular pause
    ExitPoll, // a short pause: exit waits for an upload in progress
    End,      // the monitor ends
};

struct Step {
    int report = -1;               // change_device_state first (0, 1 or 2); -1 none
    bool keepCloseRequest = false; // the close is reported in a later pass
    bool takeImage = false;        // take the image-ready flag and store what it holds
    bool rearm = false;            // XV: arm the next exposure after the image
    bool takeXvTimeout = false;    // XV: take the time-out flag and arm again
    bool takeFlatTimeout = false;  // flat panel: take the flag, report the time-out
    Next next = Next::Pause;
    Memory memory;
};

Step decide(const Flags &flags, Memory memory);

} // namespace MonitorDecision
