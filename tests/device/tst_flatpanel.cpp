// The flat-panel back end over the simulated library: connection, sleep and
// wake, the correction option, trigger codes and frame hand-over.

#include "Device_iRay.h"
#include "FpdSysLoader.h"
#include "Localconfig.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QtTest>

namespace
{

using FireFn = void (*)(int32_t);

FireFn simFire()
{
    static QLibrary lib(QStringLiteral(TEST_RUN_DIR "/libFpdSys.so"));
    return reinterpret_cast<FireFn>(lib.resolve("FpdSimFire"));
}

// Writes content over any existing file. A failing QVERIFY here returns only from this helper, so
// the calling test is marked failed but goes on running its own steps.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

} // namespace

// The slots run in declaration order and share one Device_iRay and the global iray_* state, so
// each test relies on what the earlier ones left. connectsWhenOpened makes the connection that the
// frame, trigger and close tests expect, and the close tests leave the back end connected again
// for newBackEndEndsTheOldMonitor.
class tst_FlatPanel : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    // Created in initTestCase, replaced by a fresh back end in newBackEndEndsTheOldMonitor, and
    // deleted in cleanupTestCase after its monitor has finished.
    Device_iRay *m_device = nullptr;

private slots:
    void initTestCase()
    {
        // Set before any back end exists. The work folder and workdir_path.txt are also prepared
        // before the Device_iRay is constructed on the last line.
        FpdSysLoader::setLibraryPath(QStringLiteral(TEST_RUN_DIR "/libFpdSys.so"));
        QVERIFY(copyFromRunDir("work_dir"));
        writeFile("workdir_path.txt", "./work_dir/Rodud0001X");
        // Fails early if the simulator's fire entry point cannot be resolved, since the frame
        // tests call the pointer without checking it.
        QVERIFY(simFire());
        m_device = new Device_iRay;
    }

    void cleanupTestCase()
    {
        // Close and exit, then wait for the monitor to finish before deleting the device. Once
        // that is done, no adapter is left loaded.
        m_device->device_iRay_close();
        m_device->device_iRay_exit();
        QTRY_VERIFY_WITH_TIMEOUT(m_device->monitorFinished(), 60000);
        QVERIFY(!iray_loader.load());
        delete m_device;
    }

    void correctionOption_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing") << QStringList{} << "" << 131072;
        QTest::newRow("both") << QStringList{"a.dft", "b.gn"} << "" << 1441792;
        QTest::newRow("gain only, capital letters") << QStringList{"B.GN"} << "" << 393216;
        QTest::newRow("defect only") << QStringList{"x.dft"} << "" << 1179648;
        // The appended line feed makes the path name a folder that does not exist, so the
        // correction files are not found and the result matches the "nothing" row.
        QTest::newRow("line end in file names the wrong folder") << QStringList{"a.dft", "b.gn"} << "\n"
                                                                 << 131072;
    }
    void correctionOption()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, suffix);
        QFETCH(int, expected);
        // Each row builds its own folder from its data tag, with spaces and commas replaced, so
        // files written for one row are never seen by another.
        const QString folder =
            QStringLiteral("corr_%1").arg(QTest::currentDataTag()).replace(' ', '_').replace(',', '_');
        QDir().mkpath(folder + "/Correct/Default");
        for (const QString &f : files)
            writeFile(folder + "/Correct/Default/" + f, "x");
        QCOMPARE(iray_correction_option_for(folder + suffix), expected);
    }

    void triggerCodes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<int>("modeCode");
        QTest::addColumn<int>("thresholdCode");
        QTest::newRow("AC 150") << "AC"
                                << "150uGy" << 7 << 5;
        QTest::newRow("DC 50") << "DC"
                               << "50uGy" << 6 << 3;
        QTest::newRow("DC 5") << "DC"
                              << "5uGy" << 6 << 1;
        // Lower-case spellings give the same codes as "DC" and "50uGy", so the matching is
        // case-sensitive.
        QTest::newRow("lower case is not a code") << "ac"
                                                  << "200ugy" << 6 << 3;
    }
    void triggerCodes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, threshold);
        QFETCH(int, modeCode);
        QFETCH(int, thresholdCode);
        QCOMPARE(iray_trigger_mode_code(mode), modeCode);
        QCOMPARE(iray_threshold_code(threshold), thresholdCode);
    }

    void connectsWhenOpened()
    {
        QVERIFY(!iray_connected);
        m_device->device_iRay_open();
        m_device->device_iRay_open(); // a level: no second attempt
        QTRY_VERIFY_WITH_TIMEOUT(iray_connected.load(), 60000);
        QVERIFY(iray_loader.load());
        // The trigger settings went to the detector.
        int32_t mode = 0;
        // Reads the trigger mode back through the adapter. A return of 0 means the read succeeded,
        // and 6 is the code that triggerCodes expects for "DC".
        QCOMPARE(iray_loader.load()->getAttrInt(Fpd::AttrTriggerMode, &mode), 0);
        QCOMPARE(mode, 6);
    }

    void frameBecomesResultFile()
    {
        QVERIFY(iray_connected);
        // Removed first so the size check cannot pass on a file left by an earlier run.
        QFile::remove("images/result.bmp");
        simFire()(0);
        QTRY_VERIFY_WITH_TIMEOUT(iray_image_ready.load(), 60000);
        QVERIFY(!iray_acquiring);
        const QImage result("images/result.bmp");
        QCOMPARE(result.size(), QSize(1000, 1300));
        QCOMPARE(iray_frame_width.load(), 1000);
        // Empties the handed-over frame queue so the next test starts with no frame waiting.
        iray_ready_frames.clear();
    }

    void triggerFileFiresExposure()
    {
        // What fire_exposure leaves in the working directory.
        iray_ready_frames.clear();
        // Writing this file starts an exposure. The file is then consumed, which is why the test
        // expects it to be gone.
        writeFile("exposure.trigger", "frame\n");
        QTRY_VERIFY_WITH_TIMEOUT(iray_image_ready.load(), 60000);
        QVERIFY(!QFile::exists("exposure.trigger"));
        iray_ready_frames.clear();
    }

    void staleTriggerFileIsDropped()
    {
        // Aged before it appears under its name: the sensor polls for the
        // file and would take a fresh one as an exposure.
        writeFile("exposure.trigger.new", "frame\n");
        // The file is written under a temporary name, back-dated by 60 seconds, and only then
        // renamed. The sensor therefore first sees it already stale, and is expected to delete it
        // without acquiring.
        QFile f("exposure.trigger.new");
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        f.close();
        QVERIFY(f.rename("exposure.trigger"));
        QTRY_VERIFY(!QFile::exists("exposure.trigger"));
        QVERIFY(!iray_acquiring);
        QVERIFY(!iray_image_ready);
    }

    void waitImageTimeoutEndsAcquisition()
    {
        // With argument 1, the simulator starts an acquisition that delivers no image. Acquisition
        // must then end on the image-wait time-out, with no frame marked ready.
        simFire()(1);
        QTRY_VERIFY_WITH_TIMEOUT(iray_acquiring.load(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!iray_acquiring.load(), 5000);
        QVERIFY(!iray_image_ready);
    }

    void closeDisconnectsAtOnceThenSleeps()
    {
        QVERIFY(iray_connected);
        // Close clears the connected flag at once. Sleep follows asynchronously, and when it does
        // the adapter is released.
        m_device->device_iRay_close();
        QVERIFY(!iray_connected);
        QTRY_VERIFY_WITH_TIMEOUT(iray_asleep.load(), 5000);
        QVERIFY(!iray_loader.load());
        QVERIFY(!iray_connected);
    }

    void closeThenOpenReconnects()
    {
        m_device->device_iRay_open();
        QTRY_VERIFY_WITH_TIMEOUT(iray_connected.load(), 60000);
        m_device->device_iRay_close();
        m_device->device_iRay_open();
        // Opening right after a close finds the back end still disconnected; the connection comes
        // back later, on its own.
        QVERIFY(!iray_connected);
        QTRY_VERIFY_WITH_TIMEOUT(iray_connected.load(), 60000);
    }

    // A main window built again (as the login window does) makes a new back
    // end before the old monitor has seen its exit; that monitor used to stay
    // alive beside the new one, both releasing the same library adapter.
    void newBackEndEndsTheOldMonitor()
    {
        QVERIFY(iray_connected);
        m_device->device_iRay_close();
        m_device->device_iRay_exit();
        auto *next = new Device_iRay;
        next->device_iRay_open();
        // The old monitor must finish even though a new back end is already opening. Only after it
        // has finished is the old device deleted, and then the new monitor must still be running.
        QTRY_VERIFY_WITH_TIMEOUT(m_device->monitorFinished(), 60000);
        delete m_device;
        m_device = next;
        QTRY_VERIFY_WITH_TIMEOUT(iray_connected.load(), 60000);
        QVERIFY(!m_device->monitorFinished());
    }
};

QTEST_MAIN(tst_FlatPanel)
#include "tst_flatpanel.moc"
