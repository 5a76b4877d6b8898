#pragma once

#include <cstdint>
#include <vector>

// A periapical scene: a molar with its neighbours in alveolar bone, seen
// through soft tissue. render() gives the detector signal in photons per
// pixel before noise; the sensors add their own noise and fixed pattern.
namespace sim
{

struct PhantomParams {
    int width = 1300;
    int height = 1700;
    double pixelPitchMm = 0.02;
    double photonsAir = 12000.0; // unattenuated signal per pixel
    uint32_t seed = 1;           // trabecular pattern and tooth placement jitter
};

// width * height signals, row by row.
std::vector<float> renderSignal(const PhantomParams &p);

// Adds quantum (Poisson-like) and electronic noise, scales by gain and adds
// the offset; values are clipped to [0, maxValue].
void addNoise(std::vector<float> &signal, uint32_t seed, double electronicSigma);

} // namespace sim
