// The doll's two hot paths on a generated doll-sized skeleton (60 slots, 20 part skins, 2 pages):
// rebuilding the composed skin after an outfit change, and one frame of animation plus drawing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/RenderContext.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonDrawer.h"

// The counting operator new below pairs with free(), which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts C++ heap allocations so the benchmarks can show the hot paths make none.
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

using Json = nlohmann::ordered_json;
using namespace skeleton;

// prefix + number (or a printf pattern with one %d).
std::string Name(const char* pattern, int i) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, i);
    return buffer;
}

constexpr int kSlots = 60;
constexpr int kParts = 20;
constexpr int kSlotsPerPart = 4;

// Bones: a root with 8 limbs of 3 bones each; slots spread over them; every part skin fills 4
// slots (neighbouring parts share one, so later parts override), the default skin fills the rest.
std::string DollJson() {
    Json j;
    Json regions = Json::object();
    for (int i = 0; i < 64; ++i) regions[Name("r%d", i)] = {(i % 8) * 64, (i / 8) * 64, 64, 64};
    j["atlas"] = Json::array({{{"file", "page0.png"}, {"regions", regions}},
                              {{"file", "page1.png"}, {"regions", Json::object()}}});
    for (int i = 0; i < 64; ++i)
        j["atlas"][1]["regions"][Name("s%d", i)] = {(i % 8) * 64, (i / 8) * 64, 64, 64};

    j["bones"] = Json::array({{{"name", "root"}, {"y", -300}}});
    std::vector<std::string> bones{"root"};
    for (int limb = 0; limb < 8; ++limb) {
        std::string parent = "root";
        for (int k = 0; k < 3; ++k) {
            const std::string name = Name("limb%d", limb * 10 + k);
            j["bones"].push_back({{"name", name},
                                  {"parent", parent},
                                  {"x", k == 0 ? 0 : 90},
                                  {"y", k == 0 ? 200 : 0},
                                  {"rotation", limb * 45}});
            bones.push_back(name);
            parent = name;
        }
    }
    j["slots"] = Json::array();
    for (int s = 0; s < kSlots; ++s)
        j["slots"].push_back({{"name", Name("slot%d", s)},
                              {"bone", bones[1 + s % (bones.size() - 1)]},
                              {"attachment", Name("a%d", s)}});

    // Packed by slot, as an atlas packer would: the first 36 slots on one page, the rest on the other.
    auto region = [](int slot, int variant) {
        const bool second = slot >= 36;
        return Name(second ? "s%d" : "r%d", (slot * 7 + variant) % 64);
    };
    auto attachment = [&](int slot, int variant) {
        return Json{{"region", region(slot, variant)}, {"x", 20}, {"y", 5}, {"width", 80}, {"height", 80}};
    };
    j["skins"]["default"] = Json::object();
    for (int s = 0; s < kSlots; ++s) {
        if (s % 3 == 0)
            j["skins"]["default"][Name("slot%d", s)][Name("a%d", s)] = attachment(s, 0);
    }
    for (int p = 0; p < kParts; ++p) {
        const std::string name = Name("%02d_Part/01", p + 2);
        for (int k = 0; k < kSlotsPerPart; ++k) {
            const int s = (p * (kSlotsPerPart - 1) + k) % kSlots;
            j["skins"][name][Name("slot%d", s)][Name("a%d", s)] = attachment(s, p + 1);
        }
    }
    for (int s = 0; s < 10; ++s)
        j["skins"]["01_Pose/01"][Name("slot%d", s * 6)][Name("a%d", s * 6)] = attachment(s * 6, 30);

    Json idle;
    for (size_t b = 1; b < bones.size(); ++b) {
        idle["bones"][bones[b]]["rotate"] =
            Json::array({{{"time", 0}, {"angle", 0}, {"curve", {0.25, 0, 0.75, 1}}},
                         {{"time", 1}, {"angle", 8}, {"curve", {0.25, 0, 0.75, 1}}},
                         {{"time", 2}, {"angle", 0}}});
    }
    idle["bones"]["root"]["translate"] = Json::array({{{"time", 0}}, {{"time", 1}, {"y", 6}}, {{"time", 2}}});
    for (int s = 0; s < 6; ++s)
        idle["slots"][Name("slot%d", s)]["color"] =
            Json::array({{{"time", 0}, {"color", "FFFFFFFF"}}, {{"time", 2}, {"color", "FFE0E0FF"}}});
    j["animations"]["idle"] = idle;
    return j.dump();
}

std::vector<std::string> Outfit(bool reversed) {
    std::vector<std::string> names;
    for (int p = 0; p < kParts; ++p) names.push_back(Name("%02d_Part/01", p + 2));
    if (reversed)
        std::reverse(names.begin(), names.end());
    return names;
}

// The doll's rebuild: a cleared composed skin, one merge per worn part, the pose skin added after
// the skin is set, then the setup-pose reset.
void ComposeSkin(benchmark::State& state, bool reversed) {
    SkeletonData::LoadResult loaded = SkeletonData::LoadFromText(DollJson(), ".");
    if (!loaded) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    const SkeletonData& data = *loaded.data;
    Skeleton skeleton(loaded.data);
    Skin composed("Character");
    const std::vector<std::string> outfit = Outfit(reversed);
    auto rebuild = [&] {
        composed.Clear();
        for (const std::string& part : outfit) {
            if (const Skin* skin = data.FindSkin(part))
                composed.AddSkin(*skin);
        }
        skeleton.SetSkin(&composed);
        composed.AddSkin(*data.FindSkin("01_Pose/01"));
        skeleton.SetSlotsToSetupPose();
    };
    rebuild();  // the composed skin's buffers grow once, on the first outfit
    long allocations = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        rebuild();
        benchmark::DoNotOptimize(skeleton.Slots().data());
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["entries"] = static_cast<double>(composed.Size());
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_ComposeSkin(benchmark::State& state) {
    ComposeSkin(state, false);
}
BENCHMARK(BM_ComposeSkin)->Unit(benchmark::kMicrosecond);

// Parts worn against slot order: every merge interleaves instead of appending.
void BM_ComposeSkinInterleaved(benchmark::State& state) {
    ComposeSkin(state, true);
}
BENCHMARK(BM_ComposeSkinInterleaved)->Unit(benchmark::kMicrosecond);

// A software renderer drawing into a surface of its own, on the dummy video driver (no window).
struct SoftwareTarget {
    engine::SurfacePtr surface;
    std::unique_ptr<engine::Renderer> renderer;
    SoftwareTarget(int width, int height) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (surface)
            renderer = engine::Renderer::CreateForSurface(surface.get());
    }
    // Whatever was made with the renderer is declared after this and is gone by now.
    ~SoftwareTarget() {
        renderer.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
};

// One frame of the doll: advance and apply the idle animation, pose the bones, draw into a
// software renderer (540 x 960, 100 pixels a unit). state.range(0): 0 skips the draw, 1 draws,
// 2 draws clipped to one pixel (everything but SDL's pixel filling; a doll off the target is not
// drawn at all).
void BM_UpdateAndDraw(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    SoftwareTarget screen(540, 960);
    if (!screen.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::Renderer* renderer = screen.renderer.get();
    std::map<std::string, std::shared_ptr<engine::Texture>> pages;
    for (const char* name : {"page0.png", "page1.png"}) {
        engine::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 200, 150, 120, 255));
        pages[name] = engine::Texture::FromSurface(renderer->Sdl(), picture.get(), name);
    }
    {
        SkeletonData::LoadResult loaded = SkeletonData::LoadFromText(
            DollJson(), ".", [&](const std::filesystem::path& p) { return pages[p.filename().string()]; });
        if (!loaded) {
            state.SkipWithError(loaded.error.c_str());
            return;
        }
        Skeleton skeleton(loaded.data);
        AnimationState animation(loaded.data);
        SkeletonDrawer drawer;
        Skin composed("Character");
        for (const std::string& part : Outfit(false)) composed.AddSkin(*loaded.data->FindSkin(part));
        skeleton.SetSkin(&composed);
        skeleton.SetSlotsToSetupPose();
        animation.SetAnimation(0, "idle", true);

        engine::RenderContext context(renderer->Sdl());
        // World units to pixels of the camera the game uses, times 1/100 from skeleton pixels.
        const engine::Affine2 skeletonToPixels{1, 0, 0, -1, 270, 480};
        context.BeginPass(nullptr, skeletonToPixels, 540, 960);
        const SDL_Rect onePixel{0, 0, 1, 1};
        if (state.range(0) == 2)
            SDL_RenderSetClipRect(renderer->Sdl(), &onePixel);
        auto frame = [&] {
            animation.Update(1.0f / 60);
            animation.Apply(skeleton);
            skeleton.UpdateWorldTransform();
            if (draw)
                drawer.Draw(context, skeleton, skeletonToPixels);
        };
        frame();  // the drawer's buffers grow once, on the first frame
        long allocations = 0;
        for (auto _ : state) {
            const long before = g_allocations.load(std::memory_order_relaxed);
            frame();
            allocations += g_allocations.load(std::memory_order_relaxed) - before;
        }
        state.counters["quads"] = drawer.LastQuadCount();
        state.counters["batches"] = drawer.LastBatchCount();
        state.counters["allocs_per_iter"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(BM_UpdateAndDraw)->Arg(0)->Arg(1)->Arg(2)->ArgName("draw")->Unit(benchmark::kMicrosecond);

// The light behind the doll: a soft glow (upright) and rays (turning), 256 x 256 texels each on a
// partly clear 512 x 320 page, drawn at the phone's 1080 x 1920 about 4 pixels a texel. The draw
// alone, clipped to one pixel (our CPU, not SDL's filling). state.range(0): 0 one quad a region (the same
// texels on a texture without a coverage), 1 the shown cells.
void BM_DrawLight(benchmark::State& state) {
    SoftwareTarget screen(1080, 1920);
    if (!screen.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::Renderer* renderer = screen.renderer.get();
    engine::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 512, 320, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < 320; ++y) {
        auto* row = static_cast<uint8_t*>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch;
        for (int x = 0; x < 512; ++x) {
            // A disc in each half: the glow on the left, the rays' hub on the right.
            const float dx = static_cast<float>(x % 256) - 128, dy = static_cast<float>(y) - 128;
            const float d = std::sqrt(dx * dx + dy * dy);
            row[x * 4 + 0] = 255, row[x * 4 + 1] = 230, row[x * 4 + 2] = 200;
            row[x * 4 + 3] = y < 256 && d < 120 ? static_cast<uint8_t>(200 - d * 1.6f) : 0;
        }
    }
    std::shared_ptr<engine::Texture> page =
        state.range(0) == 1
            ? engine::Texture::FromSurface(renderer->Sdl(), picture.get(), "light")
            : std::make_shared<engine::Texture>(SDL_CreateTextureFromSurface(renderer->Sdl(), picture.get()),
                                                512, 320, "light");
    {
        const char* json = R"({"atlas": [{"file": "light.png", "regions": {
                "glow": [0, 0, 256, 256], "rays": [256, 0, 256, 256]}}],
            "bones": [{"name": "root"}, {"name": "rays", "parent": "root"}, {"name": "glow", "parent": "root"}],
            "slots": [{"name": "rays", "bone": "rays", "attachment": "rays"},
                      {"name": "glow", "bone": "glow", "attachment": "glow"}],
            "skins": {"default": {"rays": {"rays": {"width": 1100, "height": 1100}},
                                  "glow": {"glow": {"width": 900, "height": 900}}}}})";
        SkeletonData::LoadResult loaded =
            SkeletonData::LoadFromText(json, ".", [&](const auto&) { return page; });
        if (!loaded) {
            state.SkipWithError(loaded.error.c_str());
            return;
        }
        Skeleton skeleton(loaded.data);
        SkeletonDrawer drawer;
        engine::RenderContext context(renderer->Sdl());
        const engine::Affine2 skeletonToPixels{1, 0, 0, -1, 540, 960};
        context.BeginPass(nullptr, skeletonToPixels, 1080, 1920);
        const SDL_Rect onePixel{0, 0, 1, 1};
        SDL_RenderSetClipRect(renderer->Sdl(), &onePixel);
        Bone* rays = skeleton.FindBone("rays");
        float angle = 0;
        auto frame = [&] {
            angle += 0.5f;
            rays->rotation = angle;
            skeleton.UpdateWorldTransform();
            drawer.Draw(context, skeleton, skeletonToPixels);
            context.Flush();
        };
        frame();
        context.ResetStats();
        long allocations = 0;
        for (auto _ : state) {
            const long before = g_allocations.load(std::memory_order_relaxed);
            frame();
            allocations += g_allocations.load(std::memory_order_relaxed) - before;
        }
        state.counters["triangles"] = benchmark::Counter(static_cast<double>(context.Stats().triangles),
                                                         benchmark::Counter::kAvgIterations);
        state.counters["cut"] = drawer.LastCutCount();
        state.counters["allocs_per_iter"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(BM_DrawLight)->Arg(0)->Arg(1)->ArgName("cut")->Unit(benchmark::kMicrosecond);

}  // namespace
