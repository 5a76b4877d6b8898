// The exported functions of the simulated flat-panel library.

#include "FpdDetector.h"
#include "FpdSysApi.h"
#include "ToothPhantom.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#if defined(_WIN32)
// Exported functions keep C linkage so their names are not mangled; on Windows they go into the
// DLL's export table, elsewhere they stay visible even when the build hides symbols by default.
#define FPD_EXPORT extern "C" __declspec(dllexport)
#else
#define FPD_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace
{

// Guards g_detectors and g_nextId; every export that looks a detector up holds it for the whole
// call, and Destroy removes the entry under it, so no other call can reach a detector once it is
// removed.
std::mutex g_lock;
std::map<int32_t, std::unique_ptr<FpdDetector>> g_detectors;
// Ids start at 1 and are never reused; a Create that fails the configured() check still uses one
// up.
int32_t g_nextId = 1;

// Maps a result code to the text GetErrInfo reports; any code without a case, 16 among them, reads
// as Unknown error.
const char *errorText(int32_t code)
{
    switch (code) {
    case 0:
        return "Succeed";
    case 1:
        return "Task pending";
    case 2:
        return "Task aborted";
    case 3:
        return "Task failed";
    case 4:
        return "Invalid detector id";
    case 5:
        return "Invalid parameter";
    case 6:
        return "Library not loaded";
    case 7:
        return "Unsupported command";
    case 8:
        return "Unsupported attribute";
    case 9:
        return "Failed to load library or an export is missing";
    case 10:
        return "Work folder not found";
    case 11:
        return "Detector description missing in the work folder";
    case 12:
        return "Detector busy";
    case 13:
        return "Detector not connected";
    case 14:
        return "Attribute is read-only";
    case 15:
        return "Invalid callback";
    case 17:
        return "Correction file missing";
    case 18:
        return "Too many flags";
    case 19:
        return "Attribute has another value type";
    case 20:
        return "Null text";
    case 21:
        return "No detector found";
    case 22:
        return "Time out";
    default:
        return "Unknown error";
    }
}

// Caller must hold g_lock; an unknown id gives null, which the exports turn into code 4.
FpdDetector *find(int32_t id)
{
    const auto it = g_detectors.find(id);
    return it == g_detectors.end() ? nullptr : it->second.get();
}

} // namespace

FPD_EXPORT int32_t FPDSYS_CALL Create(const char *workDir, FpdEventCallback callback, int32_t *detectorId)
{
    // The order of checks decides which code wins: a missing output or callback gives 5 before the
    // folder is looked at, and *detectorId is zeroed only after that check.
    if (!detectorId || !callback)
        return 5;
    *detectorId = 0;
    std::error_code ec;
    // The error_code overload keeps filesystem errors from throwing; a path that cannot be read
    // simply counts as not a directory and gives 10.
    if (!workDir || !*workDir || !std::filesystem::is_directory(workDir, ec))
        return 10;
    // An init failure asked for by the fault script is used up here, before any id is handed out,
    // and reads as no detector found.
    if (fpdFaults().takeInitFailure())
        return 21;
    std::lock_guard<std::mutex> g(g_lock);
    const int32_t id = g_nextId++;
    // Built under g_lock; when the work folder has no description, returning 11 lets the
    // unique_ptr drop the detector and the id stays unused.
    auto detector = std::make_unique<FpdDetector>(id, workDir, callback);
    if (!detector->configured())
        return 11;
    g_detectors[id] = std::move(detector);
    *detectorId = id;
    return 0;
}

FPD_EXPORT int32_t FPDSYS_CALL Destroy(int32_t detectorId)
{
    // Declared before the locked block so the detector is destroyed only at the end of the
    // function, after g_lock has been released.
    std::unique_ptr<FpdDetector> gone;
    {
        std::lock_guard<std::mutex> g(g_lock);
        const auto it = g_detectors.find(detectorId);
        if (it == g_detectors.end())
            return 4;
        gone = std::move(it->second);
        g_detectors.erase(it);
    }
    return 0; // the worker is joined outside the lock
}

FPD_EXPORT int32_t FPDSYS_CALL GetAttr(int32_t detectorId, int32_t attr, FpdAttrValue *out)
{
    // A null output is rejected before the id is looked up, so a bad id with a null out gives 5,
    // not 4.
    if (!out)
        return 5;
    std::lock_guard<std::mutex> g(g_lock);
    FpdDetector *d = find(detectorId);
    return d ? d->getAttr(attr, out) : 4;
}

FPD_EXPORT int32_t FPDSYS_CALL SetAttr(int32_t detectorId, int32_t attr, const FpdAttrValue *value)
{
    std::lock_guard<std::mutex> g(g_lock);
    FpdDetector *d = find(detectorId);
    return d ? d->setAttr(attr, value) : 4;
}

FPD_EXPORT int32_t FPDSYS_CALL Invoke(int32_t detectorId, int32_t command, FpdCmdParam *params, int32_t count)
{
    std::lock_guard<std::mutex> g(g_lock);
    FpdDetector *d = find(detectorId);
    return d ? d->invoke(command, params, count) : 4;
}

FPD_EXPORT int32_t FPDSYS_CALL Abort(int32_t detectorId)
{
    std::lock_guard<std::mutex> g(g_lock);
    // Only checks the id: 0 for a known detector, 4 otherwise; nothing else happens to the
    // detector.
    return find(detectorId) ? 0 : 4;
}

FPD_EXPORT int32_t FPDSYS_CALL GetErrInfo(int32_t code, FpdErrInfo *out)
{
    if (!out)
        return 5;
    // Zeroing the whole struct first leaves every field empty; snprintf then cuts the text to the
    // buffer and terminates it.
    std::memset(out, 0, sizeof(*out));
    out->code = code;
    std::snprintf(out->text, sizeof(out->text), "%s", errorText(code));
    return 0;
}

FPD_EXPORT int32_t FPDSYS_CALL GetSDKVersion(char *out32)
{
    if (!out32)
        return 5;
    // The caller's buffer is taken to hold 32 bytes; snprintf stops there with a terminator.
    std::snprintf(out32, 32, "%s", "FpdSys 3.2.0 (simulated)");
    return 0;
}

FPD_EXPORT int32_t FPDSYS_CALL ScanOnce(char *out, int32_t size)
{
    // Reports an empty result: when the buffer is usable its text is set to the empty string.
    if (out && size > 0)
        out[0] = '\0';
    return 0;
}

FPD_EXPORT int32_t FPDSYS_CALL ScanOnceEx(char *out, int32_t size, int32_t)
{
    return ScanOnce(out, size);
}

FPD_EXPORT int32_t FPDSYS_CALL GetAuthority(int32_t *out)
{
    if (!out)
        return 5;
    *out = 1;
    return 0;
}

FPD_EXPORT int32_t FPDSYS_CALL RegisterScanNotify(void *)
{
    return 0;
}
FPD_EXPORT int32_t FPDSYS_CALL RegisterScanNotifyEx(void *, void *)
{
    return 0;
}
// The buffer calls do nothing here but check the id through Abort, giving 0 or 4.
FPD_EXPORT int32_t FPDSYS_CALL UseImageBuf(int32_t detectorId, int64_t)
{
    return Abort(detectorId);
}
FPD_EXPORT int32_t FPDSYS_CALL ClearImageBuf(int32_t detectorId)
{
    return Abort(detectorId);
}

FPD_EXPORT int32_t FPDSYS_CALL QueryImageBuf(int32_t detectorId, int32_t, int32_t *a, int32_t *b, int32_t *c,
                                             void *)
{
    // The outputs are zeroed before the id check, so a caller sees zeros even when 4 comes back.
    for (int32_t *p : {a, b, c})
        if (p)
            *p = 0;
    return Abort(detectorId);
}

FPD_EXPORT int32_t FPDSYS_CALL GetImageFromBuf(int32_t detectorId, int32_t, int32_t, FpdAttrEntry *, int32_t,
                                               void *)
{
    std::lock_guard<std::mutex> g(g_lock);
    // A known id gives 7 (unsupported command), an unknown one gives 4.
    return find(detectorId) ? 7 : 4; // this detector keeps no image buffer
}

FPD_EXPORT int32_t FPDSYS_CALL OpenDefectTemplateFile(const char *, void **handle, int32_t *w, int32_t *h)
{
    // Defect templates are not supported: any given outputs are cleared and 7 is returned.
    if (handle)
        *handle = nullptr;
    if (w)
        *w = 0;
    if (h)
        *h = 0;
    return 7;
}

FPD_EXPORT int32_t FPDSYS_CALL SaveDefectTemplateFile(void *, const char *)
{
    return 7;
}
FPD_EXPORT int32_t FPDSYS_CALL CloseDefectTemplateFile(void *)
{
    return 0;
}

// Simulation controls, not part of the vendor interface.

// Fires an exposure on every ready detector: kind 0 delivers a frame, 1 ends
// with a wait-image time-out.
FPD_EXPORT void FpdSimFire(int32_t kind)
{
    std::lock_guard<std::mutex> g(g_lock);
    // Runs under g_lock so no detector leaves the map meanwhile; any kind other than 1 is passed
    // on as 0.
    for (auto &entry : g_detectors)
        entry.second->fire(kind == 1 ? 1 : 0);
}

// Applies one fault line (see FaultScript.h): 0, or 5 when it is not understood.
FPD_EXPORT int32_t FpdSimFault(const char *line)
{
    // A null line gives 5 without reaching the fault parser.
    return line && fpdApplyFault(line) ? 0 : 5;
}

// Forgets every fault asked for and puts the sensor back on the bus.
FPD_EXPORT void FpdSimResetFaults()
{
    // Unlike the detector controls this takes no g_lock; it only touches the library-wide
    // simulation state.
    fpdFaults().clear();
    fpdSetPlugged(true);
    fpdLastCommand() = 0;
}

// Id of the last command given to a detector, 0 before the first.
FPD_EXPORT int32_t FpdSimLastCommand()
{
    return fpdLastCommand().load();
}

// Renders one noisy 16-bit frame as the detector would deliver it.
FPD_EXPORT int32_t FpdSimRenderFrame(int32_t width, int32_t height, uint16_t *out, uint32_t seed)
{
    // Sizes that are not positive and a null buffer give 5; out must have room for the whole
    // rendered frame.
    if (width <= 0 || height <= 0 || !out)
        return 5;
    sim::PhantomParams params;
    params.width = width;
    params.height = height;
    params.photonsAir = 14000.0;
    params.seed = seed;
    std::vector<float> signal = sim::renderSignal(params);
    // The noise seed is derived from the frame seed so it differs from the phantom's: seed 1 gives
    // 38, seed 2 gives 69.
    sim::addNoise(signal, seed * 31u + 7u, 6.0);
    // Each value is offset by 180, clamped into 16 bits and its fraction dropped: -50.5 becomes
    // 129, 70000 becomes 65535.
    for (size_t i = 0; i < signal.size(); ++i)
        out[i] = uint16_t(std::clamp(signal[i] + 180.0f, 0.0f, 65535.0f));
    return 0;
}
