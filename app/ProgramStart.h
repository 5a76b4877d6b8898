#pragma once

#include "StartSequence.h"

// The start sequence's steps that belong to the subsystems above the core's
// lowest folder: import recovery, the data set's leftovers, old report
// folders. GUI thread.
namespace ProgramStart
{

StartSequence::Hooks hooks();

} // namespace ProgramStart
