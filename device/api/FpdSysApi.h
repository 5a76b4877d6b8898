#pragma once

// Calling forms and records of the flat-panel detector library "FpdSys".
// The records cross the library boundary byte for byte: little-endian
// integers, no padding beyond what is laid out here.

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define FPDSYS_CALL __stdcall
#else
#define FPDSYS_CALL
#endif

// Value of one attribute (524 bytes).
struct FpdAttrValue {
    int32_t type; // 0 integer, 1 float, 2 text
    int32_t intValue;
    float floatValue;
    char text[512]; // NUL-terminated
};

// One element of a command's parameter list (540 bytes).
struct FpdCmdParam {
    int32_t zero; // always 0
    int32_t type; // 0 integer, 1 float, 2 text
    int32_t intValue;
    float floatValue;
    char text[512];
    char reserved[12];
};

// Description of an error code.
struct FpdErrInfo {
    int32_t code;
    char text[532];
};

// One element of an attribute list (528 bytes).
struct FpdAttrEntry {
    int32_t id;
    FpdAttrValue value;
};

#pragma pack(push, 1)
// Frame delivered with event 1001; the pixel pointer sits at offset 12,
// so it is not 8-byte aligned: read it with memcpy.
struct FpdFrameInfo {
    int32_t width;
    int32_t height;
    int32_t bitsPerPixel;
    const uint16_t *pixels; // width * height values, rows without gaps
};
#pragma pack(pop)

static_assert(sizeof(FpdAttrValue) == 524, "FpdAttrValue is 524 bytes");
static_assert(offsetof(FpdAttrValue, text) == 12, "FpdAttrValue text at 12");
static_assert(sizeof(FpdCmdParam) == 540, "FpdCmdParam is 540 bytes");
static_assert(offsetof(FpdCmdParam, text) == 16, "FpdCmdParam text at 16");
static_assert(offsetof(FpdCmdParam, reserved) == 528, "FpdCmdParam reserved at 528");
static_assert(sizeof(FpdErrInfo) == 536, "FpdErrInfo is 536 bytes");
static_assert(sizeof(FpdAttrEntry) == 528, "FpdAttrEntry is 528 bytes");
static_assert(sizeof(void *) != 8 || sizeof(FpdFrameInfo) == 20, "FpdFrameInfo is 20 bytes");
static_assert(offsetof(FpdFrameInfo, pixels) == 12, "FpdFrameInfo pixels at 12");

// Attributes, commands and events the program uses.
namespace Fpd
{
enum Attr : int32_t {
    AttrState = 5003,
    AttrTriggerMode = 2506,
    AttrTriggerThreshold = 2564,
    AttrImageId = 32769
};
enum Cmd : int32_t { CmdConnect = 2, CmdDisconnect = 3, CmdSetCorrectOption = 6, CmdWriteParams = 2031 };
enum Event : int32_t {
    EvtTaskSucceed = 4,
    EvtTaskFailed = 5,
    EvtTaskAborted = 6,
    EvtProgress = 7,
    EvtImageReceived = 1001,
    EvtWaitImageTimeout = 1003,
};
enum { ProgressAcquiring = 1004 };
enum { StateReady = 4 };
// Codes of the adapter itself, in the library's number space.
enum Code : int32_t {
    Ok = 0,
    Pending = 1,
    ErrNotLoaded = 6,
    ErrLoadFailed = 9,
    ErrTooManyFlags = 18,
    ErrTypeMismatch = 19,
    ErrNullText = 20,
    ErrTimeout = 22,
};
} // namespace Fpd

extern "C" {
typedef void(FPDSYS_CALL *FpdEventCallback)(int32_t detectorId, int32_t eventId, int32_t level,
                                            const char *message, int32_t param1, int32_t param2,
                                            int32_t ptrLength, void *ptrParam);

typedef int32_t(FPDSYS_CALL *FpdCreateFn)(const char *workDir, FpdEventCallback callback,
                                          int32_t *detectorId);
typedef int32_t(FPDSYS_CALL *FpdDestroyFn)(int32_t detectorId);
typedef int32_t(FPDSYS_CALL *FpdGetAttrFn)(int32_t detectorId, int32_t attr, FpdAttrValue *out);
typedef int32_t(FPDSYS_CALL *FpdSetAttrFn)(int32_t detectorId, int32_t attr, const FpdAttrValue *value);
typedef int32_t(FPDSYS_CALL *FpdInvokeFn)(int32_t detectorId, int32_t command, FpdCmdParam *params,
                                          int32_t count);
typedef int32_t(FPDSYS_CALL *FpdAbortFn)(int32_t detectorId);
typedef int32_t(FPDSYS_CALL *FpdGetErrInfoFn)(int32_t code, FpdErrInfo *out);
typedef int32_t(FPDSYS_CALL *FpdGetSdkVersionFn)(char *out32);
typedef int32_t(FPDSYS_CALL *FpdScanOnceFn)(char *out, int32_t size);
typedef int32_t(FPDSYS_CALL *FpdScanOnceExFn)(char *out, int32_t size, int32_t timeoutMs);
typedef int32_t(FPDSYS_CALL *FpdGetAuthorityFn)(int32_t *out);
typedef int32_t(FPDSYS_CALL *FpdRegisterScanNotifyFn)(void *callback);
typedef int32_t(FPDSYS_CALL *FpdRegisterScanNotifyExFn)(void *callback, void *context);
typedef int32_t(FPDSYS_CALL *FpdUseImageBufFn)(int32_t detectorId, int64_t bytes);
typedef int32_t(FPDSYS_CALL *FpdClearImageBufFn)(int32_t detectorId);
typedef int32_t(FPDSYS_CALL *FpdQueryImageBufFn)(int32_t detectorId, int32_t kind, int32_t *a, int32_t *b,
                                                 int32_t *c, void *p);
typedef int32_t(FPDSYS_CALL *FpdGetImageFromBufFn)(int32_t detectorId, int32_t index, int32_t kind,
                                                   FpdAttrEntry *list, int32_t count, void *pixels);
typedef int32_t(FPDSYS_CALL *FpdOpenDefectTemplateFileFn)(const char *path, void **handle, int32_t *width,
                                                          int32_t *height);
typedef int32_t(FPDSYS_CALL *FpdSaveDefectTemplateFileFn)(void *handle, const char *path);
typedef int32_t(FPDSYS_CALL *FpdCloseDefectTemplateFileFn)(void *handle);
}

// The 20 exports, in the order they are resolved.
struct FpdSysExports {
    FpdCreateFn create = nullptr;
    FpdDestroyFn destroy = nullptr;
    FpdGetAttrFn getAttr = nullptr;
    FpdSetAttrFn setAttr = nullptr;
    FpdInvokeFn invoke = nullptr;
    FpdAbortFn abort = nullptr;
    FpdGetErrInfoFn getErrInfo = nullptr;
    FpdGetSdkVersionFn getSdkVersion = nullptr;
    FpdScanOnceFn scanOnce = nullptr;
    FpdScanOnceExFn scanOnceEx = nullptr;
    FpdGetAuthorityFn getAuthority = nullptr;
    FpdRegisterScanNotifyFn registerScanNotify = nullptr;
    FpdRegisterScanNotifyExFn registerScanNotifyEx = nullptr;
    FpdUseImageBufFn useImageBuf = nullptr;
    FpdClearImageBufFn clearImageBuf = nullptr;
    FpdQueryImageBufFn queryImageBuf = nullptr;
    FpdGetImageFromBufFn getImageFromBuf = nullptr;
    FpdOpenDefectTemplateFileFn openDefectTemplateFile = nullptr;
    FpdSaveDefectTemplateFileFn saveDefectTemplateFile = nullptr;
    FpdCloseDefectTemplateFileFn closeDefectTemplateFile = nullptr;
};
