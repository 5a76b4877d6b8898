// Hand-run check of the adaptive gamma's vectorised gray row against the
// per-pixel rule over every float local mean in [0, 1] (or every n-th with
// --stride n) and every level, for a normal and a dark image.
//
//   check_gamma [--stride n] [--threads t] [--route widest|128|avx2]
//
// Exits 1 on any difference and prints the first ones. Too slow for the test
// suite with stride 1 (hours on one core).

#include "AdaptiveGamma.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

float floatOf(std::uint32_t u)
{
    // memcpy copies the bit pattern without breaking aliasing rules. bitsOf below does the
    // reverse.
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

std::uint32_t bitsOf(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

} // namespace

int main(int argc, char **argv)
{
    std::uint32_t stride = 1;
    unsigned threads = 3;
    GammaRoute route = GammaRoute::Widest;
    // Arguments are read in flag/value pairs, and a lone trailing argument is ignored. A value
    // strtol cannot read gives 0, which the max with 1 turns into 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--stride")
            stride = static_cast<std::uint32_t>(std::max(1L, std::strtol(argv[i + 1], nullptr, 10)));
        else if (arg == "--threads")
            threads = static_cast<unsigned>(std::max(1L, std::strtol(argv[i + 1], nullptr, 10)));
        else if (arg == "--route")
            route = std::strcmp(argv[i + 1], "128") == 0    ? GammaRoute::Simd128
                    : std::strcmp(argv[i + 1], "avx2") == 0 ? GammaRoute::Avx2
                                                            : GammaRoute::Widest;
    }
    if (!gamma_route_available(route)) {
        std::printf("this processor or build has no such route\n");
        return 2;
    }
    // Widest is resolved to a concrete route, so the printout names the code path that actually
    // runs.
    if (route == GammaRoute::Widest)
        route = gamma_route_available(GammaRoute::Avx2) ? GammaRoute::Avx2 : GammaRoute::Simd128;
    std::printf("route: %s\n", route == GammaRoute::Avx2 ? "AVX2" : "128-bit");
    const float k = 0.58f;
    // Bit patterns of non-negative floats increase with their values. So counting bit patterns
    // from 0 up to this one visits every float in [0, 1], including subnormals, plus the few just
    // above 1.
    const std::uint32_t last = bitsOf(1.0000002f);
    constexpr std::uint32_t kChunk = 1u << 16;
    std::atomic<long long> checked{0}, differing{0};
    std::mutex printing;

    // Each offset is one image case, normal then dark. Each gets a fresh counter, so both cover
    // the whole range.
    for (const float offset : {0.05f, -0.5f}) {
        std::atomic<std::uint32_t> next{0};
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                std::vector<float> means;
                std::vector<uchar> levels, out;
                for (;;) {
                    // next counts mean indices. Times stride, it gives a bit pattern, computed in
                    // 64 bits so it cannot wrap past 2^32. For example, with stride 3, the second
                    // claim (next 65536) starts at pattern 196608.
                    const std::uint64_t from = static_cast<std::uint64_t>(next.fetch_add(kChunk)) * stride;
                    if (from > last)
                        return;
                    means.clear();
                    for (std::uint64_t b = from; b <= last && means.size() < kChunk; b += stride)
                        means.push_back(floatOf(static_cast<std::uint32_t>(b)));
                    const int n = static_cast<int>(means.size());
                    levels.resize(means.size());
                    out.resize(means.size());
                    // Every pixel of the row gets the same level. The row routine is then checked
                    // pixel by pixel against the per-pixel rule for that level and each mean.
                    for (int level = 0; level < 256; ++level) {
                        std::fill(levels.begin(), levels.end(), static_cast<uchar>(level));
                        gamma_gray_row(levels.data(), means.data(), n, k, offset, out.data(), route);
                        for (int j = 0; j < n; ++j) {
                            const uchar expected =
                                gamma_gray_pixel(static_cast<uchar>(level), means[j], k, offset);
                            // Post-increment prints only the first ten differences, while still
                            // counting all of them. The lock keeps those lines from interleaving.
                            if (out[j] != expected && differing++ < 10) {
                                std::lock_guard<std::mutex> lock(printing);
                                std::printf("offset %g level %d mean %.9g: %d instead of %d\n", offset, level,
                                            means[j], out[j], expected);
                            }
                        }
                        checked += n;
                    }
                }
            });
        for (std::thread &t : pool)
            t.join();
    }
    std::printf("%lld pairs checked (every %u-th float mean), %lld differ\n", checked.load(), stride,
                differing.load());
    return differing.load() == 0 ? 0 : 1;
}
