#include "MonitorDecision.h"

namespace MonitorDecision
{

Step decide(const Flags &f, Memory memory)
{
    Step step;
    const uint8_t connected = f.connected ? 1 : 0;
    const bool leaving = (f.closeRequested || !connected) && memory.lastConnected;
    if (leaving && f.imageReady) {
        // A frame the sensor finished is taken before it is reported gone:
        // its exposure stays whole, and the report ends no arming under it.
        step.takeImage = true;
        step.keepCloseRequest = f.closeRequested;
        step.next = Next::Now;
        step.memory = memory;
        return step;
    }
    // A close reports the sensor lost even when it is back before this look.
    if (f.closeRequested && memory.lastConnected) {
        memory.lastConnected = 0;
        step.report = 0;
        step.next = Next::Now;
        step.memory = memory;
        return step;
    }
    if (connected != memory.lastConnected) {
        memory.lastConnected = connected;
        step.report = connected;
        step.next = Next::Now;
        step.memory = memory;
        return step;
    }
    if (f.acquiring && !memory.acquiringSeen) {
        memory.acquiringSeen = true;
        step.report = 2;
        step.next = Next::Now;
        step.memory = memory;
        return step;
    }
    if (!f.acquiring)
        memory.acquiringSeen = false;
    if (f.imageReady) {
        step.takeImage = true;
        step.rearm = f.xvFamily;
    }
    step.takeXvTimeout = f.xvFamily && f.xvTimeout;
    if (!f.xvFamily && f.flatTimeout) {
        step.takeFlatTimeout = true;
        // The next acquisition must show as a new one.
        memory.acquiringSeen = false;
    }
    if (f.exitRequested)
        step.next = f.acquiring && f.exitGraceLeft ? Next::ExitPoll : Next::End;
    else
        step.next = Next::Pause;
    step.memory = memory;
    return step;
}

} // namespace MonitorDecision
