/*
 * Builds the simulated sensor from its settings file, renders frames with noise and a fixed
 * pattern tied to the serial, and reads and writes the flat-field gain file that cancels that
 * pattern. generateCalibration turns eight raw flat frames made by frame into per-pixel gains of
 * mean over sum; readCalibration hands them back, and frame multiplies them in only when their
 * count matches the pixel count. Because the fixed pattern is rebuilt identically from the serial
 * on every call, a gain map made once corrects every later frame of the same sensor.
 */
#include "XvSensor.h"

#include "SimConfig.h"
#include "ToothPhantom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

bool XvSensor::load(const std::string &settingsDir)
{
    const auto ini = sim::readKeyValueFile(settingsDir + "/xv.ini");
    width = sim::intValue(ini, "Width", 0);
    height = sim::intValue(ini, "Height", 0);
    // The pitch is given in micrometres: 19 becomes 0.019 mm.
    pitchMm = sim::intValue(ini, "PixelPitchUm", 19) / 1000.0;
    transferMs = std::clamp(sim::intValue(ini, "TransferMs", 350), 0, 5000);
    connectMs = std::clamp(sim::intValue(ini, "ConnectMs", 250), 0, 5000);
    // Time-outs below 100 ms are raised to 100, while transfer and connect delays are clamped to
    // 0..5000 ms.
    exposureTimeoutMs = std::max(100, sim::intValue(ini, "ExposureTimeoutMs", 60000));
    present = sim::intValue(ini, "Present", 1) != 0;
    serial = uint32_t(sim::intValue(ini, "SerialNumber", 1));
    const auto dir = ini.find("CalibrationDir");
    // The current calibration folder is kept when the key is absent or empty.
    if (dir != ini.end() && !dir->second.empty())
        calibrationDir = dir->second;
    // The fields are overwritten even on failure; false only when width or height is not positive.
    return width > 0 && height > 0;
}

std::vector<uint32_t> XvSensor::frame(bool flat, uint32_t seed, const std::vector<float> &gain) const
{
    const size_t n = size_t(width) * size_t(height);
    std::vector<float> signal;
    if (flat) {
        signal.assign(n, 9000.0f);
    } else {
        sim::PhantomParams p;
        p.width = width;
        p.height = height;
        p.pixelPitchMm = pitchMm;
        p.photonsAir = 9000.0;
        p.seed = seed;
        signal = sim::renderSignal(p);
    }
    // The noise seed is derived from the frame seed: seed 11 gives 190.
    sim::addNoise(signal, seed * 17u + 3u, 4.0);
    // Fixed pattern of this sensor: column amplifiers and pixel response.
    std::mt19937 rng(serial);
    std::normal_distribution<float> pixelGain(1.0f, 0.025f);
    std::vector<uint32_t> out(n);
    const bool corrected = gain.size() == n;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            // Pixel gain times a column ripple that is 1.0 at x=0 and swings between 0.95 and
            // 1.05.
            const float g = pixelGain(rng) * (1.0f + 0.05f * std::sin(float(x) * 0.9f));
            float v = signal[i] * g;
            if (corrected)
                v *= gain[i];
            // Offset by 96, then clamped: a flat pixel at 9000 with gain 1 reads 9096, anything
            // above 16383 stays at 16383.
            v = std::clamp(v + 96.0f, 0.0f, 16383.0f); // 14-bit converter
            // Calibration frames are raw counts; corrected frames come out in
            // display polarity (dense tissue bright).
            out[i] = uint32_t(corrected ? 16383.0f - v : v);
        }
    }
    return out;
}

std::vector<float> readCalibration(const std::string &path, bool *exists)
{
    std::error_code ec;
    *exists = std::filesystem::exists(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string magic;
    size_t count = 0;
    in >> magic >> count;
    // Skips the single newline after the header so the float data starts right after it.
    in.get();
    // Only a count from 1 to 2^26 is accepted.
    if (magic != "XVCAL1" || count == 0 || count > (size_t(1) << 26))
        return {};
    std::vector<float> gain(count);
    in.read(reinterpret_cast<char *>(gain.data()), std::streamsize(count * sizeof(float)));
    if (!in)
        return {};
    return gain;
}

int generateCalibration(const char *rawDir, const char *outDir)
{
    if (!rawDir || !outDir)
        return 18;
    std::vector<double> sum;
    size_t count = 0;
    for (int k = 1; k <= 8; ++k) {
        const std::string path = std::string(rawDir) + "/raw" + std::to_string(k) + ".raw";
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in)
            return 19;
        const std::streamoff bytes = in.tellg();
        // Each raw file must be a whole number of 4-byte pixels, and all eight must have the same
        // count.
        if (bytes <= 0 || bytes % 4 != 0)
            return 19;
        const size_t n = size_t(bytes / 4);
        if (count == 0) {
            count = n;
            sum.assign(n, 0.0);
        } else if (n != count) {
            return 20;
        }
        std::vector<uint32_t> frame(n);
        in.seekg(0);
        in.read(reinterpret_cast<char *>(frame.data()), bytes);
        if (!in)
            return 19;
        for (size_t i = 0; i < n; ++i)
            sum[i] += frame[i];
    }
    double mean = 0;
    for (double s : sum)
        mean += s;
    // mean is the average per-pixel sum over the eight frames, and gain is mean over sum: a pixel
    // summing to 72000 when the mean is 81000 gets 1.125, and a zero sum gets 1.
    mean /= double(count);
    if (mean <= 0)
        return 20;
    std::vector<float> gain(count);
    for (size_t i = 0; i < count; ++i)
        gain[i] = sum[i] > 0 ? float(mean / sum[i]) : 1.0f;

    const std::string final = std::string(outDir) + "/xv_calibration.dat";
    const std::string temp = final + ".tmp";
    {
        // Written to a .tmp file and renamed only once complete, so a failed write leaves any
        // existing calibration file untouched.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return 20;
        out << "XVCAL1 " << count << "\n";
        out.write(reinterpret_cast<const char *>(gain.data()), std::streamsize(count * sizeof(float)));
        if (!out)
            return 20;
    }
    std::error_code ec;
    std::filesystem::rename(temp, final, ec);
    return ec ? 20 : 0;
}
