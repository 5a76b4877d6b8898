#include "ToothPhantom.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace sim
{
namespace
{

// Linear attenuation times typical thickness, per mm of chord.
constexpr double kMuEnamel = 0.42;
constexpr double kMuDentin = 0.22;
constexpr double kMuBone = 0.075;
constexpr double kSoftTissue = 0.55; // whole cheek, not per mm

struct Tooth {
    double cx;      // centre line, mm
    double top;     // occlusal edge, mm
    double crownW;  // crown width, mm
    double crownH;  // occlusal edge to cemento-enamel junction, mm
    double rootLen; // junction to apex, mm
    bool twoRoots;
};

// Smooth isotropic noise as a sum of plane waves of random direction and
// phase; its iso-lines make the worm-like pattern of trabecular bone. Each
// wave splits into per-column and per-row tables, so a pixel costs two
// products per wave.
class WaveNoise
{
public:
    WaveNoise(double wavelengthMm, int waves, uint32_t seed, int w, int h, double pitch)
        : m_waves(waves), m_w(w), m_h(h)
    {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> u(0.0, 2 * M_PI);
        std::uniform_real_distribution<double> scale(0.7, 1.4);
        m_cols.resize(size_t(waves) * size_t(w) * 2);
        m_rows.resize(size_t(waves) * size_t(h) * 2);
        for (int i = 0; i < waves; ++i) {
            const double a = u(rng), k = 2 * M_PI / (wavelengthMm * scale(rng)), phase = u(rng);
            for (int x = 0; x < w; ++x) {
                const double arg = k * std::cos(a) * (x + 0.5) * pitch + phase;
                m_cols[(size_t(i) * size_t(w) + size_t(x)) * 2] = float(std::sin(arg));
                m_cols[(size_t(i) * size_t(w) + size_t(x)) * 2 + 1] = float(std::cos(arg));
            }
            for (int y = 0; y < h; ++y) {
                const double arg = k * std::sin(a) * (y + 0.5) * pitch;
                m_rows[(size_t(i) * size_t(h) + size_t(y)) * 2] = float(std::cos(arg));
                m_rows[(size_t(i) * size_t(h) + size_t(y)) * 2 + 1] = float(std::sin(arg));
            }
        }
        m_norm = float(1.0 / std::sqrt(waves * 0.5) / 2.0);
    }
    // Roughly in [-1, 1].
    float at(int x, int y) const
    {
        float s = 0;
        for (int i = 0; i < m_waves; ++i) {
            const float *c = &m_cols[(size_t(i) * size_t(m_w) + size_t(x)) * 2];
            const float *r = &m_rows[(size_t(i) * size_t(m_h) + size_t(y)) * 2];
            s += c[0] * r[0] + c[1] * r[1]; // sin(a + b)
        }
        return s * m_norm;
    }

private:
    int m_waves, m_w, m_h;
    float m_norm = 1;
    std::vector<float> m_cols, m_rows;
};

// Half width of the tooth outline at depth v below the occlusal edge, and of
// the pulp inside it; 0 outside. u is the distance from the centre line.
// One row of a tooth: up to two lobes (crown or roots), each a circle section
// of given half width about a centre offset, with a core (dentin under the
// enamel; 0 in the roots, which have no enamel) and a pulp half width.
struct Lobe {
    double centre = 0, half = 0, core = -1, pulp = 0, pulpWeight = 0;
};
struct RowProfile {
    Lobe lobes[2];
    int count = 0;
};

double chord(double halfWidth, double u)
{
    const double d = halfWidth * halfWidth - u * u;
    return d > 0 ? 2.0 * std::sqrt(d) : 0.0;
}

// v: depth below the occlusal edge, mm. Depends on the row only, so the
// costly powers are taken once per row.
RowProfile profile(const Tooth &t, double v)
{
    RowProfile p;
    const double hw = t.crownW / 2;
    if (v < 0)
        return p;
    if (v <= t.crownH) {
        // Crown: a superellipse cap narrowing towards the neck, an enamel
        // shell over a dentin core that follows the outline.
        const double vv = (t.crownH - v) / t.crownH; // 1 at the edge, 0 at the neck
        const double neck = 1.0 - 0.15 * std::pow(std::max(0.0, 1 - vv / 0.4), 2.0);
        Lobe &l = p.lobes[p.count++];
        l.half = hw * neck * std::pow(std::max(0.0, 1 - std::pow(vv, 3.0)), 1 / 3.0);
        const double enamelT = 1.4 * std::min(1.0, vv / 0.25);
        const double coreV = (t.crownH - v) / (t.crownH - 1.4);
        l.core = coreV < 1 ? std::max(0.0, l.half - enamelT) *
                                 std::pow(1 - std::pow(std::max(0.0, coreV), 3.0), 1 / 3.0)
                           : 0.0;
        // Pulp chamber in the lower half of the crown.
        if (v > t.crownH * 0.45) {
            l.pulp = hw * 0.42 * std::sqrt((v - t.crownH * 0.45) / (t.crownH * 0.55));
            l.pulpWeight = 0.6;
        }
        return p;
    }
    const double r = (v - t.crownH) / t.rootLen; // 0 at the junction, 1 at the apex
    if (r >= 1.0)
        return p;
    const double taper = std::sqrt(std::max(0.0, 1 - r * r)) * (1 - 0.3 * r);
    if (!t.twoRoots || r < 0.18) {
        Lobe &l = p.lobes[p.count++];
        l.half = t.twoRoots ? hw * 0.85 * (1 - r * 0.5) : hw * 0.68 * taper;
        l.pulp = t.twoRoots ? hw * 0.35 * (1 - r / 0.18) : l.half * 1.2 * (1 - r) * 0.32;
        l.pulpWeight = t.twoRoots ? 0.6 : 0.7;
        return p;
    }
    const double spread = hw * 0.48 + (r - 0.18) * hw * 0.12;
    for (double c : {-spread, spread}) {
        Lobe &l = p.lobes[p.count++];
        l.centre = c;
        l.half = hw * 0.34 * taper;
        l.pulp = l.half * 1.4 * (1 - r) * 0.32;
        l.pulpWeight = 0.7;
    }
    return p;
}

} // namespace

std::vector<float> renderSignal(const PhantomParams &p)
{
    const int w = std::max(1, p.width), h = std::max(1, p.height);
    const double pitch = p.pixelPitchMm;
    const double wMm = w * pitch, hMm = h * pitch;
    std::mt19937 rng(p.seed);
    std::uniform_real_distribution<double> jitter(-1.0, 1.0);

    // Three teeth across the field: the molar in the middle, neighbours cut by the edges.
    const double crownH = std::min(8.0, hMm * 0.24);
    const double top = hMm * 0.08 + jitter(rng) * 0.4;
    const double rootLen = std::min(14.0, hMm * 0.55);
    const double crownW = std::min(10.5, wMm * 0.42);
    const Tooth teeth[3] = {
        {wMm / 2 + jitter(rng) * 0.5, top, crownW, crownH, rootLen, true},
        {wMm / 2 - crownW * 1.04, top + 0.6, crownW * 0.8, crownH * 0.95, rootLen * 0.95, false},
        {wMm / 2 + crownW * 1.05, top + 0.4, crownW * 0.95, crownH, rootLen, true},
    };
    const double crest = top + crownH + 1.6; // alveolar crest below the junction
    const WaveNoise coarse(2.2, 12, p.seed * 7 + 1, w, h, pitch);
    const WaveNoise fine(0.9, 12, p.seed * 13 + 5, w, h, pitch);

    std::vector<float> out(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const double yMm = (y + 0.5) * pitch;
        const RowProfile rows[3] = {profile(teeth[0], yMm - teeth[0].top),
                                    profile(teeth[1], yMm - teeth[1].top),
                                    profile(teeth[2], yMm - teeth[2].top)};
        for (int x = 0; x < w; ++x) {
            const double xMm = (x + 0.5) * pitch;
            double att = kSoftTissue * (0.75 + 0.25 * std::min(1.0, yMm / (hMm * 0.3)));
            double toothAtt = 0, rootEdge = 1e9;
            for (int i = 0; i < 3; ++i) {
                const RowProfile &rp = rows[i];
                for (int k = 0; k < rp.count; ++k) {
                    const Lobe &l = rp.lobes[k];
                    const double u = xMm - teeth[i].cx - l.centre;
                    const double outer = chord(l.half, u);
                    rootEdge = std::min(rootEdge, std::abs(u) - l.half);
                    if (outer <= 0)
                        continue;
                    const double enamel = l.core >= 0 ? std::max(0.0, outer - chord(l.core, u)) : 0.0;
                    const double pulp = chord(l.pulp, u) * l.pulpWeight;
                    // Roots are thicker bucco-lingually than they look.
                    toothAtt += 1.4 * (kMuDentin * (outer - enamel - pulp) + kMuEnamel * enamel);
                }
            }
            // Alveolar bone between and below the crowns, scalloped between teeth.
            const double scallop = 0.9 * std::cos((xMm - teeth[0].cx) / crownW * 2 * M_PI);
            const double crestHere = crest - scallop;
            if (yMm > crestHere) {
                const double depth = std::min(1.0, (yMm - crestHere) / 2.0);
                // Trabeculae: ridges of two octaves of noise give the sponge look.
                const double n = 0.55 * coarse.at(x, y) + 0.45 * fine.at(x, y);
                const double ridge = std::exp(-n * n / 0.05);
                double bone = kMuBone * 12.0 * depth * (0.7 + 0.45 * ridge);
                if (rootEdge < 0)
                    bone *= 0.7; // buccal and lingual plates over the root
                else if (rootEdge < 0.22)
                    bone *= 0.15; // periodontal space
                else if (rootEdge < 0.45)
                    bone *= 1.7; // lamina dura
                att += bone;
            }
            att += toothAtt;
            // Heel effect: a gentle gradient across the field.
            const double heel = 1.0 - 0.06 * (xMm / wMm);
            out[size_t(y) * size_t(w) + size_t(x)] = float(p.photonsAir * heel * std::exp(-att));
        }
    }
    return out;
}

void addNoise(std::vector<float> &signal, uint32_t seed, double electronicSigma)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.f, 1.f);
    for (float &v : signal) {
        const float sigma = std::sqrt(std::max(0.f, v) + float(electronicSigma * electronicSigma));
        v = std::max(0.f, v + sigma * n(rng));
    }
}

} // namespace sim
