// The device road through the simulated sensors' fault scripts: commands
// that never complete must not hold the exit, broken frame records are
// reported, the XV library is initialised and released exactly once and a
// failing initialisation is retried, unplugging is noticed.

#include "DailyLog.h"
#include "DeviceControl.h"
#include "DeviceRelay.h"
#include "Device_XV.h"
#include "Device_iRay.h"
#include "FpdSysLoader.h"
#include "SensorTestSupport.h"
#include "TestSupport.h"
#include "XvDetectorApi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QLibrary>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <mutex>

using namespace sensor_test;

namespace
{

struct XvCounts {
    int inits = 0, releases = 0, unmatched = 0;
};
XvCounts xvCounts()
{
    XvCounts c;
    xvSimCounts(&c.inits, &c.releases, &c.unmatched);
    return c;
}

// Debug lines of the program that contain a text, collected while alive.
class LogWatch
{
public:
    explicit LogWatch(const char *text)
    {
        s_text = text;
        s_seen.clear();
        m_previous = qInstallMessageHandler(&LogWatch::handle);
    }
    ~LogWatch() { qInstallMessageHandler(m_previous); }
    QStringList seen() const
    {
        std::lock_guard<std::mutex> g(s_mutex);
        return s_seen;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        std::lock_guard<std::mutex> g(s_mutex);
        if (message.contains(QLatin1String(s_text)))
            s_seen << message;
    }
    static inline std::mutex s_mutex;
    static inline const char *s_text = "";
    static inline QStringList s_seen;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class tst_SensorFaults : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    DeviceControl *m_control = nullptr;
    DeviceRelay *m_relay = nullptr;

    // The coordinator with the given sensor, opened and reported connected.
    void openConnected(const QString &type)
    {
        useSensorType(type);
        m_control = new DeviceControl;
        m_relay = new DeviceRelay(m_control);
        QSignalSpy spy(m_relay, &DeviceRelay::change_device_state);
        m_control->open_device_slot();
        QTRY_VERIFY_WITH_TIMEOUT(states(spy).contains(1), 15000);
    }

private slots:
    void initTestCase()
    {
        installSimulatedSensors();
        useQuickFlatPanelTiming();
    }

    void init()
    {
        freshRun("K1");
        fpdSim().reset();
        xvSimResetFaults();
        iray_ready_frames.clear();
    }

    void cleanup()
    {
        delete m_control;
        m_control = nullptr;
        delete m_relay;
        m_relay = nullptr;
        QVERIFY(!iray_loader.load());
        QVERIFY(!Device_XV::openLoopRunning());
    }

    void stuckCommandDoesNotHoldExit_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("connect") << int(Fpd::CmdConnect);
        QTest::newRow("correction option") << int(Fpd::CmdSetCorrectOption);
        QTest::newRow("write parameters") << int(Fpd::CmdWriteParams);
        QTest::newRow("disconnect") << int(Fpd::CmdDisconnect);
    }
    void stuckCommandDoesNotHoldExit()
    {
        QFETCH(int, command);
        const QByteArray fault = "timeout-next-command cmd=" + QByteArray::number(command);
        if (command == Fpd::CmdDisconnect) {
            openConnected("K1"); // the disconnect comes with the exit's close
        } else {
            useSensorType("K1");
            m_control = new DeviceControl;
            m_control->open_device_slot();
        }
        QCOMPARE(fpdSim().fault(fault.constData()), 0);
        if (command != Fpd::CmdDisconnect)
            QTRY_COMPARE_WITH_TIMEOUT(fpdSim().lastCommand(), command, 15000);

        // From the close request to the end of every device task.
        QElapsedTimer t;
        t.start();
        delete m_control;
        m_control = nullptr;
        const qint64 ms = t.elapsed();
        QVERIFY2(ms < 1000, qPrintable(QStringLiteral("exit took %1 ms").arg(ms)));
        if (command == Fpd::CmdDisconnect)
            QCOMPARE(fpdSim().lastCommand(), int(Fpd::CmdDisconnect));
    }

    // The exit's close asks for the disconnect; it must be allowed to finish
    // rather than be cancelled on the way.
    void healthySensorDisconnectsCleanlyOnExit()
    {
        openConnected("K1");
        LogWatch watch("disconnect error");
        delete m_control;
        m_control = nullptr;
        QCOMPARE(fpdSim().lastCommand(), int(Fpd::CmdDisconnect));
        QCOMPARE(watch.seen(), QStringList{});
    }

    void shortFrameRecordIsAFailedExposure()
    {
        openConnected("K1");
        QSignalSpy spyStates(m_relay, &DeviceRelay::change_device_state);
        QSignalSpy failed(m_relay, &DeviceRelay::expose_failed_signal);
        QSignalSpy results(m_relay, &DeviceRelay::add_result);
        m_control->update_now_tooth_slot(36);
        QCOMPARE(fpdSim().fault("short-frame"), 0);
        fpdSim().fire(0);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(states(spyStates), (QList<int>{2, 3}));
        QVERIFY(results.isEmpty());
        QVERIFY(!QFile::exists("images/1.bmp"));

        // The sensor is fine; the next exposure is stored.
        fpdSim().fire(0);
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
        QCOMPARE(results.first().at(1).toString(), QStringLiteral("images/1.bmp"));
        QCOMPARE(failed.size(), 1);
    }

    void flatPanelUnplugIsNoticedAndReplugReconnects()
    {
        openConnected("K1");
        QSignalSpy spy(m_relay, &DeviceRelay::change_device_state);
        QCOMPARE(fpdSim().fault("unplug"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(states(spy), QList<int>{0}, 5000);
        QCOMPARE(fpdSim().fault("replug"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(states(spy), (QList<int>{0, 1}), 10000);
    }

    void failingCommandsAreRetriedUntilConnected_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::newRow("connect fails") << QByteArray("fail-next-command cmd=2 code=21");
        QTest::newRow("connect aborted") << QByteArray("abort-next-command cmd=2");
        QTest::newRow("correction completes with another id") << QByteArray("foreign-next-command cmd=6");
        QTest::newRow("correction completes twice") << QByteArray("twice-next-command cmd=6");
        QTest::newRow("parameters complete late") << QByteArray("late-next-command cmd=2031 ms=1500");
        QTest::newRow("connect done at once") << QByteArray("immediate-next-command cmd=2");
        QTest::newRow("library cannot create the detector") << QByteArray("fail-init");
    }
    void failingCommandsAreRetriedUntilConnected()
    {
        QFETCH(QByteArray, fault);
        QCOMPARE(fpdSim().fault(fault.constData()), 0);
        useSensorType("K1");
        m_control = new DeviceControl;
        m_relay = new DeviceRelay(m_control);
        QSignalSpy spy(m_relay, &DeviceRelay::change_device_state);
        m_control->open_device_slot();
        // Connected once, never reported as lost on the way.
        QTRY_COMPARE_WITH_TIMEOUT(states(spy), QList<int>{1}, 20000);
    }

    void xvFailingInitIsRetried()
    {
        QCOMPARE(xvSimFault("fail-init count=2"), 0);
        openConnected("XV");
        QTRY_VERIFY(!Device_XV::openLoopRunning());
        const XvCounts c = xvCounts();
        QCOMPARE(c.inits, 3);
        QCOMPARE(c.releases, 0);
    }

    void xvIsInitialisedAndReleasedOnce()
    {
        openConnected("XV");
        QSignalSpy spy(m_relay, &DeviceRelay::change_device_state);
        // Opening an open sensor again (a settings save without a type change
        // goes through close first, but nothing must rely on it).
        m_control->open_device_slot();
        QTRY_VERIFY(!Device_XV::openLoopRunning());
        QCOMPARE(xvCounts().inits, 1);
        QVERIFY(xv_connected);

        m_control->close_device_slot();
        m_control->close_device_slot();
        XvCounts c = xvCounts();
        QCOMPARE(c.releases, 1);
        QCOMPARE(c.unmatched, 0);

        m_control->open_device_slot();
        QTRY_VERIFY_WITH_TIMEOUT(xv_connected.load(), 5000);
        QCOMPARE(xvCounts().inits, 2);
        QTRY_COMPARE(states(spy), (QList<int>{0, 1}));
    }

    void xvUnplugIsNoticedAndReplugReconnects()
    {
        openConnected("XV");
        QSignalSpy spy(m_relay, &DeviceRelay::change_device_state);
        QCOMPARE(xvSimFault("unplug"), 0);
        QTRY_COMPARE(states(spy), QList<int>{0});
        QCOMPARE(xvSimFault("replug"), 0);
        QTRY_COMPARE(states(spy), (QList<int>{0, 1}));
        // Still one initialisation: the driver reconnects on its own.
        QCOMPARE(xvCounts().inits, 1);
    }

    // Settings > Device stores the new type, then closes the sensor and opens
    // the new one at once; the log must still name the one that went. The
    // monitor's look may come before or after the open, so the type changes
    // back and forth.
    void typeChangeLogsTheSensorThatWent()
    {
        QDir("log").removeRecursively();
        QVERIFY(QDir().mkpath("log"));
        openConnected("K1");
        DailyLog::install("log");
        const auto uninstall = qScopeGuard([] { DailyLog::uninstall(); });
        QSignalSpy spy(m_relay, &DeviceRelay::change_device_state);
        QStringList expected;
        QString from = "K1";
        for (const QString &to : QStringList{"XV", "K1", "XV", "K1"}) {
            useSensorType(to);
            m_control->close_device_slot();
            m_control->open_device_slot();
            QTRY_COMPARE_WITH_TIMEOUT(spy.size(), expected.size() + 2, 15000);
            expected << "disconnected, type " + from << "connected, type " + to;
            from = to;
        }
        QCOMPARE(states(spy), (QList<int>{0, 1, 0, 1, 0, 1, 0, 1}));

        QFile log(DailyLog::filePath("log", QDate::currentDate()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QRegularExpression sensorLine("sensor (\\w+, type \\S+) \\(");
        QStringList logged;
        for (const QString &line : QString::fromUtf8(log.readAll()).split('\n')) {
            const QRegularExpressionMatch m = sensorLine.match(line);
            if (m.hasMatch())
                logged << m.captured(1);
        }
        QCOMPARE(logged, expected);
    }

    void faultFileReachesTheLoadedSensor()
    {
        // What fire_exposure --unplug leaves in the working directory.
        openConnected("K1");
        QFile file("sensor.fault");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("unplug\n");
        file.close();
        QTRY_VERIFY_WITH_TIMEOUT(!iray_connected.load(), 5000);
        QVERIFY(!QFile::exists("sensor.fault"));
        QCOMPARE(fpdSim().fault("replug"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(iray_connected.load(), 10000);
    }
};

QTEST_MAIN(tst_SensorFaults)
#include "tst_sensor_faults.moc"
