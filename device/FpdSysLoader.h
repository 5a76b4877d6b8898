#pragma once

#include "AutoResetEvent.h"
#include "FpdSysApi.h"

#include <QLibrary>
#include <QString>

#include <atomic>
#include <cstdint>
#include <initializer_list>

// Wraps the flat-panel library: loads it from the program's own folder,
// resolves its exports, and makes its asynchronous commands synchronous
// with a time-out. Used by one thread at a time (the flat-panel monitor);
// onSdkEvent runs on the library's callback thread.
class FpdSysLoader
{
public:
    FpdSysLoader();
    ~FpdSysLoader();
    FpdSysLoader(const FpdSysLoader &) = delete;
    FpdSysLoader &operator=(const FpdSysLoader &) = delete;

    // Full path of the library: the program's folder, never the search path.
    static QString defaultLibraryPath();
    // Tests point this at the build's copy; empty restores the default.
    static void setLibraryPath(const QString &path);
    static QString libraryPath();

    // 0, or 9 when the library or one of its 20 exports is missing.
    int32_t load();
    // Uses the given exports instead of a loaded library; 9 when one is null.
    int32_t useExports(const FpdSysExports &exports);
    bool isLoaded() const { return m_loaded; }

    int32_t create(const char *workDir, FpdEventCallback callback);
    int32_t destroy();
    void unload();
    int32_t detectorId() const { return m_detectorId; }

    int32_t setAttrInt(int32_t attr, int32_t value);
    int32_t setAttrFloat(int32_t attr, float value);
    int32_t setAttrString(int32_t attr, const char *text);
    // out: 512 bytes; zeroed on failure.
    int32_t getAttr(int32_t attr, void *out512);
    int32_t getAttrInt(int32_t attr, int32_t *out);
    int32_t getAttrFloat(int32_t attr, float *out);
    int32_t getAttrString(int32_t attr, char *out512);

    // Issues a command and waits for its completion; 22 on time-out.
    int32_t invokeWithIntParams(int32_t command, std::initializer_list<int32_t> params, int32_t timeoutMs);
    // Issues a command with n flag bytes; does not wait.
    int32_t invoke(int32_t command, int64_t value, int32_t n);
    int32_t waitEvent(int32_t ms);
    // Ends the command wait in progress and every later one with 22: the
    // program is exiting and must not sit out a detector that never answers.
    // Any thread.
    void cancelWaits();
    // Library callback thread: wakes the caller waiting for this command.
    void onSdkEvent(int32_t detectorId, int32_t eventId, int32_t level, const char *message, int32_t param1,
                    int32_t param2, int32_t ptrLength);

    QString getErrInfo(int32_t code);
    QString getSdkVersion();
    int32_t getAuthority();
    int32_t abort();
    int32_t useImageBuf(int64_t bytes);
    int32_t clearImageBuf();
    int32_t queryImageBuf(int32_t kind, int32_t *out, void *p);
    int32_t getImageFromBuf(int32_t index, int32_t kind, int32_t sizeBytes, int32_t *out);

    // Value of attribute id in a counted list; -1 when absent, when the count
    // is not positive or the entry is not an integer.
    static int32_t findAttrRecord(const FpdAttrEntry *list, int32_t count, int32_t id);
    static int32_t findAttrRecordChecked(const FpdAttrEntry *list, int32_t count, int32_t id);

    // First line of "workdir_path.txt" (at most 127 bytes, line feeds removed).
    static QString readWorkDirPath();

private:
    static constexpr int32_t kAnyType = -1;
    // The one "GetAttr" read. wanted: the value type the caller takes (a
    // typed read answers 19 for another type and ends a text with NUL), or
    // kAnyType, which copies whatever came and zeroes 512 bytes on failure.
    int32_t readAttr(int32_t attr, int32_t wanted, void *out);

    FpdSysExports m_fn;
    bool m_loaded = false;
    QLibrary m_module;
    int32_t m_detectorId = 0;
    AutoResetEvent m_event;
    std::atomic<int32_t> m_pendingCommand{0};
    std::atomic<int32_t> m_taskResult{0};
};
