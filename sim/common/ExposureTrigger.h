#pragma once

#include <string>

// A person fires a simulated exposure by dropping the file "exposure.trigger"
// into the program's working directory (the fire_exposure tool does this);
// a connected, armed sensor takes it and removes it.
namespace sim
{

enum class Trigger { None, Frame, Timeout };

constexpr const char *kTriggerFileName = "exposure.trigger";
// A trigger no sensor took within this time is dropped.
constexpr int kTriggerLifetimeSeconds = 5;

// Takes the trigger file of the working directory if there is one and it is
// fresh. A file
// whose text starts with "timeout" asks for an exposure that never delivers
// its frame; anything else asks for a frame.
Trigger takeTriggerFile();

// Writes the trigger file into dir; false when it cannot be written.
bool writeTriggerFile(const std::string &dir, Trigger kind);

} // namespace sim
