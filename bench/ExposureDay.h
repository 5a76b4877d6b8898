#pragma once

// The day the exposure benchmarks run: the simulated sensors' folders in the
// working folder, a sensor configured (the K1 flat panel unless named) and one
// patient with a record. Needs the test fixture's working folder (TestWorkDir)
// and fresh databases.

#include "BenchMust.h"
#include "FpdSysLoader.h"
#include "Localconfig.h"
#include "Model.h"
#include "Reading.h"
#include "TestWorkDir.h"
#include "XvDetectorApi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QString>

#include <memory>

// The patient's id.
inline int prepareExposureDay(Model &model, const QString &type = QStringLiteral("K1"))
{
    FpdSysLoader::setLibraryPath(QStringLiteral(BENCH_RUN_DIR "/libFpdSys.so"));
    copyFromRunDir(QStringLiteral("work_dir"));
    copyFromRunDir(QStringLiteral("sdk"));
    copyFromRunDir(QStringLiteral("workdir_path.txt"));
    QDir().mkpath(QStringLiteral("images"));
    if (type == QLatin1String("XV")) {
        // The calibration the XV sensor arms with, as the calibration window leaves it.
        if (xvSimWriteCalibrationFrames("./Calibration/RawFile") != 0 ||
            xvGenerateCalibration("./Calibration/RawFile", "./Calibration") != 0)
            qFatal("set-up: the XV calibration could not be written");
    }
    {
        Localconfig config;
        must(config.getDeviceConfig());
        must(config.updateDeviceConfig(type, QStringLiteral("DC"), QStringLiteral("50uGy")));
    }
    const DbRead<int> patient = model.insertPatient(
        QStringLiteral("13800000000"), QStringLiteral("admin"), QStringLiteral("Li Lei"), QStringLiteral("1"),
        QStringLiteral("1990-04-02"), QStringLiteral("none"), QStringLiteral("0"), QString(), QString());
    must(patient);
    must(model.insertRecord(QString::number(mustRead(patient)), QStringLiteral("admin"),
                            QStringLiteral("pain"), QString()));
    return mustRead(patient);
}

// The main window at the size of a clinic's screen, shown; null when the
// platform never exposed it.
inline std::unique_ptr<Reading> showExposureWindow()
{
    auto w = std::make_unique<Reading>();
    w->resize(1520, 900);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

// The day's patient chosen and tooth 36 clicked once the sensor is
// connected; false when the sensor never connected or was never armed.
inline bool armForTooth36(Reading &w, int patient)
{
    w.sPatientInfo(QStringLiteral("%1").arg(patient, 6, 10, QLatin1Char('0')), QStringLiteral("Li Lei"),
                   QStringLiteral("13800000000"), QString(), QStringLiteral("1990-04-02"));
    QElapsedTimer wait;
    wait.start();
    while (w.sensorConnected() != 1 && wait.elapsed() < 20000)
        QTest::qWait(10);
    QTest::mouseClick(w.findChild<QLabel *>(QStringLiteral("label_30")), Qt::LeftButton);
    while (!w.isExposing() && wait.elapsed() < 30000)
        QTest::qWait(10);
    return w.sensorConnected() == 1 && w.isExposing();
}
