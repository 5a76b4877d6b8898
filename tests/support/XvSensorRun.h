#pragma once

// The simulated XV sensor at its shipped size and an eight-frame calibration
// of it made as the library makes one, for tests that link xv_sensor.

#include "XvSensor.h"

#include <QDir>
#include <QString>

#include <fstream>
#include <vector>

namespace sensor_run
{

// The sensor of the run folder's settings; width 0 when they cannot be read.
inline XvSensor shippedSensor()
{
    XvSensor sensor;
    if (!sensor.load(TEST_RUN_DIR "/sdk/Settings"))
        sensor.width = 0;
    return sensor;
}

// Writes the eight flat frames into rawDir and the calibration into outDir;
// the library's code (0 when made).
inline int calibrate(const XvSensor &sensor, const QString &rawDir, const QString &outDir)
{
    if (!QDir().mkpath(rawDir))
        return -1;
    for (int k = 1; k <= 8; ++k) {
        const std::vector<uint32_t> flat = sensor.frame(true, 1000u + uint32_t(k), {});
        std::ofstream out(QDir(rawDir).filePath(QStringLiteral("raw%1.raw").arg(k)).toStdString(),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(flat.data()), std::streamsize(flat.size() * 4));
        if (!out)
            return -1;
    }
    return generateCalibration(rawDir.toLocal8Bit().constData(), outDir.toLocal8Bit().constData());
}

} // namespace sensor_run
