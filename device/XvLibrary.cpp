#include "XvLibrary.h"

#include <atomic>

namespace
{
XvFunctions g_table = xvLinkedLibrary();
std::atomic<const XvFunctions *> g_current{&g_table};
XvFunctions g_scripted;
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
    g_scripted = functions;
    g_current.store(&g_scripted, std::memory_order_release);
}
