/*
 * Draws a small skeleton through a software renderer into a 400 x 400 surface and judges the
 * result by its pixels. The atlas pictures are painted in flat colours, so the bounding box of one
 * colour tells where the part wearing it landed. The fixture writes the skeleton and its pictures
 * to disk, loads them and puts the doll in a scene with a camera. A test then changes outfit,
 * bones, colours or time and calls Render, which refreshes the bone transforms before drawing and
 * reads the pixels back. Pages that state their size are tested apart, with a loader that records
 * when each one is asked for.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "TestSkeleton.h"
#include "engine/Camera.h"
#include "engine/ImageCodec.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "skeleton/SkeletonRenderer.h"
#include "tests/support/LogCapture.h"

using namespace skeleton;
namespace fs = std::filesystem;

namespace {

// 400 x 400 pixels at orthographicSize 2: 100 pixels a unit, so one skeleton pixel is one screen
// pixel, and the world origin is at (200, 200).
constexpr int kSize = 400;

// The channels are ints so that a failed check prints numbers; uint8_t would stream as characters.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kYellow{255, 255, 0};
// The camera's background. No part is painted in it, so the count of grey pixels is the count of
// pixels nothing was drawn on.
constexpr Rgb kGrey{40, 40, 40};

// Screen pixels, y pointing down. The count is of matching pixels, so it falls below the area when
// another part covers some of the box.
struct Box {
    int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
    long count;
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.x0 << "," << b.x1 << ") x [" << b.y0 << "," << b.y1 << ") count " << b.count;
}

struct Pixels {
    std::vector<uint8_t> data;
    int width = 0, height = 0;

    // Pixels are three bytes each, rows packed without padding: (200, 150) in a 400 wide picture
    // starts at byte (150 * 400 + 200) * 3 = 180600. The caller keeps x and y in range.
    Rgb At(int x, int y) const {
        const uint8_t* p = &data[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
    Box BoxOf(Rgb c) const {
        // Starts inside out, so the first match sets all four edges. A colour that is nowhere
        // leaves x0 = width, x1 = 0 and a count of 0.
        Box box{width, height, 0, 0, 0};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The + 1 keeps the far edges exclusive: a lone pixel at (5, 7) gives [5,6) x
                // [7,8).
                if (At(x, y) == c)
                    box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1),
                           std::max(box.y1, y + 1), box.count + 1};
            }
        }
        return box;
    }
};

// Each edge may be one pixel off, which leaves room for rounding at the borders. The count is not
// compared, so expected boxes leave it out. A colour that was not drawn still fails, as its
// inside-out box is far from any expected one.
void ExpectBox(const Pixels& p, Rgb colour, Box expected) {
    SCOPED_TRACE(testing::Message() << "colour " << colour);
    const Box box = p.BoxOf(colour);
    EXPECT_NEAR(box.x0, expected.x0, 1) << box;
    EXPECT_NEAR(box.y0, expected.y0, 1) << box;
    EXPECT_NEAR(box.x1, expected.x1, 1) << box;
    EXPECT_NEAR(box.y1, expected.y1, 1) << box;
}

// The caller owns the returned surface. RGBA32 means the bytes lie in the order R, G, B, A on any
// machine, which the writes below depend on.
SDL_Surface* Paint(int w, int h, Rgb (*colour)(int x, int y)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, since SDL may pad a row beyond w * 4 bytes.
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            const Rgb c = colour(x, y);
            row[x * 4 + 0] = static_cast<uint8_t>(c.r);
            row[x * 4 + 1] = static_cast<uint8_t>(c.g);
            row[x * 4 + 2] = static_cast<uint8_t>(c.b);
            row[x * 4 + 3] = 255;
        }
    }
    return s;
}

class SkeletonRendererTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Must come before the init, which reads the variable to choose its driver; the dummy one
        // needs no display.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void SetUp() override {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface_);
        renderer_ = engine::Renderer::CreateForSurface(surface_.get());
        ASSERT_TRUE(renderer_);

        // The skeleton file and its two atlas pictures, as they would ship.
        // One folder per process: CTest runs the tests of this fixture in parallel.
        folder_ = fs::path(::testing::TempDir()) / ("skeleton-draw-" + std::to_string(::getpid()));
        // A process number can come round again, so a folder left by an earlier run is emptied
        // first.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "parts");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load reads it.
        std::ofstream(folder_ / "doll.json") << kTestSkeletonJson;
        // Four 16 x 16 quarters, one for each part on this page: hair red, hand green, back blue,
        // body white.
        engine::SurfacePtr quadrants(Paint(32, 32, [](int x, int y) {
            if (y < 16)
                return x < 16 ? kRed : kGreen;
            return x < 16 ? kBlue : kWhite;
        }));
        ASSERT_TRUE(engine::SavePng(quadrants.get(), folder_ / "atlas.png"));
        engine::SurfacePtr yellow(Paint(16, 16, [](int, int) { return kYellow; }));
        ASSERT_TRUE(engine::SavePng(yellow.get(), folder_ / "parts/extra.png"));

        cache_ = std::make_unique<engine::TextureCache>(renderer_->Sdl());
        SkeletonData::LoadResult result =
            SkeletonData::Load(folder_ / "doll.json", SkeletonData::CacheLoader(*cache_));
        ASSERT_TRUE(result) << result.error;
        data_ = result.data;

        scene_ = std::make_unique<engine::Scene>();
        auto* camera = scene_->CreateNode("camera")->AddComponent<engine::Camera>();
        camera->GetNode().SetPosition({0, 0, -10});
        camera->orthographicSize = 2;
        camera->backgroundColor = engine::Color::FromBytes(kGrey.r, kGrey.g, kGrey.b);
        // The scene owns the component; doll_ only points at it and is good until TearDown resets
        // the scene.
        doll_ = scene_->CreateNode("doll")->AddComponent<SkeletonRenderer>(data_);
    }
    void TearDown() override {
        // Textures go before the renderer that made them.
        scene_.reset();
        data_.reset();
        cache_.reset();
        renderer_.reset();
        fs::remove_all(folder_);
    }

    // Replaces the whole outfit. Order matters: where two skins fill the same slot, the later one
    // wins. The result of FindSkin is dereferenced at once, so each name must be a skin of the
    // loaded data. Going back to the setup pose makes the slots take their attachments from the
    // new outfit.
    void Wear(std::initializer_list<const char*> parts) {
        outfit_.Clear();
        for (const char* part : parts) outfit_.AddSkin(*data_->FindSkin(part));
        doll_->GetSkeleton().SetSkin(&outfit_);
        doll_->GetSkeleton().SetSlotsToSetupPose();
    }
    Pixels Render() {
        // Tests write bone rotations and flips directly, with no scene step after them, so the
        // world transforms have to be brought up to date here or the old pose would be drawn.
        doll_->GetSkeleton().UpdateWorldTransform();
        renderer_->RenderScene(*scene_);
        Pixels p;
        EXPECT_TRUE(renderer_->ReadPixelsRGB24(p.data, p.width, p.height));
        return p;
    }

    // The renderer draws into this surface, so it has to outlive it: TearDown resets the renderer,
    // and the surface goes later with the fixture.
    engine::SurfacePtr surface_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::TextureCache> cache_;
    std::shared_ptr<SkeletonData> data_;
    std::unique_ptr<engine::Scene> scene_;
    SkeletonRenderer* doll_ = nullptr;
    // The skeleton is handed a pointer to this skin, so it has to stay alive while the doll wears
    // it.
    Skin outfit_{"Character"};
    fs::path folder_;
};

}  // namespace

TEST_F(SkeletonRendererTest, AttachmentsLandWhereTheirBonesPutThem) {
    // The boxes are in screen pixels. The body, 40 x 40 about (0, 50), has its centre at (200, 200
    // - 50), so it spans [180,220) x [130,170). Moving the node by (1, -0.5) shifts that 100 right
    // and 50 down. Flipping x mirrors about column 200, so the hand's 255 to 265 becomes 135 to
    // 145.
    struct Case {
        const char* name;
        engine::Vec3 nodeAt;
        float armRotation = 90;
        bool flipX = false;
        Box back, body, hair, hand;
    };
    // In skeleton pixels: back 100x100 and body 40x40 centred on the body bone (0, 50), hair 30x10
    // 30 above it, the hand 20 along its bone from (60, 100) with the arm turned up.
    const Case cases[] = {
        {"setup pose at the origin",
         {0, 0, 0},
         90,
         false,
         {150, 100, 250, 200},
         {180, 130, 220, 170},
         {185, 115, 215, 125},
         {255, 70, 265, 90}},
        {"the node moves the whole skeleton",
         {1, -0.5f, 0},
         90,
         false,
         {250, 150, 350, 250},
         {280, 180, 320, 220},
         {285, 165, 315, 175},
         {355, 120, 365, 140}},
        {"a turned arm carries the hand",
         {0, 0, 0},
         0,
         false,
         {150, 100, 250, 200},
         {180, 130, 220, 170},
         {185, 115, 215, 125},
         {320, 145, 340, 155}},
        {"flipX mirrors it",
         {0, 0, 0},
         90,
         true,
         {150, 100, 250, 200},
         {180, 130, 220, 170},
         {185, 115, 215, 125},
         {135, 70, 145, 90}},
    };
    Wear({"02_Hair/01"});
    // Each case sets position, arm rotation and flip anew, so nothing carries over from the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doll_->GetNode().SetPosition(c.nodeAt);
        doll_->GetSkeleton().FindBone("arm")->rotation = c.armRotation;
        doll_->GetSkeleton().SetFlip(c.flipX, false);
        const Pixels p = Render();
        ExpectBox(p, kBlue, c.back);
        ExpectBox(p, kWhite, c.body);
        ExpectBox(p, kRed, c.hair);
        ExpectBox(p, kGreen, c.hand);
        EXPECT_EQ(p.BoxOf(kWhite).count, 40 * 40) << "the body is drawn over the back, whole";
        // Two pixels left of the back is just outside the one pixel tolerance, so the background
        // must show there: (148, 150) in the first case.
        EXPECT_EQ(p.At(c.back.x0 - 2, c.back.y0 + 50), kGrey);
    }
}

TEST_F(SkeletonRendererTest, HiddenSlotsDrawNothingAndPagesBatch) {
    Wear({"02_Hair/01"});
    Pixels p = Render();
    EXPECT_EQ(p.BoxOf(kYellow).count, 0) << "no worn skin fills the hat slot";
    // Back, body, hair and hand, one quad each.
    EXPECT_EQ(doll_->Drawer().LastQuadCount(), 4);
    EXPECT_EQ(doll_->Drawer().LastBatchCount(), 1) << "every quad is on the first page";

    Wear({"02_Hair/01", "03_Hat/01"});
    p = Render();
    ExpectBox(p, kYellow, {180, 80, 220, 100});
    ExpectBox(p, kBlue, {150, 100, 250, 200});
    EXPECT_EQ(p.BoxOf(kRed).count, 0) << "the hat skin's hair overrides the hair skin's";
    EXPECT_EQ(doll_->Drawer().LastQuadCount(), 5);
    EXPECT_EQ(doll_->Drawer().LastBatchCount(), 3) << "back, body, hair | hat (second page) | hand";
    const fs::path picture =
        fs::path(::testing::TempDir()) / ("skeleton-drawn-" + std::to_string(::getpid()) + ".png");
    // Saved outside the fixture's folder, so TearDown leaves the picture for a person to look at.
    EXPECT_TRUE(engine::SavePngRGB24(p.data.data(), p.width, p.height, picture));
    std::cout << "drawn skeleton: " << picture.string() << "\n";

    Skeleton& s = doll_->GetSkeleton();
    s.SetSlotColor("hat", {1, 1, 1, 0});
    s.SetAttachment("hand", "");
    p = Render();
    EXPECT_EQ(p.BoxOf(kYellow).count, 0) << "a transparent slot draws nothing";
    EXPECT_EQ(p.BoxOf(kGreen).count, 0) << "an emptied slot draws nothing";
    // With the hat and the hand gone, only back, body and hair are left, all on the first page, so
    // nothing splits the batch.
    EXPECT_EQ(doll_->Drawer().LastBatchCount(), 1);

    s.SetColor({1, 1, 1, 0});
    p = Render();
    EXPECT_EQ(p.BoxOf(kGrey).count, kSize * kSize) << "a transparent skeleton draws nothing";
}

TEST_F(SkeletonRendererTest, SlotSkeletonAndAttachmentColoursMultiply) {
    Skeleton& s = doll_->GetSkeleton();
    Attachment* body = s.Slots()[1].attachment;
    ASSERT_TRUE(body);
    s.SetSlotColor("body", {0, 1, 1, 1});
    s.SetColor({1, 0.5f, 0.5f, 1});
    body->color = {1, 1, 0.5f, 1};
    const Pixels p = Render();
    body->color = engine::Color::White();
    // Green is 255 * 1 * 0.5 * 1 = 127.5, read as 128; blue is 255 * 1 * 0.5 * 0.5 = 63.75, read
    // as 64. The slot's zero removes the red.
    EXPECT_EQ(p.At(200, 150), (Rgb{0, 128, 64})) << "white x slot x skeleton x attachment";
    // Row 105 is above both hair and body, so the back shows bare. The body's slot and attachment
    // colours must not reach it: 255 * 0.5 gives 128.
    EXPECT_EQ(p.At(200, 105), (Rgb{0, 0, 128})) << "the back: blue x skeleton";
}

TEST_F(SkeletonRendererTest, AnimatesWithTheScenesScaledTime) {
    TrackEntry* pose = doll_->GetAnimationState().SetAnimation(0, "pose", false);  // hand 0 -> 45 in 0.5 s
    ASSERT_TRUE(pose);
    scene_->SetTimeScale(0.5f);
    // Half a second of steps at half speed is 0.25 s of the track, halfway through the turn: 22.5
    // degrees.
    for (int i = 0; i < 30; ++i) scene_->Step(1.0 / 60);
    EXPECT_NEAR(pose->TrackTime(), 0.25, 1e-4);
    EXPECT_NEAR(doll_->GetSkeleton().FindBone("hand")->rotation, 22.5f, 1e-3f);

    doll_->timeScale = 2;
    // The two scales multiply, 0.5 * 2 = 1, so 15 steps add 0.25 s and bring the track to 0.5 s,
    // the full 45 degrees.
    for (int i = 0; i < 15; ++i) scene_->Step(1.0 / 60);
    EXPECT_NEAR(pose->TrackTime(), 0.5, 1e-4);
    // Turned 45 more about the hand bone at (60, 100): the attachment's centre moves 20 along it.
    const Pixels p = Render();
    // The hand is now tilted, so its edges are no use for an exact box, but the middle of the
    // bounding box is still the middle of the rectangle.
    const Box hand = p.BoxOf(kGreen);
    EXPECT_NEAR((hand.x0 + hand.x1) / 2.0, 200 + 60 - 20 * 0.7071, 1.5);
    EXPECT_NEAR((hand.y0 + hand.y1) / 2.0, 200 - 100 - 20 * 0.7071, 1.5);
}

TEST_F(SkeletonRendererTest, PagesOfAStatedSizeUploadWhenFirstDrawnOnTheTargetOrWhenAsked) {
    // The shipped skeleton with each page's size stated, through a loader that counts.
    auto edited = nlohmann::json::parse(kTestSkeletonJson);
    edited["atlas"][0]["size"] = {32, 32};
    edited["atlas"][1]["size"] = {16, 16};
    std::vector<std::string> asked;
    // Runs whenever a page is first needed, which can be long after the load returned, so what it
    // captures must still be alive then. It records the bare file name, without the parts folder.
    auto loader = [&](const fs::path& page) {
        asked.push_back(page.filename().string());
        return cache_->Load(page);
    };
    auto load = [&](const nlohmann::json& json) {
        SkeletonData::LoadResult r = SkeletonData::LoadFromText(json.dump(), folder_, loader, "deferred");
        EXPECT_TRUE(r) << r.error;
        return r.data;
    };
    std::shared_ptr<SkeletonData> data = load(edited);
    ASSERT_TRUE(data);
    EXPECT_TRUE(asked.empty()) << "read without its pictures";
    EXPECT_TRUE(data->Pages()[0].pending && data->Pages()[1].pending);

    // The fixture's own doll would paint the same colours at the same place, so it is switched
    // off.
    doll_->GetNode().SetActive(false);
    auto* deferred = scene_->CreateNode("deferred")->AddComponent<SkeletonRenderer>(data);
    Skin outfit{"Deferred"};
    auto wear = [&](std::initializer_list<const char*> parts) {
        outfit.Clear();
        for (const char* part : parts) outfit.AddSkin(*data->FindSkin(part));
        deferred->GetSkeleton().SetSkin(&outfit);
        deferred->GetSkeleton().SetSlotsToSetupPose();
    };
    auto render = [&] {
        deferred->GetSkeleton().UpdateWorldTransform();
        renderer_->RenderScene(*scene_);
        Pixels p;
        EXPECT_TRUE(renderer_->ReadPixelsRGB24(p.data, p.width, p.height));
        return p;
    };

    // Parked beside the screen, as a hidden doll is: nothing lands on the target, nothing loads.
    wear({"02_Hair/01"});
    // Ten units is 1000 pixels to the right, while the view ends 2 units from its centre.
    deferred->GetNode().SetLocalPosition({10, 0, 0});
    EXPECT_EQ(render().BoxOf(kGrey).count, kSize * kSize);
    EXPECT_TRUE(asked.empty());

    // On screen: the worn parts' page loads and draws as an eagerly loaded one does.
    deferred->GetNode().SetLocalPosition({0, 0, 0});
    Pixels p = render();
    ExpectBox(p, kBlue, {150, 100, 250, 200});
    ExpectBox(p, kWhite, {180, 130, 220, 170});
    EXPECT_EQ(asked, std::vector<std::string>{"atlas.png"}) << "the hat's page waits for a hat";
    wear({"02_Hair/01", "03_Hat/01"});
    ExpectBox(render(), kYellow, {180, 80, 220, 100});
    EXPECT_EQ(asked, (std::vector<std::string>{"atlas.png", "extra.png"}));
    // False means no page was left to load.
    EXPECT_FALSE(data->LoadPendingPage()) << "every page is up";

    // Asked for, pages load one a call in their order.
    asked.clear();
    // A fresh load has its own pending pages, so the loader is asked again even though the cache
    // has seen these files.
    std::shared_ptr<SkeletonData> ahead = load(edited);
    EXPECT_TRUE(ahead->LoadPendingPage());
    EXPECT_EQ(asked, std::vector<std::string>{"atlas.png"});
    EXPECT_TRUE(ahead->LoadPendingPage());
    EXPECT_FALSE(ahead->LoadPendingPage());
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(ahead->PageTexture(1));

    // A page that is not the size the file states would put every part in the wrong place: it is
    // not drawn, said once, and the other page still draws.
    edited["atlas"][0]["size"] = {64, 64};
    // Listens from before the load, so that the message is counted whenever it is logged.
    testsupport::LogCapture log;
    std::shared_ptr<SkeletonData> wrong = load(edited);
    EXPECT_FALSE(wrong->PageTexture(0));
    // The second request must fail as well, without logging the message again.
    EXPECT_FALSE(wrong->PageTexture(0));
    EXPECT_EQ(log.Count("atlas page \"atlas.png\" is 32x32, the skeleton file says 64x64"), 1);
    EXPECT_TRUE(wrong->PageTexture(1));
}
