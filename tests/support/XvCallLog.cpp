/*
 * Wraps every function of the linked XV library in a recording shim. The constructor publishes the
 * log through an atomic pointer and installs a table of the log* functions. Each shim forwards to
 * the real library, then adds a text entry or a copied frame to the log under its mutex. The
 * destructor puts back the linked table and then clears the pointer. logSetImage keeps the
 * program's image callback and registers logImage in its place, so each delivered frame is copied
 * before the program sees it. A second live XvCallLog takes over recording, and destroying either
 * one stops it.
 */
#include "XvCallLog.h"

#include "XvLibrary.h"

#include <QDir>
#include <QFile>

#include <atomic>

namespace
{

// Read by shims that may run on library threads; while null, record() and logImage keep nothing.
std::atomic<XvCallLog *> g_log{nullptr};
std::atomic<XvImageCallback> g_imageCallback{nullptr};

// Built once, on first use, from xvLinkedLibrary(). The shims therefore always reach the real
// functions, never the table that setXvLibrary installs.
const XvFunctions &linked()
{
    static const XvFunctions table = xvLinkedLibrary();
    return table;
}

void record(const QString &entry)
{
    if (XvCallLog *log = g_log.load())
        log->add(entry);
}

// init and start record after the call so the entry carries its result, e.g. "init 0"; release and
// stop are recorded before they are forwarded.
int XV_CALL logInit(const char *dir)
{
    const int r = linked().init(dir);
    record(QStringLiteral("init %1").arg(r));
    return r;
}
void XV_CALL logRelease()
{
    record(QStringLiteral("release"));
    linked().release();
}
const char *XV_CALL logVersion()
{
    return linked().getVersion();
}
bool XV_CALL logMode(int mode)
{
    record(QStringLiteral("mode %1").arg(mode));
    return linked().setCalibrationMode(mode);
}
int XV_CALL logGenerate(const char *raw, const char *out)
{
    record(QStringLiteral("generate %1 %2").arg(QString::fromUtf8(raw), QString::fromUtf8(out)));
    return linked().generateCalibration(raw, out);
}
int XV_CALL logStart()
{
    const int r = linked().startExposure();
    record(QStringLiteral("start %1").arg(r));
    return r;
}
int XV_CALL logStop()
{
    record(QStringLiteral("stop"));
    return linked().stopExposure();
}
// Runs in place of the program's image callback: it copies the frame first, then forwards it, and
// returns 1 when no callback was set.
int XV_CALL logImage(XvImage *image)
{
    if (XvCallLog *log = g_log.load(); log && image)
        log->addFrame(image->pixels, image->width, image->height);
    const XvImageCallback callback = g_imageCallback.load();
    return callback ? callback(image) : 1;
}
void XV_CALL logSetImage(XvImageCallback callback, void *context)
{
    // Stored before logImage is registered, so a frame that arrives right after registration
    // already finds the program's callback.
    g_imageCallback = callback;
    linked().setImageCallback(logImage, context);
}
void XV_CALL logSetEvent(XvEventCallback callback, void *context)
{
    linked().setEventCallback(callback, context);
}

} // namespace

// Paths are relative to the working directory. Fails when the folder cannot be made, the file
// cannot be opened, or nothing is written.
bool writeXvSettings(int width, int height)
{
    if (!QDir().mkpath(QStringLiteral("sdk/Settings")))
        return false;
    QFile ini(QStringLiteral("sdk/Settings/xv.ini"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString text = QStringLiteral("Width=%1\nHeight=%2\nTransferMs=0\nConnectMs=0\n"
                                        "CalibrationDir=./Calibration\n")
                             .arg(width)
                             .arg(height);
    return ini.write(text.toLatin1()) > 0;
}

XvCallLog::XvCallLog()
{
    // The pointer is set before the table is swapped, so the first forwarded call already finds
    // the log.
    g_log = this;
    setXvLibrary(
        {logInit, logRelease, logVersion, logMode, logGenerate, logStart, logStop, logSetImage, logSetEvent});
}

XvCallLog::~XvCallLog()
{
    // Undone in the reverse order: once the real table is back, no new shim call starts while the
    // pointer goes null.
    setXvLibrary(xvLinkedLibrary());
    g_log = nullptr;
}

XvCallLog *XvCallLog::current()
{
    return g_log.load();
}

void XvCallLog::add(const QString &entry)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_entries << entry;
}

QStringList XvCallLog::all() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_entries;
}

int XvCallLog::count(const QString &entry) const
{
    return all().count(entry);
}

QStringList XvCallLog::since(const QString &marker) const
{
    const QStringList entries = all();
    // lastIndexOf gives -1 when the marker is absent, and qMax turns that into 0, returning the
    // whole log; e.g. {"a","m","b","m","c"} since "m" gives {"m","c"}.
    return entries.mid(qMax(0, entries.lastIndexOf(marker)));
}

std::vector<std::vector<uint32_t>> XvCallLog::frames() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_frames;
}

void XvCallLog::addFrame(const uint32_t *pixels, int width, int height)
{
    std::lock_guard<std::mutex> g(m_mutex);
    // Frames with null pixels or a non-positive size are dropped; the size_t product keeps width
    // times height from overflowing int.
    if (pixels && width > 0 && height > 0)
        m_frames.emplace_back(pixels, pixels + size_t(width) * size_t(height));
}
