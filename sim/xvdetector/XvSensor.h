#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The simulated XV sensor's optics and electronics: size, its fixed pattern
// (pixel gain and dark offset) and the calibration file that removes it.
struct XvSensor {
    int width = 0;
    int height = 0;
    double pitchMm = 0.019;
    int transferMs = 350;
    int connectMs = 250;
    int exposureTimeoutMs = 60000;
    bool present = true;
    uint32_t serial = 1;
    std::string calibrationDir = "./Calibration";

    // False when the settings folder holds no sensor description.
    bool load(const std::string &settingsDir);

    // One frame in the sensor's pixel format; a flat field (no object)
    // when flat is true. With a gain map the frame is corrected and inverted
    // for display; without one it is the raw counts.
    std::vector<uint32_t> frame(bool flat, uint32_t seed, const std::vector<float> &gain) const;

    std::string calibrationFile() const { return calibrationDir + "/xv_calibration.dat"; }
};

// The calibration file: a header line "XVCAL1 <pixels>" followed by one
// float gain per pixel. Empty result when missing or malformed.
std::vector<float> readCalibration(const std::string &path, bool *exists);
// Flat-field gains from the eight raw frames raw1.raw .. raw8.raw; returns
// an XV code (0 ok, 18 null, 19 missing raw files, 20 algorithm failure).
int generateCalibration(const char *rawDir, const char *outDir);
