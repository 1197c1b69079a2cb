// Contact sheets of the generated doll, drawn by the skeleton runtime with the software renderer:
// every catalog item worn over the default outfit, the poses, and every thumbnail. They are written
// to $VELMORA_BUILD_DIR/test-output/ for looking at; the checks are that every item changes the doll.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "GeneratedAssets.h"
#include "engine/Camera.h"
#include "engine/ImageCodec.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "skeleton/SkeletonRenderer.h"

namespace fs = std::filesystem;
using namespace assets_test;
using namespace SimpleDoll::Tool;

namespace {

// A picture of three bytes per pixel, stored row by row without padding, so pixel (x, y) starts at
// (y * width + x) * 3.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    Image(int w, int h, uint8_t grey) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, grey) {}
    // Copies a tightly packed picture with its top left corner at (x, y), cutting off what goes
    // past the right or bottom edge. There is no clipping at the left or top, so x and y must not
    // be negative, and x must not exceed width or the byte count would be negative before its
    // conversion to size_t.
    void Blit(const std::vector<uint8_t>& src, int sw, int sh, int x, int y) {
        for (int row = 0; row < sh && y + row < height; ++row) {
            const uint8_t* from = &src[static_cast<size_t>(row) * sw * 3];
            uint8_t* to = &rgb[(static_cast<size_t>(y + row) * width + x) * 3];
            std::memcpy(to, from, static_cast<size_t>(std::min(sw, width - x)) * 3);
        }
    }
    bool Save(const fs::path& file) const { return engine::SavePngRGB24(rgb.data(), width, height, file); }
};

// Counts the pixels whose three channel differences add up to more than 24. A change of 8 in each
// channel sums to exactly 24 and is ignored; 9, 8 and 8 counts. Both buffers must be of the same
// size, since the length of the first one sets the loop.
long Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    long n = 0;
    for (size_t i = 0; i + 2 < a.size(); i += 3)
        if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 24)
            ++n;
    return n;
}

class DollSheets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The dummy driver lets the tests run without a display. It has to be chosen before the
        // video subsystem starts.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void SetUp() override {
        ASSERT_FALSE(BuildDir().empty()) << "VELMORA_BUILD_DIR is not set";
        catalog_ = LoadCatalog();
        ASSERT_FALSE(catalog_.empty()) << "no catalog in " << ResourceDir();
        out_ = BuildDir() / "test-output";
        fs::create_directories(out_);
    }
    // Releases things in reverse order of dependence: the scene before the data it draws, the
    // textures before their renderer, and the renderer before the surface it draws on. Calling it
    // twice does no harm, which EveryItemShowsOnTheDoll relies on. Afterwards doll_ points to a
    // destroyed component until StartRenderer sets it again.
    void TearDown() override {
        scene_.reset();
        data_.reset();
        cache_.reset();
        renderer_.reset();
        surface_.reset();
    }

    // A renderer drawing cells of w x h pixels, the doll at `scale` (1 = 100 pixels a unit).
    void StartRenderer(int w, int h, float scale, float centreY) {
        // The members must be empty by now, because this assignment would free an old surface
        // while its renderer still exists.
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface_);
        renderer_ = engine::Renderer::CreateForSurface(surface_.get());
        ASSERT_TRUE(renderer_);
        cache_ = std::make_unique<engine::TextureCache>(renderer_->Sdl());
        auto result = skeleton::SkeletonData::Load(ResourceDir() / kDollSkeleton, skeleton::SkeletonData::CacheLoader(*cache_));
        ASSERT_TRUE(result) << result.error;
        data_ = result.data;
        scene_ = std::make_unique<engine::Scene>();
        auto* camera = scene_->CreateNode("camera")->AddComponent<engine::Camera>();
        camera->GetNode().SetPosition({0, centreY, -10});
        // Half the height of the view in world units. For 640 pixels at scale 0.66 that is 320 /
        // 66, about 4.85, so a centre at 4.45 shows from about -0.4 to 9.3.
        camera->orthographicSize = static_cast<float>(h) / 2 / (100 * scale);
        camera->backgroundColor = engine::Color::FromBytes(236, 228, 240);
        doll_ = scene_->CreateNode("doll")->AddComponent<skeleton::SkeletonRenderer>(data_);
        cellW_ = w;
        cellH_ = h;
    }

    // Dresses the doll, puts its bones back in the setup pose and returns the pixels. The reset
    // removes whatever an earlier animation left on the bones.
    std::vector<uint8_t> Draw(const std::vector<std::string>& outfit) {
        Dresser dresser(catalog_);
        const std::vector<std::string> missing = dresser.Compose(doll_->GetSkeleton(), composed_, outfit);
        // The message is evaluated only on failure, so front() is not reached on an empty list.
        EXPECT_TRUE(missing.empty()) << "skins missing from the skeleton, first: " << missing.front();
        doll_->GetSkeleton().SetBonesToSetupPose();
        doll_->GetSkeleton().UpdateWorldTransform();
        return Render();
    }
    // Draws the doll as it stands, without touching its bones, so it can be called after an
    // animation step.
    std::vector<uint8_t> Render() {
        renderer_->RenderScene(*scene_);
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer_->ReadPixelsRGB24(px, w, h));
        return px;
    }

    std::vector<CategoryPtr> catalog_;
    fs::path out_;
    engine::SurfacePtr surface_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::TextureCache> cache_;
    std::shared_ptr<skeleton::SkeletonData> data_;
    std::unique_ptr<engine::Scene> scene_;
    skeleton::SkeletonRenderer* doll_ = nullptr;
    skeleton::Skin composed_{"Character"};
    int cellW_ = 0, cellH_ = 0;
};

}  // namespace

TEST_F(DollSheets, EveryItemShowsOnTheDoll) {
    // One row per category; the small sheet of everything, and a large one per category.
    struct Pass {
        int w, h;
        float scale;
        bool perCategory;
    };
    // The first pass saves one sheet of everything; the second saves a sheet per category and
    // checks for changes, at a size where small items cover more pixels.
    for (const Pass& pass : {Pass{150, 340, 0.34f, false}, Pass{300, 640, 0.66f, true}}) {
        StartRenderer(pass.w, pass.h, pass.scale, 4.45f);
        const Dresser dresser(catalog_);
        const std::vector<std::string> base = dresser.DefaultOutfit();
        // The default outfit at this pass's size is the reference for the comparison.
        const std::vector<uint8_t> plain = Draw(base);
        size_t columns = 0;
        // The longest category sets the width of the big sheet; shorter rows keep white cells at
        // their end.
        for (const CategoryPtr& c : catalog_) columns = std::max(columns, c->listItem.size());
        Image all(static_cast<int>(columns) * cellW_, static_cast<int>(catalog_.size()) * cellH_, 255);
        for (size_t row = 0; row < catalog_.size(); ++row) {
            const CategoryData& category = *catalog_[row];
            Image one(static_cast<int>(category.listItem.size()) * cellW_, cellH_, 255);
            for (size_t col = 0; col < category.listItem.size(); ++col) {
                const ItemData& item = *category.listItem[col];
                // Each item starts from a copy of the default outfit, so earlier items do not pile
                // up.
                std::vector<std::string> outfit = base;
                // Socks and boots show with shorts; under the default long pants they would not.
                if (category.categoryName == "12_Socks" || category.categoryName == "13_Shoes")
                    if (ItemPtr shorts = FindItem(catalog_, "11_Pants", "02"))
                        dresser.Wear(outfit, *shorts);
                dresser.Wear(outfit, item);
                const std::vector<uint8_t> px = Draw(outfit);
                all.Blit(px, cellW_, cellH_, static_cast<int>(col) * cellW_, static_cast<int>(row) * cellH_);
                one.Blit(px, cellW_, cellH_, static_cast<int>(col) * cellW_, 0);
                // Every item but the defaults and the pose entries (the doll picks its pose itself)
                // must change what the doll looks like.
                if (pass.perCategory && !item.isDefault && category.categoryName != "01_Pose") {
                    // More than 20 pixels have to differ noticeably from the default outfit.
                    EXPECT_GT(Difference(px, plain), 20) << item.GetSkinName() << " does not show on the doll";
                }
            }
            if (pass.perCategory) {
                EXPECT_TRUE(one.Save(out_ / ("doll-items-" + category.categoryName + ".png")));
            }
        }
        if (!pass.perCategory) {
            EXPECT_TRUE(all.Save(out_ / "doll-items.png"));
            std::cout << "doll contact sheet: " << (out_ / "doll-items.png").string() << "\n";
        }
        // Empties the members for the next StartRenderer; the fixture's own call after the test
        // then finds nothing left to release.
        TearDown();
    }
}

TEST_F(DollSheets, PosesInBothBodyPoses) {
    StartRenderer(280, 620, 0.62f, 4.6f);
    const Dresser dresser(catalog_);
    // A long-sleeved outfit in body pose 1 and a gown in body pose 2.
    std::vector<std::string> casual = dresser.DefaultOutfit();
    // A key that is not in the catalog is skipped, and the sheet is drawn without that item.
    for (const char* key : {"09_Jacket_01", "16_Bag_01", "02_Hair_03"})
        if (ItemPtr i = FindItemByKey(catalog_, key))
            dresser.Wear(casual, *i);
    std::vector<std::string> gown = dresser.DefaultOutfit();
    for (const char* key : {"07_Dress_Hermione01_Gown", "02_Hair_09"})
        if (ItemPtr i = FindItemByKey(catalog_, key))
            dresser.Wear(gown, *i);
    struct Frame {
        const char* animation;
        float time;
    };
    const Frame frames[] = {{"idle", 0},       {"idle", 1.5f},      {"wave", 9},       {"peace", 9},
                            {"yay", 0.42f},    {"yay", 9},          {"wave_loop", 1.2f}, {"peace_loop", 1.0f},
                            {"yay_loop", 0.9f}};
    const int n = static_cast<int>(std::size(frames));
    // A column per frame and a row per outfit: 9 by 2 cells of 280 x 620 make 2520 x 1240 pixels.
    Image sheet(n * cellW_, 2 * cellH_, 255);
    int row = 0;
    for (const auto* outfit : {&casual, &gown}) {
        for (int i = 0; i < n; ++i) {
            // Called for dressing and for the bone reset; its pixels are dropped. It has to come
            // before Step, since it would undo the animated pose.
            Draw(*outfit);
            skeleton::AnimationState& state = doll_->GetAnimationState();
            ASSERT_TRUE(state.SetAnimation(0, frames[i].animation, false)) << frames[i].animation;
            doll_->Step(frames[i].time);
            sheet.Blit(Render(), cellW_, cellH_, i * cellW_, row * cellH_);
        }
        ++row;
    }
    EXPECT_TRUE(sheet.Save(out_ / "doll-poses.png"));
}

TEST_F(DollSheets, AllThumbnails) {
    const int cell = 136, columns = 12;
    std::vector<fs::path> files;
    for (const CategoryPtr& c : catalog_)
        for (const ItemPtr& i : c->listItem) files.push_back(ResourceDir() / "Thumbnails" / (c->categoryName + "_" + i->itemName + ".png"));
    // Rounds up so that a partly filled last row gets its space: 13 files give (13 + 11) / 12 = 2
    // rows.
    const int rows = static_cast<int>((files.size() + columns - 1) / columns);
    Image sheet(columns * cell, rows * cell, 246);
    for (size_t k = 0; k < files.size(); ++k) {
        engine::SurfacePtr s(engine::LoadImageFile(files[k]));
        ASSERT_TRUE(s) << files[k];
        // RGBA32 fixes the byte order as red, green, blue, alpha on every platform, which the
        // indexing by p[ch] and p[3] needs.
        engine::SurfacePtr rgba(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_TRUE(rgba);
        // Half size, over the sheet's light grey.
        std::vector<uint8_t> px(static_cast<size_t>(128) * 128 * 3);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Takes the nearest source pixel, so thumbnails of other sizes are also fitted to
                // 128 x 128. Rows are stepped by pitch because a surface may pad them.
                const int sx = x * rgba->w / 128, sy = y * rgba->h / 128;
                const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + sy * rgba->pitch + sx * 4;
                // Alpha 0 leaves the sheet's 246 and alpha 255 gives the image's own colour.
                const double a = p[3] / 255.0;
                for (int ch = 0; ch < 3; ++ch)
                    px[(static_cast<size_t>(y) * 128 + x) * 3 + ch] = static_cast<uint8_t>(p[ch] * a + 246 * (1 - a));
            }
        // The 128-pixel picture sits in a 136-pixel cell with 4 pixels free on each side. File 13
        // lands in column 1 of row 1, at (140, 140).
        sheet.Blit(px, 128, 128, static_cast<int>(k % columns) * cell + 4, static_cast<int>(k / columns) * cell + 4);
    }
    EXPECT_TRUE(sheet.Save(out_ / "thumbnails.png"));
}
