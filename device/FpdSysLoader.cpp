/*
 * Loads the flat-panel library by absolute path and resolves its twenty exports into a table. Once
 * the table is in place, each wrapper forwards through it; before that, each answers ErrNotLoaded.
 * An asynchronous command arms the event and records its command id, then calls Invoke and waits
 * on Pending. onSdkEvent, on the library's thread, stores the task result and sets the event when
 * the completion names that command. Load (or useExports) must come before create, and create
 * supplies the detector id that every later call passes.
 */
#include "FpdSysLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cstring>
#include <mutex>
#include <vector>

namespace
{

// Shared by every loader on every thread; an empty g_libraryPath means the program-folder default.
std::mutex g_pathLock;
QString g_libraryPath;

// Upper bound on invoke's flag count; a larger n is refused before any byte of the parameter's
// text is written.
constexpr int kMaxFlags = 512;

// Zeroes the whole record so the bytes the integer does not use go out as zeros; type 0 is the
// integer code, as readAttr's 0 int, 1 float and 2 text.
FpdCmdParam intParam(int32_t value)
{
    FpdCmdParam p;
    std::memset(&p, 0, sizeof(p));
    p.type = 0;
    p.intValue = value;
    return p;
}

} // namespace

FpdSysLoader::FpdSysLoader() = default;

FpdSysLoader::~FpdSysLoader()
{
    // The detector is destroyed while the module is still mapped, since destroy is a call into it;
    // unload follows.
    if (m_detectorId > 0 && m_fn.destroy)
        m_fn.destroy(m_detectorId);
    m_detectorId = 0;
    unload();
}

QString FpdSysLoader::defaultLibraryPath()
{
#if defined(_WIN32)
    const QString name = QStringLiteral("FpdSys.dll");
#elif defined(__APPLE__)
    const QString name = QStringLiteral("libFpdSys.dylib");
#else
    const QString name = QStringLiteral("libFpdSys.so");
#endif
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

void FpdSysLoader::setLibraryPath(const QString &path)
{
    std::lock_guard<std::mutex> g(g_pathLock);
    g_libraryPath = path;
}

QString FpdSysLoader::libraryPath()
{
    std::lock_guard<std::mutex> g(g_pathLock);
    return g_libraryPath.isEmpty() ? defaultLibraryPath() : g_libraryPath;
}

int32_t FpdSysLoader::load()
{
    // An absolute path: a library planted in the search path is never picked up.
    m_module.setFileName(libraryPath());
    // The loader's error text goes to the log, and the table and m_loaded flag are left as they
    // were.
    if (!m_module.load()) {
        qWarning() << "FpdSys:" << m_module.errorString();
        return Fpd::ErrLoadFailed;
    }
    // A symbol the module lacks resolves to null, so useExports rejects the whole table rather
    // than leaving a gap to be called later.
    FpdSysExports e;
    const auto resolve = [this](const char *name) { return m_module.resolve(name); };
    e.create = reinterpret_cast<FpdCreateFn>(resolve("Create"));
    e.destroy = reinterpret_cast<FpdDestroyFn>(resolve("Destroy"));
    e.getAttr = reinterpret_cast<FpdGetAttrFn>(resolve("GetAttr"));
    e.setAttr = reinterpret_cast<FpdSetAttrFn>(resolve("SetAttr"));
    e.invoke = reinterpret_cast<FpdInvokeFn>(resolve("Invoke"));
    e.abort = reinterpret_cast<FpdAbortFn>(resolve("Abort"));
    e.getErrInfo = reinterpret_cast<FpdGetErrInfoFn>(resolve("GetErrInfo"));
    e.getSdkVersion = reinterpret_cast<FpdGetSdkVersionFn>(resolve("GetSDKVersion"));
    e.scanOnce = reinterpret_cast<FpdScanOnceFn>(resolve("ScanOnce"));
    e.scanOnceEx = reinterpret_cast<FpdScanOnceExFn>(resolve("ScanOnceEx"));
    e.getAuthority = reinterpret_cast<FpdGetAuthorityFn>(resolve("GetAuthority"));
    e.registerScanNotify = reinterpret_cast<FpdRegisterScanNotifyFn>(resolve("RegisterScanNotify"));
    e.registerScanNotifyEx = reinterpret_cast<FpdRegisterScanNotifyExFn>(resolve("RegisterScanNotifyEx"));
    e.useImageBuf = reinterpret_cast<FpdUseImageBufFn>(resolve("UseImageBuf"));
    e.clearImageBuf = reinterpret_cast<FpdClearImageBufFn>(resolve("ClearImageBuf"));
    e.queryImageBuf = reinterpret_cast<FpdQueryImageBufFn>(resolve("QueryImageBuf"));
    e.getImageFromBuf = reinterpret_cast<FpdGetImageFromBufFn>(resolve("GetImageFromBuf"));
    e.openDefectTemplateFile =
        reinterpret_cast<FpdOpenDefectTemplateFileFn>(resolve("OpenDefectTemplateFile"));
    e.saveDefectTemplateFile =
        reinterpret_cast<FpdSaveDefectTemplateFileFn>(resolve("SaveDefectTemplateFile"));
    e.closeDefectTemplateFile =
        reinterpret_cast<FpdCloseDefectTemplateFileFn>(resolve("CloseDefectTemplateFile"));
    return useExports(e);
}

int32_t FpdSysLoader::useExports(const FpdSysExports &e)
{
    // All twenty pointers are gathered in one array so a single loop can check them.
    const void *all[] = {
        reinterpret_cast<const void *>(e.create),
        reinterpret_cast<const void *>(e.destroy),
        reinterpret_cast<const void *>(e.getAttr),
        reinterpret_cast<const void *>(e.setAttr),
        reinterpret_cast<const void *>(e.invoke),
        reinterpret_cast<const void *>(e.abort),
        reinterpret_cast<const void *>(e.getErrInfo),
        reinterpret_cast<const void *>(e.getSdkVersion),
        reinterpret_cast<const void *>(e.scanOnce),
        reinterpret_cast<const void *>(e.scanOnceEx),
        reinterpret_cast<const void *>(e.getAuthority),
        reinterpret_cast<const void *>(e.registerScanNotify),
        reinterpret_cast<const void *>(e.registerScanNotifyEx),
        reinterpret_cast<const void *>(e.useImageBuf),
        reinterpret_cast<const void *>(e.clearImageBuf),
        reinterpret_cast<const void *>(e.queryImageBuf),
        reinterpret_cast<const void *>(e.getImageFromBuf),
        reinterpret_cast<const void *>(e.openDefectTemplateFile),
        reinterpret_cast<const void *>(e.saveDefectTemplateFile),
        reinterpret_cast<const void *>(e.closeDefectTemplateFile),
    };
    for (const void *f : all)
        if (!f)
            return Fpd::ErrLoadFailed; // the module stays loaded, unusable
    // The table and flag change only after every pointer passed, so a failed useExports leaves an
    // earlier working table in use.
    m_fn = e;
    m_loaded = true;
    return Fpd::Ok;
}

int32_t FpdSysLoader::create(const char *workDir, FpdEventCallback callback)
{
    // Loads lazily on the first create; a load failure's code is returned and Create is never
    // reached.
    if (!m_loaded) {
        const int32_t r = load();
        if (r != 0)
            return r;
    }
    // The library writes the new detector's id into m_detectorId, which every later wrapper passes
    // back.
    return m_fn.create(workDir, callback, &m_detectorId);
}

int32_t FpdSysLoader::destroy()
{
    // Id 0 means no detector, so a second destroy does nothing; the id is reset and 0 returned
    // either way.
    if (m_detectorId > 0 && m_loaded)
        m_fn.destroy(m_detectorId);
    m_detectorId = 0;
    return 0;
}

void FpdSysLoader::unload()
{
    // The flag and table are cleared before the module goes, so later calls answer ErrNotLoaded
    // instead of jumping into unmapped code.
    m_loaded = false;
    m_fn = FpdSysExports{};
    if (m_module.isLoaded())
        m_module.unload();
}

int32_t FpdSysLoader::setAttrInt(int32_t attr, int32_t value)
{
    if (!m_loaded)
        return Fpd::ErrNotLoaded;
    FpdAttrValue v;
    std::memset(&v, 0, sizeof(v));
    v.type = 0;
    v.intValue = value;
    return m_fn.setAttr(m_detectorId, attr, &v);
}

int32_t FpdSysLoader::setAttrFloat(int32_t attr, float value)
{
    if (!m_loaded)
        return Fpd::ErrNotLoaded;
    FpdAttrValue v;
    std::memset(&v, 0, sizeof(v));
    v.type = 1;
    v.floatValue = value;
    return m_fn.setAttr(m_detectorId, attr, &v);
}

int32_t FpdSysLoader::setAttrString(int32_t attr, const char *text)
{
    if (!m_loaded)
        return Fpd::ErrNotLoaded;
    if (!text)
        return Fpd::ErrNullText;
    FpdAttrValue v;
    std::memset(&v, 0, sizeof(v));
    v.type = 2;
    // The memset already made the last byte NUL and strncpy copies one byte less than the field,
    // so an over-long text is cut, still terminated.
    std::strncpy(v.text, text, sizeof(v.text) - 1);
    return m_fn.setAttr(m_detectorId, attr, &v);
}

int32_t FpdSysLoader::getAttr(int32_t attr, void *out512)
{
    return readAttr(attr, kAnyType, out512);
}

int32_t FpdSysLoader::getAttrInt(int32_t attr, int32_t *out)
{
    return readAttr(attr, 0, out);
}

int32_t FpdSysLoader::getAttrFloat(int32_t attr, float *out)
{
    return readAttr(attr, 1, out);
}

int32_t FpdSysLoader::getAttrString(int32_t attr, char *out512)
{
    return readAttr(attr, 2, out512);
}

int32_t FpdSysLoader::readAttr(int32_t attr, int32_t wanted, void *out)
{
    if (!m_loaded)
        return Fpd::ErrNotLoaded;
    FpdAttrValue v;
    std::memset(&v, 0, sizeof(v));
    const int32_t r = m_fn.getAttr(m_detectorId, attr, &v);
    if (r != 0) {
        // The state poll reads whatever it gets: a failed read must read as 0.
        if (wanted == kAnyType)
            std::memset(out, 0, 512);
        return r;
    }
    // A typed read of another type returns the mismatch with out untouched.
    if (wanted != kAnyType && v.type != wanted)
        return Fpd::ErrTypeMismatch;
    // Copies only the value's own size, for example 4 bytes for an int32_t; a type outside 0 to 2
    // copies nothing yet still returns 0.
    if (v.type == 0) {
        std::memcpy(out, &v.intValue, sizeof(v.intValue));
    } else if (v.type == 1) {
        std::memcpy(out, &v.floatValue, sizeof(v.floatValue));
    } else if (v.type == 2) {
        std::memcpy(out, v.text, sizeof(v.text));
        // Only a typed text read forces the terminator; kAnyType copies the field exactly as it
        // came.
        if (wanted == 2)
            static_cast<char *>(out)[sizeof(v.text) - 1] = '\0';
    }
    return 0;
}

int32_t FpdSysLoader::invokeWithIntParams(int32_t command, std::initializer_list<int32_t> params,
                                          int32_t timeoutMs)
{
    if (!m_loaded)
        return Fpd::ErrNotLoaded;
    // Armed before the call: a completion that overtakes Invoke's return is kept.
    m_event.reset();
    // The command id is what onSdkEvent compares a completion's param1 against before waking this
    // wait.
    m_pendingCommand = command;
    std::vector<FpdCmdParam> list;
    list.reserve(params.size() + 1);
    for (int32_t p : params)
        list.push_back(intParam(p));
    // The count passed excludes this entry: with params {5, 7} the list holds three entries and
    // Invoke is told 2.
    list.push_back(intParam(timeoutMs)); // carried along, not counted
    int32_t r = m_fn.invoke(m_detectorId, command, list.data(), int32_t(list.size()) - 1);
    // Only Pending waits; an immediate success or error code is returned as it came.
    if (r == Fpd::Pending)
        r = waitEvent(timeoutMs);
    return r;
}

int32_t FpdSysLoader::invoke(int32_t command, int64_t value, int32_t n)
{
    if (!m_loaded)
        return Fpd::ErrNotLoaded;
    if (n > kMaxFlags)
        return Fpd::ErrTooManyFlags;
    // The 64-bit value is split into low and high 32-bit halves; the second entry is then marked
    // as text and its text zeroed.
    FpdCmdParam list[2] = {intParam(int32_t(value)), intParam(int32_t(value >> 32))};
    list[1].type = 2;
    std::memset(list[1].text, 0, sizeof(list[1].text));
    // With n = 3 the first three text bytes become 1 and the rest stay 0.
    if (n > 0)
        std::memset(list[1].text, 1, size_t(n));
    return m_fn.invoke(m_detectorId, command, list, 2);
}

void FpdSysLoader::cancelWaits()
{
    m_event.cancel();
}

int32_t FpdSysLoader::waitEvent(int32_t ms)
{
    // A wait that ends without the event answers ErrTimeout; otherwise the result onSdkEvent
    // stored is returned.
    if (!m_event.wait(ms))
        return Fpd::ErrTimeout;
    return m_taskResult.load();
}

void FpdSysLoader::onSdkEvent(int32_t, int32_t eventId, int32_t, const char *, int32_t param1, int32_t param2,
                              int32_t)
{
    // Every event other than task succeeded, failed or aborted is ignored here.
    if (eventId != Fpd::EvtTaskSucceed && eventId != Fpd::EvtTaskFailed && eventId != Fpd::EvtTaskAborted)
        return;
    // Aborted maps to 2, otherwise param2 is the result; it is stored before the command check, so
    // the event is set only when param1 names the pending command.
    m_taskResult = eventId == Fpd::EvtTaskAborted ? 2 : param2;
    if (param1 == m_pendingCommand.load())
        m_event.set();
}

QString FpdSysLoader::getErrInfo(int32_t code)
{
    if (!m_loaded)
        return QString();
    FpdErrInfo info;
    std::memset(&info, 0, sizeof(info));
    m_fn.getErrInfo(code, &info);
    // The last byte is forced to NUL in case the library filled the whole field.
    info.text[sizeof(info.text) - 1] = '\0';
    return QString::fromLocal8Bit(info.text);
}

QString FpdSysLoader::getSdkVersion()
{
    if (!m_loaded)
        return QString();
    char text[32] = {};
    m_fn.getSdkVersion(text);
    // Same guard for the 32-byte version buffer.
    text[31] = '\0';
    return QString::fromLatin1(text);
}

int32_t FpdSysLoader::getAuthority()
{
    if (!m_loaded)
        return Fpd::ErrNotLoaded;
    int32_t value = 0;
    return m_fn.getAuthority(&value);
}

int32_t FpdSysLoader::abort()
{
    return m_loaded ? m_fn.abort(m_detectorId) : Fpd::ErrNotLoaded;
}
int32_t FpdSysLoader::useImageBuf(int64_t bytes)
{
    return m_loaded ? m_fn.useImageBuf(m_detectorId, bytes) : Fpd::ErrNotLoaded;
}
int32_t FpdSysLoader::clearImageBuf()
{
    return m_loaded ? m_fn.clearImageBuf(m_detectorId) : Fpd::ErrNotLoaded;
}

int32_t FpdSysLoader::queryImageBuf(int32_t kind, int32_t *out, void *p)
{
    if (!m_loaded)
        return Fpd::ErrNotLoaded;
    // The three counts start at 0, so out gets 0 if the library leaves them; out is written
    // whatever r is, e.g. 2, 3 and 4 give 24.
    int32_t a = 0, b = 0, c = 0;
    const int32_t r = m_fn.queryImageBuf(m_detectorId, kind, &a, &b, &c, p);
    if (out)
        *out = a * b * c;
    return r;
}

int32_t FpdSysLoader::getImageFromBuf(int32_t index, int32_t kind, int32_t sizeBytes, int32_t *out)
{
    if (!m_loaded)
        return Fpd::ErrNotLoaded;
    // Entries are counted from bytes by integer division; a non-positive size gives 0, yet the
    // vector keeps one entry so the pointer handed over is never null.
    const int32_t count = sizeBytes > 0 ? sizeBytes / int32_t(sizeof(FpdAttrEntry)) : 0;
    std::vector<FpdAttrEntry> list(size_t(count > 0 ? count : 1));
    std::memset(list.data(), 0, list.size() * sizeof(FpdAttrEntry));
    const int32_t r = m_fn.getImageFromBuf(m_detectorId, index, kind, list.data(), count, nullptr);
    // The image id is looked up only when the call succeeded; absent gives -1.
    if (r == 0 && out)
        *out = findAttrRecord(list.data(), count, Fpd::AttrImageId);
    return r;
}

int32_t FpdSysLoader::findAttrRecord(const FpdAttrEntry *list, int32_t count, int32_t id)
{
    if (count <= 0)
        return -1;
    for (int32_t i = 0; i < count; ++i)
        if (list[i].id == id)
            return list[i].value.type == 0 ? list[i].value.intValue : -1;
    return -1;
}

int32_t FpdSysLoader::findAttrRecordChecked(const FpdAttrEntry *list, int32_t count, int32_t id)
{
    // A null list answers -1 instead of being read.
    return list ? findAttrRecord(list, count, id) : -1;
}

QString FpdSysLoader::readWorkDirPath()
{
    // The relative name is resolved against the current working directory; a file that cannot be
    // opened gives an empty string.
    QFile file(QStringLiteral("workdir_path.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // readLine with 128 stops after 127 bytes, so a longer first line is cut there.
    QByteArray line = file.readLine(128); // at most 127 bytes
    while (line.endsWith('\n'))
        line.chop(1);
    return QString::fromUtf8(line);
}
