#pragma once

// Helpers of the device tests: the configured sensor type, the simulated
// flat-panel library's controls, state reports and stored result rows.

#include "Device_iRay.h"
#include "FpdSysLoader.h"
#include "Localconfig.h"
#include "TestSupport.h"
#include "XvDetectorApi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLibrary>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

namespace sensor_test
{

inline void useSensorType(const QString &type)
{
    Localconfig config;
    QVERIFY(config.getDeviceConfig().done());
    QVERIFY(config.updateDeviceConfig(type, "DC", "50uGy"));
}

// Controls of the simulated flat-panel library, which the program loads by path.
struct FpdSim {
    void (*fire)(int32_t) = nullptr; // 0 a frame, 1 a wait-image time-out
    int32_t (*fault)(const char *) = nullptr;
    void (*reset)() = nullptr;
    int32_t (*lastCommand)() = nullptr;
    bool complete() const { return fire && fault && reset && lastCommand; }
};

inline const FpdSim &fpdSim()
{
    static QLibrary lib(QStringLiteral(TEST_RUN_DIR "/libFpdSys.so"));
    static const FpdSim sim = [] {
        FpdSim s;
        s.fire = reinterpret_cast<void (*)(int32_t)>(lib.resolve("FpdSimFire"));
        s.fault = reinterpret_cast<int32_t (*)(const char *)>(lib.resolve("FpdSimFault"));
        s.reset = reinterpret_cast<void (*)()>(lib.resolve("FpdSimResetFaults"));
        s.lastCommand = reinterpret_cast<int32_t (*)()>(lib.resolve("FpdSimLastCommand"));
        return s;
    }();
    return sim;
}

// The DeviceState values a spy on change_device_state saw, in order.
inline QList<int> states(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy)
        out << args.at(0).toInt();
    return out;
}

// "<column> tooth path" per results row, by id.
inline QStringList resultRows(const char *column = "id")
{
    QStringList rows;
    QSqlQuery q(QSqlDatabase::database("qt_sql_vintrasol"));
    q.exec(QStringLiteral("SELECT %1, tooth, img_url FROM results ORDER BY id").arg(QLatin1String(column)));
    while (q.next())
        rows << QString("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return rows;
}

// "record tooth path" per results row, by id: where each frame was filed.
inline QStringList filedRows()
{
    return resultRows("record_id");
}

// Frames kept aside under an "unrecorded" name, in images/ and log/.
inline QStringList keptFrames()
{
    QStringList out;
    for (const char *folder : {"images", "log"})
        for (const QString &f : QDir(folder).entryList({"unrecorded-*"}, QDir::Files))
            out << QStringLiteral("%1/%2").arg(QLatin1String(folder), f);
    return out;
}

// What the rows of the running test function may still wait, together, at
// most wantedMs: Qt ends the whole program once one function, all its rows,
// outlives its limit (QTEST_FUNCTION_TIMEOUT, 300 s). A sensor that never
// answers thus fails the remaining rows one by one instead; a quarter of the
// limit stays for the rows' clean-up (a close waits for a read-out).
inline int rowWaitMs(int wantedMs)
{
    static QByteArray function;
    static QElapsedTimer clock;
    const QByteArray now = QTest::currentTestFunction();
    if (now != function || !clock.isValid()) {
        function = now;
        clock.start();
    }
    bool ok = false;
    int limitMs = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    if (!ok || limitMs <= 0)
        limitMs = 300000;
    return int(qBound<qint64>(0, limitMs * 3 / 4 - clock.elapsed(), wantedMs));
}

// Waits until rows frames are filed in all, or one more than keptBefore is
// kept aside, at most rowWaitMs(ms); the row then compares what came, so a
// frame filed under the wrong record fails it at once.
inline void waitForFrames(int rows, int keptBefore = 0, int ms = 60000)
{
    if (!QTest::qWaitFor([&] { return resultRows().size() >= rows || keptFrames().size() > keptBefore; },
                         rowWaitMs(ms)))
        qWarning("no frame came in time");
}

// The XV sensor's calibration in "Calibration/", as the calibration window
// leaves it; false when the library could not write it.
inline bool installXvCalibration()
{
    return xvSimWriteCalibrationFrames("./Calibration/RawFile") == 0 &&
           xvGenerateCalibration("./Calibration/RawFile", "./Calibration") == 0;
}

// The simulated libraries and their work folders, as the build installs them
// into the run folder. Without the controls, this process never loads the
// flat-panel library itself, so the program's unloads are real ones.
inline void installSimulatedSensorsWithoutControls()
{
    FpdSysLoader::setLibraryPath(QStringLiteral(TEST_RUN_DIR "/libFpdSys.so"));
    QVERIFY(copyFromRunDir("work_dir"));
    QVERIFY(copyFromRunDir("sdk"));
    QVERIFY(copyFromRunDir("workdir_path.txt"));
}

// The same with the simulation's controls loaded (fpdSim()).
inline void installSimulatedSensors()
{
    installSimulatedSensorsWithoutControls();
    QVERIFY(fpdSim().complete());
}

// The flat-panel back end looks at the detector every 100 ms rather than every
// second and gives up on a command after a second (the simulated detector
// answers within 150 ms), so reconnections and time-outs take a fraction of
// their real length.
inline void useQuickFlatPanelTiming()
{
    Device_iRay::Timing t;
    t.awakePauseMs = 100;
    t.asleepPauseMs = 1000;
    t.connectTimeoutMs = 2000;
    t.correctTimeoutMs = 1000;
    t.writeParamsTimeoutMs = 1000;
    t.disconnectTimeoutMs = 1000;
    Device_iRay::setTiming(t);
}

// Empty databases and images folder, no frame kept aside from before, the
// given sensor configured.
inline void freshRun(const QString &type)
{
    resetDatabases();
    QDir("images").removeRecursively();
    QDir().mkpath("images");
    QDir log("log");
    for (const QString &kept : log.entryList({"unrecorded-*"}, QDir::Files))
        QVERIFY(log.remove(kept));
    useSensorType(type);
}

} // namespace sensor_test
