// The eight-frame calibration run against the simulated XV library, with the
// library's answers scripted per case and every call recorded in order with
// the run's signals.

#include "DeviceCalibration.h"
#include "DeviceSettings.h"
#include "TestSupport.h"
#include "XvCallLog.h"
#include "XvLibrary.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace
{

// Both dimensions are written into the device settings once per test case, so each raw frame file
// is 6 * 4 * 4 = 96 bytes.
constexpr int kWidth = 6;
constexpr int kHeight = 4;

// A file that cannot be opened reads as an empty array, so a missing file simply compares unequal
// to any content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The function returns true only if the file opens and every byte is written. Truncate lets
// shorter content replace a longer file.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Each 32-bit value becomes four bytes, lowest first; 0x01020304 becomes 04 03 02 01, the layout
// the raw files are compared against.
QByteArray littleEndian(const std::vector<uint32_t> &pixels)
{
    QByteArray bytes;
    for (uint32_t v : pixels)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((v >> shift) & 0xff));
    return bytes;
}

// The matching entries keep their order in the log.
QStringList starting(const QStringList &entries, const QString &prefix)
{
    QStringList out;
    for (const QString &e : entries)
        if (e.startsWith(prefix))
            out << e;
    return out;
}

// The last n entries are returned; n = 0 gives an empty list.
QStringList tail(const QStringList &entries, int n)
{
    return entries.mid(entries.size() - n);
}

// Holds the run inside the library's init until opened, so that an end can
// arrive at a known step however the threads are scheduled.
class InitGate
{
public:
    // The library's init pointer is replaced with InitGate::init, and the previous one is kept in
    // s_next. The state is static because the library calls a plain function with no object, so
    // only one gate may exist at a time.
    InitGate()
    {
        s_held = false;
        s_open = false;
        XvFunctions f = xvLibrary();
        s_next = f.init;
        f.init = &InitGate::init;
        setXvLibrary(f);
    }
    // The gate opens first, so that a run still held inside init is not left waiting, and only
    // then restores the saved init.
    ~InitGate()
    {
        open();
        XvFunctions f = xvLibrary();
        f.init = s_next;
        setXvLibrary(f);
    }
    // This blocks until the run's thread has entered init.
    void waitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(s_mutex);
        s_wake.wait(lock, [] { return s_held; });
    }
    // The flag is set under the lock and the waiters are woken after it is released.
    void open()
    {
        {
            std::lock_guard<std::mutex> g(s_mutex);
            s_open = true;
        }
        s_wake.notify_all();
    }

private:
    // The call marks itself held, wakes waitUntilHeld, then waits for open(). The saved init runs
    // after the lock is released, so the real library call never holds the mutex.
    static int XV_CALL init(const char *dir)
    {
        {
            std::unique_lock<std::mutex> lock(s_mutex);
            s_held = true;
            s_wake.notify_all();
            s_wake.wait(lock, [] { return s_open; });
        }
        return s_next(dir);
    }
    static inline std::mutex s_mutex;
    static inline std::condition_variable s_wake;
    static inline bool s_held = false;
    static inline bool s_open = false;
    static inline int(XV_CALL *s_next)(const char *) = nullptr;
};

} // namespace

class tst_Calibration : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    std::unique_ptr<XvCallLog> m_log;
    // Each connection captures the raw log pointer, and cleanup() resets the run before the log,
    // so no signal can reach a log that is already destroyed.
    std::unique_ptr<DeviceCalibration> m_calibration;

    // Before frame k is fired, this waits for the k-th waitData, meaning the run has armed for
    // that frame; a frame fired earlier could arrive before arming.
    void expose(int frames)
    {
        for (int k = 1; k <= frames; ++k) {
            QTRY_COMPARE(m_log->count("waitData"), k);
            xvSimFire(0);
        }
    }

private slots:
    void initTestCase() { QVERIFY(writeXvSettings(kWidth, kHeight)); }

    // Each test starts with no scripted faults, an empty Calibration folder, no preview image, the
    // default detector wait, and a fresh log and run.
    void init()
    {
        xvSimResetFaults();
        QDir("Calibration").removeRecursively();
        QVERIFY(QDir().mkpath("Calibration"));
        QFile::remove("images/1ori_sdk.bmp");
        DeviceCalibration::setDetectorWait(std::chrono::milliseconds(10500));
        m_log = std::make_unique<XvCallLog>();
        m_calibration = std::make_unique<DeviceCalibration>();
        // Recorded on the run's thread, so signals and library calls share one order.
        const auto direct = Qt::DirectConnection;
        DeviceCalibration *c = m_calibration.get();
        XvCallLog *log = m_log.get();
        connect(
            c, &DeviceCalibration::waitDevice, c, [log] { log->add("waitDevice"); }, direct);
        connect(
            c, &DeviceCalibration::waitData, c, [log] { log->add("waitData"); }, direct);
        connect(
            c, &DeviceCalibration::beginData, c, [log] { log->add("beginData"); }, direct);
        connect(
            c, &DeviceCalibration::endData, c,
            [log](int i) { log->add(QStringLiteral("endData %1").arg(i)); }, direct);
        connect(
            c, &DeviceCalibration::finishCalib, c, [log] { log->add("finishCalib"); }, direct);
        connect(
            c, &DeviceCalibration::failRead, c,
            [log](int e) { log->add(QStringLiteral("failRead %1").arg(e)); }, direct);
    }
    void cleanup()
    {
        m_calibration.reset(); // cancels and waits for a run a failed check left behind
        m_log.reset();
        xvSimResetFaults();
    }

    void fullRunStoresEightRawFramesThenGenerates()
    {
        m_calibration->beginExpose();
        expose(8);
        QTRY_VERIFY(m_log->all().contains("finishCalib"));
        m_calibration->waitForEnd();
        const QStringList log = m_log->all();

        // A run begins with init, mode and then the wait for the detector.
        QCOMPARE(log.mid(0, 3), (QStringList{"init 0", "mode 0", "waitDevice"}));
        // The eight stored frames are reported as endData 2 through endData 9.
        QCOMPARE(starting(log, "endData"), (QStringList{"endData 2", "endData 3", "endData 4", "endData 5",
                                                        "endData 6", "endData 7", "endData 8", "endData 9"}));
        // Each frame is armed once with "start 0", and a successful run never stops the library.
        QCOMPARE(log.count("start 0"), 8);
        // Generation reads the raw folder and writes into the calibration folder, then the library
        // is released, and finishCalib comes last.
        QCOMPARE(tail(log, 4), (QStringList{"endData 9", "generate ./Calibration/RawFile ./Calibration",
                                            "release", "finishCalib"}));
        QCOMPARE(log.count("stop"), 0);

        // Each raw file holds its frame's values exactly as delivered.
        const auto frames = m_log->frames();
        QCOMPARE(int(frames.size()), 8);
        for (int k = 1; k <= 8; ++k) {
            // Raw file k holds frame k - 1 of those the simulation delivered, written as
            // little-endian 32-bit values.
            const QByteArray raw = readAll(QStringLiteral("Calibration/RawFile/raw%1.raw").arg(k));
            QCOMPARE(raw.size(), kWidth * kHeight * 4);
            QCOMPARE(raw, littleEndian(frames[size_t(k - 1)]));
        }
        QVERIFY(QFile::exists("Calibration/xv_calibration.dat"));
        const QImage preview("images/1ori_sdk.bmp");
        QCOMPARE(preview.size(), QSize(kWidth, kHeight));
        QVERIFY(preview.isGrayscale());
    }

    void failures_data()
    {
        QTest::addColumn<int>("exposures"); // frames the test exposes
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("end"); // the log's last entries
        // When init fails, nothing was opened, so the log ends on the failure and has no release.
        QTest::newRow("init fails, nothing to release")
            << 0 << "init 16" << QStringList{} << QStringList{"init 16", "failRead 16"};
        // The first two frames are stored; the third arming fails with code 14, which is reported
        // before the release.
        QTest::newRow("code 14 on the third start")
            << 2 << "start 3 14" << QStringList{"endData 2", "endData 3"}
            << QStringList{"start 14", "failRead 14", "release"};
        // The first frame is exposed and stored, and the unplug comes while the run is armed for
        // frame 2.
        QTest::newRow("unplugged while armed") << 1 << "unplug at frame 2" << QStringList{"endData 2"}
                                               << QStringList{"waitData", "stop", "failRead 99", "release"};
        // A file at the raw folder's path makes the first frame's write fail with code 19 right
        // after beginData.
        QTest::newRow("raw frame cannot be written") << 1 << "raw folder blocked" << QStringList{}
                                                     << QStringList{"beginData", "failRead 19", "release"};
    }
    void failures()
    {
        QFETCH(int, exposures);
        QFETCH(QString, fault);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, end);
        if (fault == "init 16") {
            xvSimFailInit(16);
        } else if (fault == "start 3 14") {
            xvSimFailStart(3, 14);
        } else if (fault == "raw folder blocked") {
            // Opening the file for writing creates it empty.
            QFile block("Calibration/RawFile"); // a file where the folder belongs
            QVERIFY(block.open(QIODevice::WriteOnly));
        }

        m_calibration->beginExpose();
        expose(exposures);
        if (fault == "unplug at frame 2") {
            QTRY_COMPARE(m_log->count("waitData"), 2);
            xvSimUnplug();
        }
        // This waits until the single failure is reported, which ends the run.
        QTRY_COMPARE(starting(m_log->all(), "failRead").size(), 1);
        m_calibration->waitForEnd();
        const QStringList log = m_log->all();
        QCOMPARE(starting(log, "endData"), stored);
        QCOMPARE(tail(log, end.size()), end);
        QCOMPARE(starting(log, "failRead").size(), 1);
        // release appears exactly once when the row's ending includes it, and never otherwise.
        QCOMPARE(log.count("release"), end.contains("release") ? 1 : 0);
        QVERIFY(starting(log, "generate").isEmpty());
        // Raw files exist for the first stored.size() frames and for no later ones.
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(QFile::exists(QStringLiteral("Calibration/RawFile/raw%1.raw").arg(k)),
                     k <= stored.size());
    }

    // Each row lists the frame numbers at which the library times out, one entry per time-out.
    void exposureTimeOutLeftTheRunWaitingForever_data()
    {
        QTest::addColumn<QList<int>>("timeOutsAt"); // the armed frame the library times out, in order
        QTest::newRow("first frame") << QList<int>{1};
        QTest::newRow("fifth frame") << QList<int>{5};
        QTest::newRow("twice on the same frame") << QList<int>{3, 3};
    }
    // For each frame, one time-out is fired per listed entry, each after a fresh arming, and then
    // the real frame is fired. With {3, 3}, frame 3 is armed three times, giving 10 armings in
    // all.
    void exposureTimeOutLeftTheRunWaitingForever()
    {
        QFETCH(QList<int>, timeOutsAt);
        m_calibration->beginExpose();
        int armings = 0;
        for (int frame = 1; frame <= 8; ++frame) {
            for (int at : timeOutsAt) {
                if (at != frame)
                    continue;
                ++armings;
                QTRY_COMPARE(m_log->count("waitData"), armings);
                xvSimFire(1);
            }
            ++armings;
            QTRY_COMPARE(m_log->count("waitData"), armings);
            xvSimFire(0);
        }
        QTRY_COMPARE(m_log->count("finishCalib"), 1);
        m_calibration->waitForEnd();
        const QStringList log = m_log->all();
        // One arming per frame and one more per time-out, and nothing failed.
        QCOMPARE(log.count("start 0"), 8 + timeOutsAt.size());
        QVERIFY(starting(log, "failRead").isEmpty());
        QCOMPARE(starting(log, "endData").size(), 8);
        for (int k = 1; k <= 8; ++k)
            QVERIFY(QFile::exists(QStringLiteral("Calibration/RawFile/raw%1.raw").arg(k)));
    }

    // With no detector present and a 600 ms wait, the run must give up with code 98 no sooner than
    // that. It waited once and never armed, so it never stops the library.
    void noDetectorGivesUpAfterTheWait()
    {
        xvSimUnplug();
        DeviceCalibration::setDetectorWait(std::chrono::milliseconds(600));
        QElapsedTimer clock;
        clock.start(); // before the wait begins, so the bound holds however late the check looks
        m_calibration->beginExpose();
        QTRY_COMPARE(m_log->count("failRead 98"), 1);
        QVERIFY(clock.elapsed() >= 600);
        QCOMPARE(m_log->count("waitDevice"), 1);
        m_calibration->waitForEnd();
        QCOMPARE(tail(m_log->all(), 2), (QStringList{"failRead 98", "release"}));
        QCOMPARE(m_log->count("release"), 1);
        QCOMPARE(m_log->count("stop"), 0);
    }

    // "end" is a marker the test writes into the log just before endExpose, so the entries after
    // it are what the cancellation caused.
    void cancel_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QStringList>("after");
        // endExpose disarms once itself; the run disarms again only when armed.
        QTest::newRow("right after start") << "start" << QStringList{"end", "stop", "release"};
        QTest::newRow("waiting for the detector") << "waitDevice" << QStringList{"end", "stop", "release"};
        QTest::newRow("armed") << "waitData" << QStringList{"end", "stop", "stop", "release"};
    }
    void cancel()
    {
        QFETCH(QString, when);
        QFETCH(QStringList, after);
        // Unplugging keeps the run waiting for a detector.
        if (when == "waitDevice")
            xvSimUnplug();
        // The gate is built only for the "start" row, where the run is held inside init.
        std::optional<InitGate> gate;
        if (when == "start")
            gate.emplace();
        m_calibration->beginExpose();
        if (gate)
            gate->waitUntilHeld(); // the run has started, and stays short of arming
        else
            QTRY_COMPARE(m_log->count(when), 1);
        m_log->add("end");
        m_calibration->endExpose();
        // The gate opens only after endExpose, so the end arrives while the run is still inside
        // init.
        if (gate)
            gate->open();
        m_calibration->waitForEnd();
        // Resetting the gate restores the library's own init before the next test.
        gate.reset();
        QStringList since = m_log->since("end");
        // The run goes on starting after the end came.
        for (const char *starting : {"init 0", "mode 0", "waitDevice"})
            since.removeAll(starting);
        QCOMPARE(since, after);
        // A cancelled run reports neither a failure nor a finished calibration.
        QVERIFY(starting(m_log->all(), "failRead").isEmpty());
        QCOMPARE(m_log->count("finishCalib"), 0);
    }

    // A run that failed in init leaves the object able to begin a full run again.
    void runsAgainAfterAFailure()
    {
        xvSimFailInit(5);
        m_calibration->beginExpose();
        QTRY_COMPARE(m_log->count("failRead 5"), 1);
        m_calibration->waitForEnd();
        m_calibration->beginExpose();
        expose(8);
        QTRY_COMPARE(m_log->count("finishCalib"), 1);
    }

    // A file for another sensor size is imported (it will not arm), then the
    // sensor is calibrated: the next import keeps the calibrated file.
    void importAfterACalibrationRunLostTheCalibratedFile()
    {
        // The header count 24 equals kWidth * kHeight, followed by four bytes per gain.
        QByteArray working("XVCAL1 24\n");
        for (int i = 0; i < kWidth * kHeight; ++i)
            working.append("\0\0\x80\x3f", 4);                    // gains of 1.0
        // The explicit length of 13 (9 header bytes plus one 4-byte gain) is needed because the
        // data holds zero bytes.
        const QByteArray otherSize("XVCAL1 1\n\0\0\x80\x3f", 13); // one gain of 1.0
        const QByteArray next("XVCAL1 1\n\0\0\0\x3f", 13);        // one gain of 0.5
        QVERIFY(writeFile("Calibration/xv_calibration.dat", working));
        QVERIFY(QDir().mkpath("picked"));
        QVERIFY(writeFile("picked/xv_calibration.dat", otherSize));
        QCOMPARE(DeviceSettings::importFile("picked/xv_calibration.dat", "Calibration/"),
                 DeviceSettings::Import::Copied);

        m_calibration->beginExpose();
        expose(8);
        QTRY_COMPARE(m_log->count("finishCalib"), 1);
        m_calibration->waitForEnd();
        const QByteArray calibrated = readAll("Calibration/xv_calibration.dat");
        // The generated file is 10 header bytes plus 96 gain bytes, 106 in all.
        QCOMPARE(calibrated.size(), int(strlen("XVCAL1 24\n")) + kWidth * kHeight * 4);

        QVERIFY(writeFile("picked/xv_calibration.dat", next));
        QCOMPARE(DeviceSettings::importFile("picked/xv_calibration.dat", "Calibration/"),
                 DeviceSettings::Import::Copied);
        // The import replaces the file and keeps the one it replaced under the .previous name.
        QCOMPARE(readAll("Calibration/xv_calibration.dat"), next);
        QCOMPARE(readAll("Calibration/xv_calibration.dat.previous"), calibrated);
    }

    void frameAfterTheEighthOnlyReplacesThePreview()
    {
        // The largest value, 400, maps to 255, and 0 maps to 0.
        std::vector<uint32_t> pixels{0, 1, 2, 3, 100, 200, 300, 400};
        XvImage image{};
        image.width = 4;
        image.height = 2;
        image.pixels = pixels.data();
        QVERIFY(QDir().mkpath("Calibration/RawFile"));
        // An index past the eighth frame makes the callback write no raw file and leave the index
        // unchanged.
        calib_frame_index = 9;
        calibration_image_callback(&image);
        QCOMPARE(calib_frame_index.load(), 9);
        QVERIFY(QDir("Calibration/RawFile").entryList(QDir::Files).isEmpty());
        const QImage preview("images/1ori_sdk.bmp");
        QCOMPARE(preview.size(), QSize(4, 2));
        // Worked out by hand: v * 255 / 400, truncated.
        const int expected[] = {0, 0, 1, 1, 63, 127, 191, 255};
        // For example, 300 * 255 / 400 = 191.25, which is stored as 191.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(qGray(preview.pixel(i % 4, i / 4)), expected[i]);
    }
};

QTEST_GUILESS_MAIN(tst_Calibration)
#include "tst_calibration.moc"
