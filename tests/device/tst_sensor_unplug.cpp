// The sensor pulled and plugged in again at every moment of an exposure,
// seen from the main window: the status line follows, nothing is stored
// twice or lost, and the next exposure is stored. Also quick exposures in a
// row and a broken frame, as the doctor sees them.

#include "MainWindowFixture.h"

#include "DeviceStatus.h"
#include "FpdSysLoader.h"
#include "SensorTestSupport.h"
#include "XvDetectorApi.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace workbench_test;
using sensor_test::fpdSim;
using sensor_test::resultRows;

namespace
{

void resetFaults()
{
    sensor_test::fpdSim().reset();
    xvSimResetFaults();
}

// Sets the read-out time of both simulated sensors ("TransferMs").
void setTransferMs(int ms)
{
    for (const QString &path :
         {QStringLiteral("work_dir/Rodud0001X/Detector.ini"), QStringLiteral("sdk/Settings/xv.ini")}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        file.close();
        for (QString &line : lines)
            if (line.startsWith("TransferMs="))
                line = QStringLiteral("TransferMs=%1").arg(ms);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n').toUtf8());
    }
}

} // namespace

class tst_SensorUnplug : public QObject, public MainWindowFixture
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;

    QLabel *statusLine() const { return w->findChild<QLabel *>("label_device"); }
    QLabel *tooth36() const { return w->findChild<QLabel *>("label_30"); }

    void openWith(const QString &type)
    {
        setUpWindow(WithPatient, [&] { sensor_test::freshRun(type); });
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, 15000);
    }

    void chooseToothAndWaitArmed()
    {
        QTest::mouseClick(tooth36(), Qt::LeftButton);
        QVERIFY(w->isToothChosen());
        QTRY_VERIFY(w->isExposing()); // the hint task armed the sensor
    }

    void fire(bool xv)
    {
        if (xv)
            xvSimFire(0);
        else
            fpdSim().fire(0);
    }

    int unplug(bool xv) { return xv ? xvSimFault("unplug") : fpdSim().fault("unplug"); }
    int replug(bool xv) { return xv ? xvSimFault("replug") : fpdSim().fault("replug"); }

private slots:
    void initTestCase()
    {
        sensor_test::installSimulatedSensors();
        sensor_test::useQuickFlatPanelTiming();
        // The XV sensor's calibration, as the calibration window would leave it.
        QVERIFY(sensor_test::installXvCalibration());
    }

    void init()
    {
        resetFaults();
        m_notices.clear();
    }

    void cleanup()
    {
        shutDownWindow();
        resetFaults();
    }

    void unplugThenReplug_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("moment");
        for (const char *type : {"K1", "XV"})
            for (const char *moment : {"idle", "armed", "uploading"})
                QTest::addRow("%s %s", type, moment) << type << moment;
    }
    void unplugThenReplug()
    {
        QFETCH(QString, type);
        QFETCH(QString, moment);
        const bool xv = type == "XV";
        // A read-out long enough to pull the cable in the middle of it; other
        // moments need none.
        setTransferMs(moment == "uploading" ? 1500 : 0);
        openWith(type);
        if (moment != "idle")
            chooseToothAndWaitArmed();
        if (moment == "uploading") {
            fire(xv);
            QTRY_COMPARE_WITH_TIMEOUT(statusLine()->text(), DeviceStatus::uploadingText(), 15000);
        }

        QCOMPARE(unplug(xv), 0);
        // The flat panel's reconnection loads its description anew.
        setTransferMs(0);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 0, 15000);
        QCOMPARE(statusLine()->text(), DeviceStatus::disconnectedText());
        QCOMPARE(replug(xv), 0);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, 15000);
        QTRY_COMPARE(statusLine()->text(), DeviceStatus::chooseToothText());

        // The chart takes a tooth again and the next exposure is stored, once.
        chooseToothAndWaitArmed();
        fire(xv);
        sensor_test::waitForFrames(1);
        QCOMPARE(resultRows(), QStringList{"1 36 images/1.bmp"});
        QTRY_VERIFY(statusLine()->text().startsWith(DeviceStatus::exposePrompt(1).chopped(1)));
        QCOMPARE(resultRows().size(), 1);
        QVERIFY(!QFile::exists("images/2.bmp"));
    }

    void quickExposuresAreAllStoredInOrder()
    {
        // Frames back to back: each finishes before the coordinator looks.
        setTransferMs(0);
        openWith("K1");
        chooseToothAndWaitArmed();
        for (int i = 0; i < 3; ++i)
            fpdSim().fire(0);
        sensor_test::waitForFrames(3);
        QCOMPARE(resultRows(), (QStringList{"1 36 images/1.bmp", "2 36 images/2.bmp", "3 36 images/3.bmp"}));
        QTRY_COMPARE(w->imageList().size(), 3);
        QVERIFY(!QFile::exists("images/4.bmp"));
    }

    void brokenFrameShowsFailedExposure()
    {
        setTransferMs(300);
        openWith("K1");
        chooseToothAndWaitArmed();
        QCOMPARE(fpdSim().fault("short-frame"), 0);
        fpdSim().fire(0);
        QTRY_COMPARE_WITH_TIMEOUT(statusLine()->text(), DeviceStatus::exposeFailedText(false), 10000);
        QVERIFY(resultRows().isEmpty());
        QVERIFY(w->isToothChosen()); // ready to expose again at once
        // The prompt comes back, and the next exposure is stored.
        QTRY_VERIFY_WITH_TIMEOUT(statusLine()->text().startsWith(DeviceStatus::exposePrompt(1).chopped(1)),
                                 8000);
        fpdSim().fire(0);
        sensor_test::waitForFrames(1);
        QCOMPARE(resultRows(), QStringList{"1 36 images/1.bmp"});
    }
};

QTEST_MAIN(tst_SensorUnplug)
#include "tst_sensor_unplug.moc"
