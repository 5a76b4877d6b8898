#pragma once

// Operations of the XV detector library, resolved by name (by ordinal on
// Windows): 1 xvInit, 2 xvRelease, 3 xvGetVersion, 5 xvSetCalibrationMode,
// 6 xvGenerateCalibration, 7 xvStartExposure, 8 xvStopExposure,
// 9 xvSetImageCallback, 10 xvSetEventCallback.

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define XV_CALL __stdcall
#if defined(XVDETECTOR_BUILD)
#define XV_API __declspec(dllexport)
#else
#define XV_API __declspec(dllimport)
#endif
#else
#define XV_CALL
#define XV_API __attribute__((visibility("default")))
#endif

// A frame as the library delivers it; valid during the image callback only.
struct XvImage {
    int32_t width;
    int32_t height;
    uint8_t reserved[16];
    uint32_t *pixels; // width * height values, rows without gaps
};

static_assert(sizeof(void *) != 8 || offsetof(XvImage, pixels) == 24, "XvImage pixels at 24");

// Events the program interprets.
namespace Xv
{
enum Event : int { EvtConnected = 1, EvtDisconnected = 2, EvtExposureStarted = 5, EvtExposureTimeout = 7 };
enum Mode : int { ModeCalibration = 0, ModeNormal = 1 };
enum Code : int {
    ErrNotConnected = 1,
    ErrNotExposing = 2,
    ErrReceiving = 3,
    ErrTurnOn = 5,
    ErrSendExposure = 8,
    ErrLoadCalibration = 13,
    ErrNoCalibration = 14,
    ErrNoConfiguration = 16,
    ErrDetectThread = 17,
    ErrNullParameter = 18,
    ErrNoRawFiles = 19,
    ErrAlgorithm = 20,
};
} // namespace Xv

extern "C" {
typedef int(XV_CALL *XvImageCallback)(XvImage *image);
typedef int(XV_CALL *XvEventCallback)(int eventId);

XV_API int XV_CALL xvInit(const char *settingsDir);
XV_API void XV_CALL xvRelease();
XV_API const char *XV_CALL xvGetVersion();
XV_API bool XV_CALL xvSetCalibrationMode(int mode);
XV_API int XV_CALL xvGenerateCalibration(const char *rawDir, const char *outDir);
XV_API int XV_CALL xvStartExposure();
XV_API int XV_CALL xvStopExposure();
XV_API void XV_CALL xvSetImageCallback(XvImageCallback callback, void *context);
XV_API void XV_CALL xvSetEventCallback(XvEventCallback callback, void *context);

// Simulation controls of our stand-in library, not part of the vendor's.
// Fires an exposure on an armed detector (kind 0 frame, 1 time-out).
XV_API void XV_CALL xvSimFire(int kind);
// Applies one fault line (see sim/common/FaultScript.h); 0, or 18 when it is
// not understood.
XV_API int XV_CALL xvSimFault(const char *line);
// Calls of xvInit and xvRelease so far, and releases without an initialisation.
XV_API void XV_CALL xvSimCounts(int *inits, int *releases, int *unmatchedReleases);
// Writes the eight flat raw frames a calibration would record into rawDir.
XV_API int XV_CALL xvSimWriteCalibrationFrames(const char *rawDir);
// Faults, kept until xvSimResetFaults (which also forgets the call counts and
// the fault lines): the detector unplugged (event 2 while
// connected, no event 1 until replugged), the next xvInit answering code, the
// nth xvStartExposure from now answering code.
XV_API void XV_CALL xvSimUnplug();
XV_API void XV_CALL xvSimReplug();
XV_API void XV_CALL xvSimFailInit(int code);
XV_API void XV_CALL xvSimFailStart(int nth, int code);
XV_API void XV_CALL xvSimResetFaults();
}
