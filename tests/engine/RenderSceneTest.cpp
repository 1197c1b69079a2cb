/*
 * Renders small scenes into an SDL surface in memory and compares the pixels read back with
 * positions and colours worked out by hand. The fixture owns the surface, the renderer that draws
 * on it and the current scene; its helpers add cameras and sprites with known settings, and
 * Render() draws one frame and returns it as a picture. Tests then sample single points or take
 * the bounding box of one exact colour. A probe component records the passes it is drawn in, which
 * shows what pixels alone cannot: which camera drew, in what order and with what transform.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/Camera.h"
#include "engine/ImageCodec.h"
#include "engine/Layers.h"
#include "engine/RenderContext.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

constexpr int kW = 1080, kH = 1920;  // at orthographicSize 9.6: 100 pixels a unit, origin at (540, 960)

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
// gtest uses this to print both colours when a comparison fails.
std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};
constexpr Rgb kGrey{40, 40, 40};  // camera background, to tell "not drawn" from "never cleared"

// Compares each channel on its own, for blended colours where rounding may shift a channel by a
// step or two.
bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A picture read back as 24-bit RGB.
struct Pixels {
    std::vector<uint8_t> data;
    int width = 0, height = 0;

    Rgb At(int x, int y) const {
        // Rows are packed with no padding, three bytes a pixel. There is no bounds check, so x and
        // y must lie inside the picture.
        const uint8_t* p = &data[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
    // Bounding box [x0, x1) x [y0, y1) of the pixels of exactly that colour, and how many there are.
    struct Box {
        int x0, y0, x1, y1;
        long count;
    };
    Box BoxOf(Rgb c) const {
        // Starts inside out, so the first match sets all four edges: a lone pixel at (5, 7) gives
        // x0 5, y0 7, x1 6, y1 8. With no match the count stays 0 and the edges mean nothing.
        Box box{width, height, 0, 0, 0};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (At(x, y) == c) {
                    box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1),
                           std::max(box.y1, y + 1), box.count + 1};
                }
            }
        }
        return box;
    }
};

// Draws a flat rectangle given in target pixels and records every pass it is drawn in.
class Probe : public Renderable {
  public:
    Rect pixels;
    Color color = Color::White();
    struct Pass {
        const Camera* camera;
        int width, height;
        Affine2 worldToPixels;
    };
    std::vector<Pass> passes;

    void Draw(RenderContext& context) override {
        // Recorded before drawing, one entry a call, so the order of the entries is the order of
        // the passes.
        passes.push_back({context.CurrentCamera(), context.TargetWidth(), context.TargetHeight(),
                          context.WorldToPixels()});
        const Color32 c = ToColor32(color);
        // Corners run from the top left to the top right, bottom right and bottom left; the two
        // triangles share the diagonal from corner 0 to corner 2. The texture coordinates stay
        // empty because the draw passes no texture.
        const Vertex quad[4] = {{{pixels.x, pixels.y}, c, {}},
                                {{pixels.xMax(), pixels.y}, c, {}},
                                {{pixels.xMax(), pixels.yMax()}, c, {}},
                                {{pixels.x, pixels.yMax()}, c, {}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        context.DrawTriangles(nullptr, quad, indices);
    }
};

class RenderSceneTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The dummy driver lets SDL's video start on a machine without a display. SDL reads the
        // variable while it initialises, so it has to be set first.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void SetUp() override {
        // RGBA32 means the bytes R, G, B, A in memory order on either endianness.
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface_) << SDL_GetError();
        renderer_ = Renderer::CreateForSurface(surface_.get());
        ASSERT_TRUE(renderer_);
        scene_ = std::make_unique<Scene>();
    }
    void TearDown() override {
        // Textures go before the renderer that made them.
        scene_.reset();
        renderer_.reset();
    }

    // Each case of a table starts from an empty scene on the same renderer.
    void NewScene() {
        // The old scene goes before the new one is built, so two scenes never exist side by side
        // on the renderer. Node and component pointers from the previous case are dead after this
        // call.
        scene_.reset();
        scene_ = std::make_unique<Scene>();
    }

    // Calls paint(column, row) once for each pixel, with row 0 at the top, and uploads the result
    // as a texture of renderer_, so SetUp must have run.
    std::shared_ptr<Texture> MakeTexture(int w, int h, const std::function<Color32(int, int)>& paint) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        for (int y = 0; y < h; ++y) {
            // Steps by pitch because SDL may pad a row beyond w * 4 bytes.
            auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
            for (int x = 0; x < w; ++x) {
                const Color32 c = paint(x, y);
                row[x * 4 + 0] = c.r;
                row[x * 4 + 1] = c.g;
                row[x * 4 + 2] = c.b;
                row[x * 4 + 3] = c.a;
            }
        }
        return Texture::FromSurface(renderer_->Sdl(), s.get(), "test");
    }
    std::shared_ptr<Texture> Solid(Color32 c, int size = 100) {
        return MakeTexture(size, size, [c](int, int) { return c; });
    }
    // Red top-left, green top-right, blue bottom-left, white bottom-right (as stored, rows top down).
    std::shared_ptr<Texture> Quadrants() {
        return MakeTexture(100, 100, [](int x, int y) {
            if (y < 50)
                return x < 50 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255};
            return x < 50 ? Color32{0, 0, 255, 255} : Color32{255, 255, 255, 255};
        });
    }

    // The defaults give the screen 100 pixels a unit with the world origin at (540, 960), which
    // the expected numbers in the tests rely on. A test that needs another scale sets
    // orthographicSize afterwards.
    Camera* AddCamera(uint32_t mask = kMaskEverything, float depth = 0, Vec2 position = {}) {
        auto* camera = scene_->CreateNode("camera")->AddComponent<Camera>();
        camera->GetNode().SetPosition({position.x, position.y, -10});
        camera->orthographicSize = 9.6f;
        camera->cullingMask = mask;
        camera->depth = depth;
        // Built from the same bytes as kGrey, so an untouched background can be compared exactly.
        camera->backgroundColor = Color::FromBytes(kGrey.r, kGrey.g, kGrey.b);
        return camera;
    }
    SpriteRenderer* AddSprite(Sprite sprite, Vec2 position = {}, int layer = kLayerDefault) {
        Node* node = scene_->CreateNode("sprite");
        node->SetPosition({position.x, position.y, 0});
        node->SetLayer(layer);
        return node->AddComponent<SpriteRenderer>(std::move(sprite));
    }

    Pixels Render() {
        renderer_->RenderScene(*scene_);
        Pixels p;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used
        // in a function that returns a picture.
        EXPECT_TRUE(renderer_->ReadPixelsRGB24(p.data, p.width, p.height));
        return p;
    }

    // Declared in order of dependence: members are destroyed in reverse, so the scene goes first
    // and the surface outlives the renderer that draws on it.
    SurfacePtr surface_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace

TEST_F(RenderSceneTest, ReadsBackTheWholeScreen) {
    EXPECT_EQ(renderer_->OutputSize(), (PixelSize{kW, kH}));
    AddCamera();
    const Pixels p = Render();
    EXPECT_EQ(p.width, kW);
    EXPECT_EQ(p.height, kH);
    EXPECT_EQ(p.data.size(), static_cast<size_t>(kW) * kH * 3);
    // Nothing is in view, so the camera's clear must have reached each of the 1080 * 1920 pixels.
    EXPECT_EQ(p.BoxOf(kGrey).count, static_cast<long>(kW) * kH);
}

TEST_F(RenderSceneTest, SpriteLandsWhereItsPivotAndTransformPutIt) {
    struct Case {
        const char* name;
        Vec2 pivot;  // pixels from the bottom-left of the 100x100 rect
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        float pixelsPerUnit = 100;
        Vec2 cameraAt{};
        int x0, y0, x1, y1;  // expected screen box
    };
    // The pivot lands on the node's position and the rest follows from it. Pivot (50, 50) at (1,
    // 0) puts the centre at (640, 960), so the box is 590 to 690 by 910 to 1010. In the quarter
    // turn the square above and right of the origin swings to above and left, 440 to 540 by 860 to
    // 960; a clockwise turn would put it below and right. Seen from a camera at (1, 1), the sprite
    // is one unit below the centre, around (540, 1060).
    const Case cases[] = {
        {"centred pivot at (1,0)", {50, 50}, {1, 0}, 0, {1, 1}, 100, {}, 590, 910, 690, 1010},
        {"bottom-left pivot sits up and right of its position",
         {0, 0},
         {1, 0},
         0,
         {1, 1},
         100,
         {},
         640,
         860,
         740,
         960},
        {"top-right pivot sits down and left", {100, 100}, {0, 0}, 0, {1, 1}, 100, {}, 440, 960, 540, 1060},
        {"scale stretches about the pivot", {50, 50}, {0, 0}, 0, {2, 0.5f}, 100, {}, 440, 935, 640, 985},
        {"a quarter turn is counter-clockwise", {0, 0}, {0, 0}, 90, {1, 1}, 100, {}, 440, 860, 540, 960},
        {"fewer pixels a unit make it bigger", {50, 50}, {0, 0}, 0, {1, 1}, 50, {}, 440, 860, 640, 1060},
        {"seen from a moved camera", {50, 50}, {1, 0}, 0, {1, 1}, 100, {1, 1}, 490, 1010, 590, 1110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        AddCamera(kMaskEverything, 0, c.cameraAt);
        Sprite sprite = Sprite::Whole(Solid({255, 0, 0, 255}));
        sprite.pivot = c.pivot;
        sprite.pixelsPerUnit = c.pixelsPerUnit;
        SpriteRenderer* r = AddSprite(sprite, c.position);
        r->GetNode().SetLocalEulerAngles({0, 0, c.rotation});
        r->GetNode().SetLocalScale({c.scale.x, c.scale.y, 1});

        const Pixels p = Render();
        const Pixels::Box box = p.BoxOf(kRed);
        EXPECT_NEAR(box.x0, c.x0, 1);
        EXPECT_NEAR(box.y0, c.y0, 1);
        EXPECT_NEAR(box.x1, c.x1, 1);
        EXPECT_NEAR(box.y1, c.y1, 1);
        const long area = static_cast<long>(c.x1 - c.x0) * (c.y1 - c.y0);
        // The tolerance is the perimeter, about one pixel along each edge: a 100x100 box may be
        // off by 400 of its 10000 pixels. An outline alone would hold only some 400.
        EXPECT_NEAR(box.count, area, (c.x1 - c.x0 + c.y1 - c.y0) * 2) << "filled, not just outlined";
        // The far edges are exclusive, so x0 - 3 and x1 + 2 are both the third pixel outside. That
        // leaves room for the one-pixel tolerance on the box.
        EXPECT_EQ(p.At(c.x0 - 3, (c.y0 + c.y1) / 2), kGrey);
        EXPECT_EQ(p.At(c.x1 + 2, (c.y0 + c.y1) / 2), kGrey);
        EXPECT_EQ(p.At((c.x0 + c.x1) / 2, c.y0 - 3), kGrey);
        EXPECT_EQ(p.At((c.x0 + c.x1) / 2, c.y1 + 2), kGrey);
    }
}

TEST_F(RenderSceneTest, SpriteIsUprightAndFlipsMirrorIt) {
    struct Case {
        bool flipX, flipY;
        Rgb topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {false, false, kRed, kGreen, kBlue, kWhite},
        {true, false, kGreen, kRed, kWhite, kBlue},
        {false, true, kBlue, kWhite, kRed, kGreen},
        {true, true, kWhite, kBlue, kGreen, kRed},
    };
    AddCamera();
    SpriteRenderer* r = AddSprite(Sprite::Whole(Quadrants()));  // covers [490,590) x [910,1010)
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        // The same renderer component is reused, so a flip has to take effect on the next frame
        // without rebuilding the sprite.
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        const Pixels p = Render();
        // Samples the middle of each quadrant, 25 pixels in from the sprite's corner at (490,
        // 910), well away from the seams where colours could mix.
        EXPECT_EQ(p.At(515, 935), c.topLeft);
        EXPECT_EQ(p.At(565, 935), c.topRight);
        EXPECT_EQ(p.At(515, 985), c.bottomLeft);
        EXPECT_EQ(p.At(565, 985), c.bottomRight);
    }
}

TEST_F(RenderSceneTest, SpriteRectPicksARegionOfTheTexture) {
    AddCamera();
    Sprite sprite = Sprite::Whole(Quadrants());
    sprite.rect = {50, 0, 50, 50};  // the top-right quadrant; rects count from the top-left
    // The pivot is measured within the rect, not the whole texture. (25, 25) is the middle of the
    // 50x50 region, so it is centred on (540, 960) and spans 515 to 565 by 935 to 985.
    sprite.pivot = {25, 25};
    AddSprite(sprite);
    const Pixels p = Render();
    const Pixels::Box box = p.BoxOf(kGreen);
    EXPECT_NEAR(box.x0, 515, 1);
    EXPECT_NEAR(box.x1, 565, 1);
    EXPECT_NEAR(box.y0, 935, 1);
    EXPECT_NEAR(box.y1, 985, 1);
    EXPECT_EQ(p.BoxOf(kRed).count + p.BoxOf(kBlue).count + p.BoxOf(kWhite).count, 0);
}

TEST_F(RenderSceneTest, TintAndAlphaBlendOverTheBackground) {
    struct Case {
        const char* name;
        Color32 texel;  // null texture when alpha is 0
        Color tint;
        Rgb expected;
    };
    // Blending is source * alpha + background * (1 - alpha). Half-transparent red over grey 40
    // gives 127.5 + 20, about 148, in red and 20 in the other channels. Straight alpha means the
    // texel's 255 green is not yet scaled by its alpha of 128, so that case also comes to about
    // 148.
    const Case cases[] = {
        {"tint multiplies the texture", {255, 255, 255, 255}, {1, 0, 0, 1}, kRed},
        {"tint alpha blends", {255, 255, 255, 255}, {1, 0, 0, 0.5f}, {148, 20, 20}},
        {"texture alpha blends (straight alpha)", {0, 255, 0, 128}, {1, 1, 1, 1}, {20, 148, 20}},
        {"no texture is a flat quad of the tint", {0, 0, 0, 0}, {0, 0, 1, 1}, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        AddCamera();
        // Alpha 0 in the table only marks the case without a texture; that sprite gets its size
        // from the rect alone.
        Sprite sprite =
            c.texel.a ? Sprite::Whole(Solid(c.texel)) : Sprite{nullptr, {0, 0, 100, 100}, {50, 50}};
        AddSprite(sprite)->color = c.tint;
        const Pixels p = Render();
        EXPECT_TRUE(Near(p.At(540, 960), c.expected, 3)) << p.At(540, 960);
        // Ten pixels left of the sprite's edge at 490, so a quad drawn too large would show here.
        EXPECT_EQ(p.At(480, 960), kGrey);
    }
}

TEST_F(RenderSceneTest, AnOpaquePictureCoversWithoutBlendingUnlessItsTintIsSeeThrough) {
    // A picture without an alpha channel, as a decoded JPEG comes.
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_TRUE(rgb);
    SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, 0, 0, 255));
    auto picture = Texture::FromSurface(renderer_->Sdl(), rgb.get(), "jpeg");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->Opaque());
    EXPECT_FALSE(Solid({0, 0, 255, 255})->Opaque()) << "a small picture with alpha is not scanned";

    struct Case {
        const char* name;
        float alpha;
        Rgb expected;
    };
    // Both cases draw the same texture, so a blend mode left over from the opaque draw would carry
    // into the see-through one. The test's own pointer keeps the texture alive when NewScene()
    // drops the sprites.
    for (const Case& c :
         {Case{"opaque tint covers", 1, kBlue}, Case{"see-through tint blends", 0.5f, {20, 20, 148}}}) {
        SCOPED_TRACE(c.name);
        NewScene();
        AddCamera();
        AddSprite(Sprite::Whole(picture))->color = {1, 1, 1, c.alpha};
        const Pixels p = Render();
        EXPECT_TRUE(Near(p.At(540, 960), c.expected, 3)) << p.At(540, 960);
        // Starts at a value other than the expected one, so a query that leaves it untouched fails
        // the check.
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(picture->Sdl(), &mode);
        EXPECT_EQ(mode, SDL_BLENDMODE_BLEND) << "the texture keeps its own mode after the draw";
    }
}

TEST_F(RenderSceneTest, CullingMaskChoosesTheLayersACameraDraws) {
    struct Case {
        const char* name;
        uint32_t mask;
        bool drawn;
    };
    const Case cases[] = {
        {"its layer", LayerMask({"Character"}), true},
        {"other layers only", LayerMask({"Default", "UI"}), false},
        {"everything", kMaskEverything, true},
        {"nothing", kMaskNothing, false},
    };
    // One camera and one sprite serve all the cases, so the mask has to be read afresh for each
    // frame.
    Camera* camera = AddCamera();
    AddSprite(Sprite::Whole(Solid({255, 0, 0, 255})), {}, kLayerCharacter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->cullingMask = c.mask;
        EXPECT_EQ(Render().At(540, 960), c.drawn ? kRed : kGrey);
    }
}

TEST_F(RenderSceneTest, SortingOrderDecidesWhatIsOnTop) {
    struct Case {
        int firstOrder, secondOrder;
        Rgb top;
    };
    // The higher order is drawn later and ends on top, also below zero: -3 covers -7.
    const Case cases[] = {
        {1, 0, kRed},
        {0, 1, kBlue},
        {0, 0, kBlue},  // a tie keeps the order they were enabled in: the later one on top
        {-3, -7, kRed},
    };
    AddCamera();
    SpriteRenderer* first = AddSprite(Sprite::Whole(Solid({255, 0, 0, 255})));
    // Half a unit is 50 pixels, so red spans 490 to 590, blue 540 to 640, and they overlap from
    // 540 to 590. The sample at 570 falls in the overlap, while 510 and 620 each touch one sprite
    // only.
    SpriteRenderer* second = AddSprite(Sprite::Whole(Solid({0, 0, 255, 255})), {0.5f, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstOrder << " vs " << c.secondOrder);
        first->sortingOrder = c.firstOrder;
        second->sortingOrder = c.secondOrder;
        const Pixels p = Render();
        EXPECT_EQ(p.At(570, 960), c.top) << "where they overlap";
        EXPECT_EQ(p.At(510, 960), kRed);
        EXPECT_EQ(p.At(620, 960), kBlue);
    }
}

TEST_F(RenderSceneTest, CamerasDrawInDepthOrderAndOnlyWhileEnabled) {
    // Registered first but deeper: if it drew first, the other camera's clear would wipe it out.
    Camera* front = AddCamera(LayerMask({"Character"}), 1);
    // Draws over what the other camera left; a clear here would erase the red sprite and the grey
    // background.
    front->clearFlags = CameraClear::Nothing;
    Camera* back = AddCamera(LayerMask({"Default"}), 0);
    AddSprite(Sprite::Whole(Solid({255, 0, 0, 255})), {-1, 0}, kLayerDefault);
    AddSprite(Sprite::Whole(Solid({0, 0, 255, 255})), {1, 0}, kLayerCharacter);

    Pixels p = Render();
    EXPECT_EQ(p.At(440, 960), kRed);
    EXPECT_EQ(p.At(640, 960), kBlue);
    // No sprite is near this point, so the grey can only come from the back camera's clear.
    EXPECT_EQ(p.At(540, 500), kGrey);

    back->SetEnabled(false);
    p = Render();
    EXPECT_EQ(p.At(440, 960), kBlack) << "the screen is cleared each frame even where no camera clears";
    EXPECT_EQ(p.At(640, 960), kBlue);

    // Switching off the node must drop its camera just as disabling the component did. With no
    // camera left, only the frame's own clear to black remains.
    front->GetNode().SetActive(false);
    EXPECT_EQ(Render().BoxOf(kBlack).count, static_cast<long>(kW) * kH);
}

TEST_F(RenderSceneTest, OverlaysDrawInScreenPixelsAfterEveryCamera) {
    Camera* a = AddCamera(LayerMask({"Default"}), 0);
    Camera* b = AddCamera(LayerMask({"Default"}), 1);
    b->clearFlags = CameraClear::Nothing;
    // The orders are set against the expected result, 100 here and -100 on the overlay, so the
    // overlay can only end on top by being drawn in a later pass.
    AddSprite(Sprite::Whole(Solid({255, 0, 0, 255})))->sortingOrder = 100;

    Node* worldNode = scene_->CreateNode("world probe");
    auto* world = worldNode->AddComponent<Probe>();
    // Keeps its default white, so the green box measured below belongs to the overlay alone.
    world->pixels = {0, 0, 10, 10};
    Node* overlayNode = scene_->CreateNode("overlay");
    overlayNode->SetLayer(kLayerUI);  // no camera sees UI; overlays do not care
    auto* overlay = overlayNode->AddComponent<Probe>();
    overlay->overlay = true;
    overlay->sortingOrder = -100;
    overlay->pixels = {500, 900, 100, 50};
    overlay->color = {0, 1, 0, 1};

    const Pixels p = Render();
    EXPECT_EQ(p.At(540, 920), kGreen) << "above the world sprite whatever the orders";
    EXPECT_EQ(p.At(540, 990), kRed);
    const Pixels::Box box = p.BoxOf(kGreen);
    EXPECT_NEAR(box.x0, 500, 1);
    EXPECT_NEAR(box.y0, 900, 1);
    EXPECT_NEAR(box.x1, 600, 1);
    EXPECT_NEAR(box.y1, 950, 1);

    // Stops the test here if the count is wrong, since the next lines index the first entry.
    ASSERT_EQ(overlay->passes.size(), 1u);
    EXPECT_EQ(overlay->passes[0].camera, nullptr);
    EXPECT_EQ(overlay->passes[0].width, kW);
    EXPECT_EQ(overlay->passes[0].height, kH);
    // An overlay has no camera and its transform is the identity, so a point comes out unchanged.
    EXPECT_EQ(overlay->passes[0].worldToPixels.Apply({12, 34}), (Vec2{12, 34}));

    ASSERT_EQ(world->passes.size(), 2u) << "once per camera that sees it";
    // Camera a has the lower depth, so its pass is recorded first.
    EXPECT_EQ(world->passes[0].camera, a);
    EXPECT_EQ(world->passes[1].camera, b);
    EXPECT_EQ(world->passes[0].worldToPixels.Apply({0, 0}), (Vec2{540, 960}));
}

TEST_F(RenderSceneTest, RenderTargetIsReadBackAndLeavesTheScreenAlone) {
    auto target = RenderTarget::Create(renderer_->Sdl(), 200, 100);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Texture()->Width(), 200);

    Camera* snap = AddCamera(LayerMask({"Character"}), 0);
    // The camera holds a plain pointer; the test owns the target and keeps it alive through both
    // renders.
    snap->target = target.get();
    snap->orthographicSize = 0.5f;  // 100 pixels a unit on a 100-pixel-high target
    snap->backgroundColor = {0, 1, 0, 1};
    AddSprite(Sprite::Whole(Quadrants()), {}, kLayerCharacter);
    // Its mask leaves out the Character layer, so on the first frame it shows nothing but its blue
    // background.
    Camera* screen = AddCamera(LayerMask({"Default"}), 1);
    screen->backgroundColor = {0, 0, 1, 1};

    Pixels p = Render();
    EXPECT_EQ(p.BoxOf(kBlue).count, static_cast<long>(kW) * kH)
        << "the target's drawing stays off the screen";
    // SDL reports null when drawing goes to the default output, so the renderer must have switched
    // back after the camera's pass.
    EXPECT_EQ(SDL_GetRenderTarget(renderer_->Sdl()), nullptr);

    std::vector<uint8_t> shot;
    ASSERT_TRUE(target->ReadPixelsRGB24(shot));
    const Pixels t{shot, 200, 100};
    ASSERT_EQ(shot.size(), 200u * 100 * 3);
    // The sprite is centred at (100, 50) and spans 50 to 150 across and the full height, which
    // leaves 50 pixels of green background on each side.
    EXPECT_EQ(t.At(10, 50), kGreen);
    EXPECT_EQ(t.At(190, 50), kGreen);
    EXPECT_EQ(t.At(75, 25), kRed) << "rows top to bottom";
    EXPECT_EQ(t.At(125, 25), kGreen);
    EXPECT_EQ(t.At(75, 75), kBlue);
    EXPECT_EQ(t.At(125, 75), kWhite);

    // The target's texture drawn on the screen keeps its orientation.
    AddSprite(Sprite::Whole(target->Texture()));  // 200x100 at [440,640) x [910,1010)
    // The target's camera has the lower depth and draws first, so the screen shows the target as
    // filled in this same frame. The new sprite is on the Default layer, which that camera does
    // not see, so the target is never drawn into itself.
    p = Render();
    EXPECT_EQ(p.At(450, 960), kGreen);
    EXPECT_EQ(p.At(515, 935), kRed);
    EXPECT_EQ(p.At(515, 985), kBlue);
    EXPECT_EQ(p.At(565, 985), kWhite);
    // Ten pixels left of the sprite's edge at 440, where the screen camera's own background must
    // still show.
    EXPECT_EQ(p.At(430, 960), kBlue);
}
