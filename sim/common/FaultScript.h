#pragma once

#include <mutex>
#include <string>
#include <vector>

// Faults the simulated sensors can be asked for, so the program's failure
// handling meets what real sensors do. A fault is one line of text:
//
//   unplug                     the sensor leaves the bus (an exposure under way is lost)
//   replug                     it comes back
//   fail-next-command [code=N] [cmd=ID]        the command's completion reports failure N
//   timeout-next-command [cmd=ID]              the command never completes
//   late-next-command [ms=N] [cmd=ID]          completes N ms late
//   twice-next-command [cmd=ID]                completes twice
//   foreign-next-command [cmd=ID]              completes with another command's id
//   abort-next-command [cmd=ID]                completes with the abort event (6)
//   immediate-next-command [cmd=ID]            done at once, no completion event
//   short-frame                the next frame record comes with a short pointer length
//   fail-init [count=N]        the next N initialisations fail
//
// "cmd" limits a command fault to the next command of that id; without it the
// next command of any id takes it. Tests call the libraries' fault functions;
// a person uses fire_exposure, which leaves the line in the fault file of the
// program's working directory, where the sensor that is loaded picks it up.
namespace sim
{

constexpr const char *kFaultFileName = "sensor.fault";

enum class CommandFault { None, Fail, NeverComplete, Late, Twice, Foreign, Abort, Immediate };

struct PendingCommandFault {
    CommandFault kind = CommandFault::None;
    int command = -1; // -1: any
    int code = -1;    // -1: the library's usual failure
    int delayMs = 3000;
};

class FaultScript
{
public:
    // False for a line it does not understand.
    bool apply(const std::string &line);

    // The fault for this command, taken once.
    PendingCommandFault takeCommandFault(int command);
    bool takeUnplug();
    bool takeReplug();
    bool takeShortFrame();
    bool takeInitFailure();
    void clear();

private:
    std::mutex m_mutex;
    std::vector<PendingCommandFault> m_commandFaults;
    int m_unplugs = 0;
    int m_replugs = 0;
    int m_shortFrames = 0;
    int m_initFailures = 0;
};

// Lines of the fault file in the working directory; the file is taken (removed)
// by the caller. Empty when there is none.
std::vector<std::string> takeFaultFile();
// Appends a fault line to the fault file in dir; false when it cannot be written.
bool writeFaultFile(const std::string &dir, const std::string &line);

// Whether the cable is out, kept in a marker file of the working directory:
// the program unloads and loads the sensor library again when it reconnects,
// and a real sensor stays unplugged through that.
bool unpluggedMarked();
void markUnplugged(bool unplugged);

} // namespace sim
