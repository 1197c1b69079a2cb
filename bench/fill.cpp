// What the renderer itself costs for screens of textured pixels at the phone's 1080 x 1920, straight
// through SDL with none of the game's work: the floor under every frame of the game. One frame is a
// clear, N full-screen quads of one picture and the present, finished by reading back one pixel.
// Kinds: an opaque picture texel for pixel sampled nearest (the flattened backdrop), the same
// sampled linearly, a see-through one blended, and a small see-through one blended and magnified
// four times (a glow). The frame with no quad is the fixed cost; the others add one screen each.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/Samples.h"
#include "engine/Renderer.h"

namespace {

enum Kind { kOpaqueNearest, kOpaqueLinear, kBlended, kBlendedMagnified };
const char* KindName(int64_t kind) {
    switch (kind) {
        case kOpaqueNearest:
            return "opaque nearest";
        case kOpaqueLinear:
            return "opaque linear";
        case kBlended:
            return "blended";
        default:
            return "blended, magnified 4x";
    }
}

constexpr int kWidth = 1080, kHeight = 1920;

// A picture with some structure (so sampling reads real data), opaque or half see-through.
SDL_Texture* MakePicture(SDL_Renderer* sdl, int width, int height, bool opaque) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t alpha = opaque ? 255u : static_cast<uint32_t>(64 + (x * 3 + y) % 160);
            pixels[static_cast<size_t>(y) * width + x] =
                alpha << 24 | static_cast<uint32_t>((x ^ y) & 255) << 16 |
                static_cast<uint32_t>(y & 255) << 8 | static_cast<uint32_t>(x & 255);
        }
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture)
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    return texture;
}

void BM_FillScreens(benchmark::State& state) {
    const auto choice = state.range(0) == 1 ? engine::RendererChoice::Software : engine::RendererChoice::Gl;
    const int kind = static_cast<int>(state.range(1));
    const int screens = static_cast<int>(state.range(2));
    state.SetLabel(std::string(choice == engine::RendererChoice::Gl ? "gl, " : "software, ") +
                   KindName(kind));
    std::string error;
    if (!engine::StartHeadlessVideo(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(kWidth, kHeight, choice);
    if (!renderer || renderer->IsSoftware() != (choice == engine::RendererChoice::Software)) {
        state.SkipWithError("that renderer does not start here");
        return;
    }
    SDL_Renderer* sdl = renderer->Sdl();
    const bool magnified = kind == kBlendedMagnified;
    SDL_Texture* picture =
        MakePicture(sdl, magnified ? kWidth / 4 : kWidth, magnified ? kHeight / 4 : kHeight,
                    kind == kOpaqueNearest || kind == kOpaqueLinear);
    if (!picture) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(picture, kind <= kOpaqueLinear ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, kind == kOpaqueNearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);

    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(state.max_iterations));
    const SDL_Rect one{0, 0, 1, 1};
    uint32_t pixel = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < screens; ++i) SDL_RenderCopy(sdl, picture, nullptr, nullptr);
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        SDL_RenderPresent(sdl);
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    benchmark::DoNotOptimize(pixel);
    state.counters["p50_ms"] = bench::Percentile(frameMs, 0.5);
    state.counters["screens"] = screens;
    SDL_DestroyTexture(picture);
}

// Renderer (0 GL, 1 software), kind, screens.
void Cases(benchmark::internal::Benchmark* b) {
    for (int renderer : {0, 1})
        for (int kind : {kOpaqueNearest, kOpaqueLinear, kBlended, kBlendedMagnified})
            for (int screens : {0, 1, 3}) {
                if (screens == 0 && kind != kOpaqueNearest)
                    continue;  // the fixed cost is the same for every kind
                b->Args({renderer, kind, screens});
            }
}

BENCHMARK(BM_FillScreens)->Apply(Cases)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithLogOnStderr(argc, argv);
}
