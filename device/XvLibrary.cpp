#include "XvLibrary.h"

#include <atomic>
#include <forward_list>

namespace
{
XvFunctions g_table = xvLinkedLibrary();
std::atomic<const XvFunctions *> g_current{&g_table};
// Every table set stays valid for good: a detector thread of an earlier
// test may still be reading the previous one.
std::forward_list<XvFunctions> &scriptedTables()
{
    static std::forward_list<XvFunctions> tables;
    return tables;
}
} // namespace

XvFunctions xvLinkedLibrary()
{
    return {xvInit,          xvRelease,      xvGetVersion,       xvSetCalibrationMode, xvGenerateCalibration,
            xvStartExposure, xvStopExposure, xvSetImageCallback, xvSetEventCallback};
}

const XvFunctions &xvLibrary()
{
    return *g_current.load(std::memory_order_acquire);
}

void setXvLibrary(const XvFunctions &functions)
{
    scriptedTables().push_front(functions);
    g_current.store(&scriptedTables().front(), std::memory_order_release);
}
