// What a person does with fire_exposure: faults go through the fault file of
// the working directory, and the program unloads and loads the flat-panel
// library again while it reconnects. This program never loads the library
// itself, so those reloads are real ones.
#include "DeviceControl.h"
#include "DeviceRelay.h"
#include "FaultScript.h"
#include "SensorTestSupport.h"
#include "TestSupport.h"
#include "TestWorkDir.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <set>
#include <thread>

using namespace sensor_test;

namespace
{

std::atomic<int> g_refusedConnects{0};

// Counts the refused connects the back end reports on its monitor thread.
void countRefusals(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg && message.startsWith(QLatin1String("[NO]")))
        ++g_refusedConnects;
}

int fireExposure(const char *option)
{
    return QProcess::execute(QStringLiteral(TEST_RUN_DIR "/fire_exposure"),
                             {QString::fromLatin1(option), QDir::currentPath()});
}

} // namespace

class tst_SensorFaultFile : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};

private slots:
    void initTestCase() { installSimulatedSensorsWithoutControls(); }

    // Runs before any sensor is loaded, so this test is the only reader.
    void faultLinesSurviveAReaderTakingTheFile()
    {
        std::atomic<bool> writing{true};
        std::multiset<std::string> received;
        std::thread reader([&] {
            for (;;) {
                const bool last = !writing.load(std::memory_order_acquire);
                for (const std::string &line : sim::takeFaultFile())
                    received.insert(line);
                if (last)
                    return;
            }
        });
        std::set<std::string> sent;
        constexpr int kRounds = 25, kWriters = 8;
        for (int round = 0; round < kRounds; ++round) {
            std::vector<std::unique_ptr<QProcess>> writers;
            for (int w = 0; w < kWriters; ++w) {
                const std::string line = "fail-next-command code=" + std::to_string(round * kWriters + w + 1);
                sent.insert(line);
                writers.push_back(std::make_unique<QProcess>());
                writers.back()->start(
                    QStringLiteral(TEST_RUN_DIR "/fire_exposure"),
                    {QStringLiteral("--fault"), QString::fromStdString(line), QDir::currentPath()});
            }
            for (auto &writer : writers) {
                QVERIFY(writer->waitForFinished(30000));
                QCOMPARE(writer->exitCode(), 0);
            }
        }
        writing.store(false, std::memory_order_release);
        reader.join();
        QCOMPARE(received, std::multiset<std::string>(sent.begin(), sent.end()));
        QVERIFY(QDir().entryList({QStringLiteral("sensor.fault*")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void unplugOutlastsTheLibraryReload()
    {
        freshRun("K1");
        DeviceControl control;
        DeviceRelay relay(&control);
        QSignalSpy spy(&relay, &DeviceRelay::change_device_state);
        control.open_device_slot();
        QTRY_VERIFY_WITH_TIMEOUT(states(spy).contains(1), 15000);

        QCOMPARE(fireExposure("--unplug"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(states(spy).contains(0), 15000);
        // Two reconnects refused: between them the library was unloaded and
        // loaded again, and the cable is still out.
        g_refusedConnects = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countRefusals);
        QTRY_VERIFY_WITH_TIMEOUT(g_refusedConnects >= 2, 30000);
        qInstallMessageHandler(previous);
        QCOMPARE(states(spy).last(), 0);

        QCOMPARE(fireExposure("--replug"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(states(spy).last(), 1, 30000);
    }
};

QTEST_MAIN(tst_SensorFaultFile)
#include "tst_sensor_fault_file.moc"
