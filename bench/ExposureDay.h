#pragma once

// The day the exposure benchmarks run: the simulated sensors' folders in the
// working folder, the K1 flat panel configured and one patient with a record.
// Needs the test fixture's working folder (TestWorkDir) and fresh databases.

#include "BenchMust.h"
#include "FpdSysLoader.h"
#include "Localconfig.h"
#include "Model.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QString>

// The patient's id.
inline int prepareExposureDay(Model &model)
{
    FpdSysLoader::setLibraryPath(QStringLiteral(BENCH_RUN_DIR "/libFpdSys.so"));
    copyFromRunDir(QStringLiteral("work_dir"));
    copyFromRunDir(QStringLiteral("sdk"));
    copyFromRunDir(QStringLiteral("workdir_path.txt"));
    QDir().mkpath(QStringLiteral("images"));
    {
        Localconfig config;
        must(config.getDeviceConfig());
        must(config.updateDeviceConfig(QStringLiteral("K1"), QStringLiteral("DC"), QStringLiteral("50uGy")));
    }
    const DbRead<int> patient = model.insertPatient(
        QStringLiteral("13800000000"), QStringLiteral("admin"), QStringLiteral("Li Lei"), QStringLiteral("1"),
        QStringLiteral("1990-04-02"), QStringLiteral("none"), QStringLiteral("0"), QString(), QString());
    must(patient);
    must(model.insertRecord(QString::number(patient.value), QStringLiteral("admin"), QStringLiteral("pain"),
                            QString()));
    return patient.value;
}
