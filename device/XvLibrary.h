#pragma once

#include "XvDetectorApi.h"

// The XV library's operations as a table, so tests can script the library's
// answers. Defaults to the linked library.
struct XvFunctions {
    int(XV_CALL *init)(const char *settingsDir);
    void(XV_CALL *release)();
    const char *(XV_CALL *getVersion)();
    bool(XV_CALL *setCalibrationMode)(int mode);
    int(XV_CALL *generateCalibration)(const char *rawDir, const char *outDir);
    int(XV_CALL *startExposure)();
    int(XV_CALL *stopExposure)();
    void(XV_CALL *setImageCallback)(XvImageCallback callback, void *context);
    void(XV_CALL *setEventCallback)(XvEventCallback callback, void *context);
};

// The table in use; safe to read from any thread once set.
const XvFunctions &xvLibrary();
XvFunctions xvLinkedLibrary();
// Replaces the table (tests, from one thread); a detector task still
// reading the previous table keeps a valid one.
void setXvLibrary(const XvFunctions &functions);
