/*
 * Times engine::EncodeJpeg on a synthetic RGB picture built before the timed loop, and reports the
 * encoded size and the throughput.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/ImageCodec.h"

namespace {

// Gradients, a ripple and per-pixel noise: the entropy coder has real work, unlike a flat colour.
std::vector<uint8_t> Picture(int w, int h) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    uint32_t seed = 0x9E3779B9u;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Xorshift needs a nonzero state, since zero would stay zero; the fixed seed repeats
            // the same picture every run.
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            const int noise = static_cast<int>(seed % 25) - 12;
            const double ripple = 60 * std::sin(x * 0.05) * std::cos(y * 0.03);
            uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            // Clamps before the cast because converting an out-of-range double to uint8_t is
            // undefined: at x = 0 with noise -12, red becomes 0.
            auto clamp = [](double v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
            p[0] = clamp(255.0 * x / w + noise);
            p[1] = clamp(255.0 * y / h + ripple + noise);
            p[2] = clamp(128 + ripple - noise);
        }
    }
    return rgb;
}

void BM_EncodeJpeg(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const std::vector<uint8_t> rgb = Picture(w, h);
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> jpeg = engine::EncodeJpeg(rgb.data(), w, h);
        bytes = jpeg.size();
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpeg_bytes"] = static_cast<double>(bytes);
    // Throughput counts raw input, not JPEG output: 400 x 400 x 3 gives 480000 bytes per
    // iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rgb.size()));
}

}  // namespace

BENCHMARK(BM_EncodeJpeg)->Args({400, 400})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
