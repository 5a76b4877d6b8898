// The XV back end against a scripted library: the open-retry loop, closing
// while it retries or initialises, and the frame and event callbacks.

#include "DeviceSettings.h"
#include "Device_XV.h"
#include "ImagesHold.h"
#include "TestSupport.h"
#include "UnrecordedFrame.h"
#include "XvLibrary.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <random>
#include <vector>

namespace
{

// What the scripted library answers, and what it saw.
struct Script {
    // How many more fakeInit calls fail before one succeeds; each failing call takes one off.
    std::atomic<int> failuresLeft{0};
    // Counts fakeInit calls that got past the blockInit wait, so a call still held there is not
    // counted yet.
    std::atomic<int> initCalls{0};
    std::atomic<int> releaseCalls{0};
    std::atomic<int> stopCalls{0};
    // What fakeMode answers for any mode; refusedNormalModeReleases sets it false.
    std::atomic<bool> calibrationModeOk{true};
    // True after a successful fakeInit and false after any fakeRelease, so a test can see whether
    // the library is left initialised.
    std::atomic<bool> initialised{false};
    // Guards initTimes and the blockInit wait; a test locks it to read initTimes or to clear
    // blockInit.
    std::mutex mutex;
    // Milliseconds on clock at each entry to fakeInit, taken before any blocking, so the gaps show
    // the retry spacing.
    std::vector<qint64> initTimes;
    QElapsedTimer clock;
    // Holds init until the test lets it go.
    std::atomic<bool> blockInit{false};
    // fakeInit waits on this under mutex; whoever clears blockInit must notify_all, or a held init
    // never returns.
    std::condition_variable releaseInit;
    // Set on entry to fakeInit, so a test can wait until the open loop is inside init before
    // closing.
    std::atomic<bool> initEntered{false};
};
// The fakes are plain functions with no context argument, so they reach the current test's Script
// through this pointer; init() repoints it for each test.
Script *g_script = nullptr;

// Stands in for the library's init. It records the time of entry and blocks while blockInit is
// set, and only then counts the call. While failuresLeft is positive it uses one up and returns 5;
// otherwise it marks the library initialised and returns 0. With failuresLeft 3, four calls return
// 5, 5, 5, 0.
int XV_CALL fakeInit(const char *)
{
    {
        std::unique_lock<std::mutex> lock(g_script->mutex);
        g_script->initTimes.push_back(g_script->clock.elapsed());
        g_script->initEntered = true;
        // The wait releases mutex while blocked, which lets a test take the lock to clear
        // blockInit; the predicate also covers spurious wake-ups.
        g_script->releaseInit.wait(lock, [] { return !g_script->blockInit.load(); });
    }
    ++g_script->initCalls;
    if (g_script->failuresLeft > 0) {
        --g_script->failuresLeft;
        return 5;
    }
    g_script->initialised = true;
    return 0;
}
// Counts every release and clears initialised, whether or not an init had succeeded.
void XV_CALL fakeRelease()
{
    ++g_script->releaseCalls;
    g_script->initialised = false;
}
const char *XV_CALL fakeVersion()
{
    return nullptr;
}
bool XV_CALL fakeMode(int)
{
    return g_script->calibrationModeOk.load();
}
int XV_CALL fakeGenerate(const char *, const char *)
{
    return 0;
}
int XV_CALL fakeStart()
{
    return 0;
}
int XV_CALL fakeStop()
{
    // Counted so a test can see whether stopping was asked for; the call still reports success.
    ++g_script->stopCalls;
    return 0;
}
// Both setters drop the callbacks; the tests call device_xv_image_callback and
// device_xv_event_callback themselves.
void XV_CALL fakeSetImage(XvImageCallback, void *) {}
void XV_CALL fakeSetEvent(XvEventCallback, void *) {}

// Hands a frame to the image callback the way the library would, then loads images/result.bmp from
// the working folder; a null QImage means no readable result was left. The vector is a by-value
// parameter, so data() stays valid during the call.
QImage deliver(std::vector<uint32_t> pixels, int width, int height)
{
    XvImage image{};
    image.width = width;
    image.height = height;
    // An empty vector gives a null pixel pointer, the case frameWithoutPixelsLeavesNoResult
    // checks.
    image.pixels = pixels.empty() ? nullptr : pixels.data();
    // Cleared first so a test can tell that the callback set it.
    xv_image_ready = false;
    device_xv_image_callback(&image);
    return QImage(QStringLiteral("images/result.bmp"));
}

} // namespace

// The Device_XV object is shared by all slots, but the open loop is observed through the static
// openLoopRunning. init() and cleanup() bracket each slot: nothing still runs against the previous
// Script, no init stays held, and the device is closed.
class tst_XvDevice : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    Device_XV m_device;
    // Owned here and replaced in init(); the old Script is freed only after the previous cleanup()
    // has seen the open loop end.
    std::unique_ptr<Script> m_script;

private slots:
    void init()
    {
        // A loop from an earlier slot may still call the fakes through g_script, so the Script is
        // not replaced until it has stopped.
        QTRY_VERIFY(!Device_XV::openLoopRunning());
        m_script = std::make_unique<Script>();
        m_script->clock.start();
        g_script = m_script.get();
        setXvLibrary({fakeInit, fakeRelease, fakeVersion, fakeMode, fakeGenerate, fakeStart, fakeStop,
                      fakeSetImage, fakeSetEvent});
    }
    void cleanup()
    {
        // Lets a held fakeInit return before closing; otherwise the loop could stay inside init
        // and the wait below would time out.
        m_script->blockInit = false;
        m_script->releaseInit.notify_all();
        device_xv_close();
        QTRY_VERIFY(!Device_XV::openLoopRunning());
    }

    void retriesUntilInitSucceeds()
    {
        // Three failures, then a success: four init calls in all.
        m_script->failuresLeft = 3;
        m_device.device_xv_open();
        QTRY_VERIFY(!Device_XV::openLoopRunning());
        QCOMPARE(m_script->initCalls.load(), 4);
        QVERIFY(m_script->initialised);
        // initTimes is written under this mutex by fakeInit.
        std::lock_guard<std::mutex> g(m_script->mutex);
        for (size_t i = 1; i < m_script->initTimes.size(); ++i)
            QVERIFY2(m_script->initTimes[i] - m_script->initTimes[i - 1] >= 90, "retries are 100 ms apart");
    }

    void closeStopsRetryingAndNextOpenRetriesAgain()
    {
        // Enough failures that the loop is still retrying when close is called.
        m_script->failuresLeft = 1000;
        m_device.device_xv_open();
        QTRY_VERIFY(m_script->initCalls >= 2);
        device_xv_close();
        QTRY_VERIFY(!Device_XV::openLoopRunning());
        const int calls = m_script->initCalls;
        QVERIFY(calls >= 2);
        QVERIFY(!m_script->initialised);

        // A stop request belongs to the loop it was made for.
        m_script->failuresLeft = 2;
        const int before = m_script->initCalls;
        m_device.device_xv_open();
        QTRY_VERIFY(!Device_XV::openLoopRunning());
        // Two failures plus one success: three calls. The close made for the first loop must not
        // end this one.
        QCOMPARE(m_script->initCalls - before, 3);
        QVERIFY(m_script->initialised);
    }

    void closeDuringInitReleasesWhenInitReturns()
    {
        // Holds the first init inside fakeInit so close runs while init is still in progress.
        m_script->blockInit = true;
        m_device.device_xv_open();
        QTRY_VERIFY(m_script->initEntered.load());
        device_xv_close(); // releases while init is still running
        // Taken after close so the assertion below counts only the release that follows the late
        // init.
        const int releasesByClose = m_script->releaseCalls;
        {
            // Cleared under the mutex so fakeInit cannot test the predicate and then miss the
            // notification.
            std::lock_guard<std::mutex> g(m_script->mutex);
            m_script->blockInit = false;
        }
        m_script->releaseInit.notify_all();
        QTRY_VERIFY(!Device_XV::openLoopRunning());
        QCOMPARE(m_script->initCalls.load(), 1);
        // The init returns success after close, so one more release is needed to leave the library
        // uninitialised.
        QCOMPARE(m_script->releaseCalls.load(), releasesByClose + 1);
        QVERIFY(!m_script->initialised);
        QVERIFY(!xv_connected);
    }

    void refusedNormalModeReleases()
    {
        m_script->calibrationModeOk = false;
        // Calls init directly: when fakeMode refuses, it returns -1 and releases the library
        // exactly once.
        QCOMPARE(device_xv_init(), -1);
        QCOMPARE(m_script->releaseCalls.load(), 1);
    }

    void events_data()
    {
        QTest::addColumn<int>("eventId");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("acquiring");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("timeout");
        // Starting from all flags set.
        QTest::newRow("connected") << 1 << true << false << false << true;
        // A frame handed over before the library let go is still stored.
        QTest::newRow("disconnected") << 2 << false << false << true << true;
        QTest::newRow("exposure started") << 5 << true << true << true << true;
        QTest::newRow("time-out") << 7 << true << true << true << true;
        QTest::newRow("other") << 3 << true << true << true << true;
    }
    void events()
    {
        QFETCH(int, eventId);
        QFETCH(bool, connected);
        QFETCH(bool, acquiring);
        QFETCH(bool, ready);
        QFETCH(bool, timeout);
        xv_connected = xv_acquiring = xv_image_ready = true;
        // For event 7, timeout starts false so the row shows the event setting it; for the other
        // ids it starts true so the row shows it left alone.
        xv_timeout = eventId == 7 ? false : true;
        // The callback returns 1 for every id in the table.
        QCOMPARE(device_xv_event_callback(eventId), 1);
        QCOMPARE(xv_connected.load(), connected);
        QCOMPARE(xv_acquiring.load(), acquiring);
        QCOMPARE(xv_image_ready.load(), ready);
        QCOMPARE(xv_timeout.load(), timeout);
    }

    void frameIsScaledToItsMaximum()
    {
        // Scaling alone, before the contrast step.
        const std::vector<uint32_t> px{0, 1, 2, 3, 100, 200, 300, 400};
        // Scaling is by the frame's own maximum, here 400.
        const QByteArray gray = xv_normalise(px.data(), 4, 2);
        QCOMPARE(gray, QByteArray::fromHex("000001013f7fbfff"));
        // Values at and near the 32-bit maximum.
        const std::vector<uint32_t> big{0xffffffffu, 0x7fffffffu};
        QCOMPARE(xv_normalise(big.data(), 2, 1), QByteArray::fromHex("ff7f"));
    }

    void frameBecomesResultFile()
    {
        // Rows get brighter downwards; the result keeps size and row order.
        const int w = 120, h = 90;
        std::vector<uint32_t> px(size_t(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[size_t(y * w + x)] = uint32_t(y * 1000 + (x % 7) * 50);
        const QImage result = deliver(px, w, h);
        QCOMPARE(result.size(), QSize(w, h));
        QVERIFY(result.isGrayscale());
        QVERIFY(xv_image_ready);
        QVERIFY(!xv_acquiring);
        // Only result.bmp is expected from a frame; no copy of the raw frame is left beside it.
        QVERIFY(!QFile::exists("images/ori_sdk.bmp"));
        const auto rowMean = [&](int y) {
            int sum = 0;
            for (int x = 0; x < w; ++x)
                sum += qGray(result.pixel(x, y));
            // Integer mean of the gray levels along one row.
            return sum / w;
        };
        // Row order is kept: the last row's mean must exceed the first row's by more than 100
        // levels.
        QVERIFY(rowMean(h - 1) > rowMean(0) + 100);
    }

    void blackFrameStaysBlack()
    {
        // No division by a zero maximum. Equalising a flat tile lifts it by
        // a few levels (the redistributed clip), evenly.
        const QImage result = deliver(std::vector<uint32_t>(200 * 150, 0), 200, 150);
        QCOMPARE(result.size(), QSize(200, 150));
        const int level = qGray(result.pixel(0, 0));
        QVERIFY(level <= 3);
        for (int y = 0; y < result.height(); ++y)
            for (int x = 0; x < result.width(); ++x)
                QCOMPARE(qGray(result.pixel(x, y)), level);
    }

    void frameWithoutPixelsLeavesNoResult()
    {
        // Writes a result.bmp first, so the next check shows that a frame with no pixels does not
        // leave the old one in place.
        deliver(std::vector<uint32_t>(12, 7), 4, 3);
        QVERIFY(QFile::exists("images/result.bmp"));
        const QImage none = deliver({}, 0, 3);
        QVERIFY(none.isNull()); // the previous frame is not handed over again
        // The frame is still marked ready even though no result was written.
        QVERIFY(xv_image_ready);
    }

    // An imported calibration counts as working once a frame through it is a
    // picture; until then the next import keeps the file before it.
    void armedCalibrationCountedAsWorking_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("held"); // the images folder held for an import
        QTest::addColumn<bool>("worked");
        QTest::newRow("picture") << "picture" << false << true;
        QTest::newRow("picture while images are held") << "picture" << true << true;
        QTest::newRow("noise") << "noise" << false << false;
        QTest::newRow("blank") << "blank" << false << false;
        QTest::newRow("saturated") << "saturated" << false << false;
    }
    // Arms calibration 1.25 over a working 1.0, delivers one frame and imports 0.75. The .previous
    // file then shows what the import kept: 1.25 if the frame counted as working, 1.0 if not.
    void armedCalibrationCountedAsWorking()
    {
        QFETCH(QString, frame);
        QFETCH(bool, held);
        QFETCH(bool, worked);
        const auto calibration = [](float gain) {
            // A one-line header, then the gain's four raw bytes in host order.
            return QByteArray("XVCAL1 1\n") + QByteArray(reinterpret_cast<const char *>(&gain), 4);
        };
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
        };
        QDir("Calibration").removeRecursively();
        QVERIFY(QDir().mkpath("Calibration"));
        QVERIFY(QDir().mkpath("picked"));
        // Writes the picked file and succeeds only if importFile reports Copied.
        const auto importPicked = [&](float gain) {
            return write("picked/xv_calibration.dat", calibration(gain)) &&
                   DeviceSettings::importFile("picked/xv_calibration.dat", "Calibration/") ==
                       DeviceSettings::Import::Copied;
        };
        QVERIFY(write("Calibration/xv_calibration.dat", calibration(1.0f)));
        QVERIFY(importPicked(1.25f));
        // A ramp across the rows for a picture.
        const int w = 64, h = 48;
        std::mt19937 rng(9);
        std::vector<uint32_t> px(size_t(w * h));
        for (int i = 0; i < w * h; ++i) {
            const int x = i % w;
            // noise: random below 16384. blank: one constant value. saturated: left half 0, right
            // half the ramp. picture: ramp 3000 + x*100, from 3000 to 9300 across a row.
            px[size_t(i)] = frame == "noise"                      ? uint32_t(rng() % 16384)
                            : frame == "blank"                    ? 16287u
                            : (frame == "saturated" && x < w / 2) ? 0u
                                                                  : uint32_t(3000 + x * 100);
        }
        ImagesHold::set(held);
        {
            // Releases the hold even if deliver fails, so later slots do not run with images held.
            const auto release = qScopeGuard([] { ImagesHold::set(false); });
            deliver(px, w, h);
        }
        QVERIFY(importPicked(0.75f));
        QFile previous("Calibration/xv_calibration.dat.previous");
        QVERIFY(previous.open(QIODevice::ReadOnly));
        QCOMPARE(previous.readAll(), calibration(worked ? 1.25f : 1.0f));
    }

    // While the images folder is held (a patient-data import, or its failed
    // rollback until the restart), a frame leaves it untouched, an earlier
    // result included, and is kept outside it for the coordinator to report.
    void heldFrameWroteIntoTheImagesFolder()
    {
        // Cleared so the kept path checked below can only come from this slot.
        QDir("log").removeRecursively();
        const int w = 40, h = 30;
        // A 40x30 frame of 7s leaves the earlier result.bmp that must survive the held frame.
        deliver(std::vector<uint32_t>(size_t(w * h), 7), w, h);
        const QMap<QString, QByteArray> before = folderContents(QDir("images").absolutePath());
        QVERIFY(before.contains("result.bmp"));
        // Drains any kept path left by an earlier frame.
        UnrecordedFrame::takeLastKept();
        ImagesHold::set(true);
        const auto release = qScopeGuard([] { ImagesHold::set(false); });
        std::vector<uint32_t> px(size_t(w * h));
        for (size_t i = 0; i < px.size(); ++i)
            px[i] = uint32_t(i);
        // Set so the test can see the callback clear it while images are held.
        xv_acquiring = true;
        deliver(px, w, h);
        QVERIFY(xv_image_ready);
        QVERIFY(!xv_acquiring);
        // The images folder must match byte for byte, result.bmp included.
        QCOMPARE(folderContents(QDir("images").absolutePath()), before);
        const QString kept = UnrecordedFrame::takeLastKept();
        QVERIFY2(kept.startsWith("log/"), qPrintable(kept));
        const QImage frame(kept);
        QCOMPARE(frame.size(), QSize(w, h));
        // Scaled to the frame's maximum, 1199: pixel i is i * 255 / 1199.
        QCOMPARE(qGray(frame.pixel(w - 1, h - 1)), 255);
        // Pixel (10, 0) is i = 10: 10 * 255 / 1199 = 2550 / 1199, which is 2.
        QCOMPARE(qGray(frame.pixel(10, 0)), 2);
        QCOMPARE(qGray(frame.pixel(0, 20)), 170); // i = 800
    }
};

QTEST_GUILESS_MAIN(tst_XvDevice)
#include "tst_xvdevice.moc"
