// The XV sensor handed to the calibration window around an exposure, seen
// from the main window: the exposure is stored under its patient and tooth
// before the calibration gets the library, and the sensor works again once
// the window closes.

#include "MainWindowFixture.h"

#include "CalibrationWidget.h"
#include "DeviceStatus.h"
#include "FrameReadyWake.h"
#include "SensorTestSupport.h"
#include "XvCallLog.h"
#include "XvDetectorApi.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

using namespace workbench_test;
using sensor_test::resultRows;

namespace
{

void setTransferMs(int ms)
{
    QFile file(QStringLiteral("sdk/Settings/xv.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    file.close();
    for (QString &line : lines)
        if (line.startsWith("TransferMs="))
            line = QStringLiteral("TransferMs=%1").arg(ms);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n').toUtf8());
}

QStringList unrecordedFiles()
{
    QStringList out;
    for (const char *folder : {"images", "log"})
        for (const QString &f : QDir(folder).entryList({"unrecorded-*"}, QDir::Files))
            out << QStringLiteral("%1/%2").arg(QLatin1String(folder), f);
    return out;
}

} // namespace

class tst_CalibrationHandover : public QObject, public MainWindowFixture
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;

    QLabel *statusLine() const { return w->findChild<QLabel *>("label_device"); }
    QLabel *tooth36() const { return w->findChild<QLabel *>("label_30"); }
    void openCalibration() { w->findChild<QAction *>("device_calibration")->trigger(); }

    void armForTooth()
    {
        QTest::mouseClick(tooth36(), Qt::LeftButton);
        QVERIFY(w->isToothChosen());
        QTRY_VERIFY(w->isExposing());
    }

private slots:
    void initTestCase()
    {
        sensor_test::installSimulatedSensors();
        // A small sensor: its read-out takes the time set, also where the
        // frame is made and processed slowly (sanitizer builds).
        QVERIFY(writeXvSettings(300, 400));
        QVERIFY(sensor_test::installXvCalibration());
    }

    void init()
    {
        xvSimResetFaults();
        m_notices.clear();
    }

    void cleanup()
    {
        FrameReadyWake::setListener(nullptr);
        shutDownWindow();
        xvSimResetFaults();
    }

    // moment: "frame arrived" opens the calibration after the library handed
    // the frame over but before the coordinator took it; "read-out" while the
    // sensor still transfers it; "filed" once the frame is filed, before the
    // coordinator's re-arm that follows it has run.
    void exposureLostWhenCalibrationOpensAroundTheShot_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("frame arrived") << "frame arrived";
        QTest::newRow("read-out") << "read-out";
        QTest::newRow("filed") << "filed";
    }
    void exposureLostWhenCalibrationOpensAroundTheShot()
    {
        QFETCH(QString, moment);
        setTransferMs(moment == "read-out" ? 1500 : 0);
        setUpWindow(WithPatient, [] { sensor_test::freshRun("XV"); });
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, 15000);
        auto handedOver = std::make_unique<XvCallLog>();
        armForTooth();
        QTRY_VERIFY_WITH_TIMEOUT(handedOver->count("start 0") == 1, 15000);
        // What reaches the library from here until the calibration hands it back.
        handedOver->add("armed");

        if (moment == "frame arrived") {
            // Replaces the coordinator's wake-up, so it finds the frame at its
            // next regular look at the earliest; the menu comes first.
            // Posted by name: a functor made on the sensor's thread would be a
            // hand-over the thread checker cannot see through Qt's queue.
            QAction *calibration = w->findChild<QAction *>("device_calibration");
            FrameReadyWake::setListener(
                [calibration] { QMetaObject::invokeMethod(calibration, "trigger", Qt::QueuedConnection); });
            xvSimFire(0);
            QTRY_VERIFY_WITH_TIMEOUT(w->calibrationWindow()->isVisible(), 15000);
        } else if (moment == "filed") {
            m_notices.holdOpen("结果新建成功", [this] { openCalibration(); });
            xvSimFire(0);
            QTRY_VERIFY_WITH_TIMEOUT(w->calibrationWindow()->isVisible(), 60000);
        } else {
            xvSimFire(0);
            QTRY_COMPARE_WITH_TIMEOUT(statusLine()->text(), DeviceStatus::uploadingText(), 15000);
            openCalibration();
            QVERIFY(w->calibrationWindow()->isVisible());
        }

        // Stored under the patient and tooth; the disk and database are fine,
        // so nothing is kept aside.
        QTRY_COMPARE(resultRows().size(), 1);
        QVERIFY2(resultRows().first().contains(" 36 "), qPrintable(resultRows().join('\n')));
        QVERIFY(unrecordedFiles().isEmpty());

        // The calibration window hands the sensor back; the next exposure is stored too.
        FrameReadyWake::setListener(nullptr);
        // The window sees the sensor go first (which ends the tooth choice);
        // under load that report can come late, and a connection read before
        // it would be the old one.
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 0, 60000);
        QVERIFY(!w->isToothChosen());
        // The close ended the arming for good: the re-arm that follows a
        // frame never reaches the library the calibration holds.
        const QStringList meanwhile = handedOver->since("armed");
        handedOver.reset();
        QVERIFY2(meanwhile.filter(QRegularExpression("^start ")).isEmpty(), qPrintable(meanwhile.join(", ")));
        const XvCallLog calls;
        w->calibrationWindow()->close();
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, 60000);
        setTransferMs(0);
        armForTooth();
        // Fired once the reopened sensor is armed again: a shot before that
        // finds no armed sensor, as on the real one.
        QTRY_VERIFY_WITH_TIMEOUT(calls.count("start 0") >= 1, 60000);
        QTRY_VERIFY(w->isExposing());
        xvSimFire(0);
        QTRY_COMPARE_WITH_TIMEOUT(resultRows().size(), 2, 60000);
    }
};

QTEST_MAIN(tst_CalibrationHandover)
#include "tst_calibration_handover.moc"
