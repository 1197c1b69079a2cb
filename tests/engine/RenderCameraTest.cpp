/*
 * Checks the camera's arithmetic and the scene's bookkeeping with numbers alone, without creating
 * a renderer. Tables of cases pin the mapping between world units and target pixels in both
 * directions, and the visible area for several screen shapes. The scene tests add a component to a
 * node, switch it off and on, and look for it in the list the scene keeps. The layer test goes
 * from names to numbers to bit masks, including names and numbers that match no layer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

using namespace engine;

namespace {

bool Contains(const std::vector<Camera*>& list, const Camera* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

TEST(RenderCamera, WorldToPixelsMapsUnitsToTargetPixels) {
    struct Case {
        const char* name;
        int w, h;
        float orthographicSize;
        Vec2 eye;
        Vec2 world;
        Vec2 pixel;
    };
    // A unit is h / (2 * orthographicSize) pixels and y is flipped: at size 9.6 on 1920 rows that
    // is 100 pixels, so (0, 1) lands at 960 - 100 = 860. On 2400 rows it is 125 pixels, so x =
    // 4.32 reaches 540 + 540 = 1080.
    const Case cases[] = {
        {"origin is the centre", 1080, 1920, 9.6f, {0, 0}, {0, 0}, {540, 960}},
        {"top right corner", 1080, 1920, 9.6f, {0, 0}, {5.4f, 9.6f}, {1080, 0}},
        {"bottom left corner", 1080, 1920, 9.6f, {0, 0}, {-5.4f, -9.6f}, {0, 1920}},
        {"y up in the world is up on screen", 1080, 1920, 9.6f, {0, 0}, {0, 1}, {540, 860}},
        {"tall screen keeps the height", 1080, 2400, 9.6f, {0, 0}, {4.32f, 9.6f}, {1080, 0}},
        {"the camera's position is the centre", 1080, 1920, 9.6f, {2, -1}, {2, -1}, {540, 960}},
        {"moving the camera right moves things left", 1080, 1920, 9.6f, {1, 0}, {0, 0}, {440, 960}},
        {"smaller size zooms in", 1000, 1000, 5, {0, 0}, {1, 1}, {600, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Node* node = scene.CreateNode("camera");
        node->SetPosition({c.eye.x, c.eye.y, -10});
        auto* camera = node->AddComponent<Camera>();
        camera->orthographicSize = c.orthographicSize;

        const Vec2 pixel = camera->WorldToPixels(c.w, c.h).Apply(c.world);
        EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3f);
        EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3f);
        // Starts from the table's pixel, not the computed one, so an error in one direction cannot
        // cancel an error in the other.
        const Vec2 back = camera->ScreenToWorld(c.pixel, c.w, c.h);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

TEST(RenderCamera, VisibleWidthFollowsTheAspect) {
    struct Case {
        int w, h;
        float width;
    };
    // Width is 2 * 9.6 * w / h, so 1080x2400 gives 19.2 * 0.45 = 8.64 while the height stays 19.2.
    const Case cases[] = {
        {1080, 1920, 10.8f}, {1080, 2400, 8.64f}, {540, 960, 10.8f}, {1920, 1080, 34.1333f}};
    Scene scene;
    auto* camera = scene.CreateNode("camera")->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Vec2 size = camera->VisibleSize(c.w, c.h);
        EXPECT_NEAR(size.x, c.width, 1e-3f);
        EXPECT_NEAR(size.y, 19.2f, 1e-4f);
    }
}

TEST(RenderCamera, JoinsTheSceneWhileActiveAndEnabled) {
    Scene scene;
    Node* node = scene.CreateNode("camera");
    auto* camera = node->AddComponent<Camera>();
    EXPECT_TRUE(Contains(scene.Cameras(), camera));

    camera->SetEnabled(false);
    EXPECT_FALSE(Contains(scene.Cameras(), camera));
    camera->SetEnabled(true);
    EXPECT_TRUE(Contains(scene.Cameras(), camera));

    node->SetActive(false);
    EXPECT_FALSE(Contains(scene.Cameras(), camera));
    node->SetActive(true);
    // Counts instead of searching, so a camera registered twice on reactivation would fail.
    EXPECT_EQ(std::count(scene.Cameras().begin(), scene.Cameras().end(), camera), 1);

    scene.Destroy(node);
    scene.Step(1.0 / 60);
    EXPECT_TRUE(scene.Cameras().empty());
}

TEST(RenderCamera, SpriteRendererJoinsTheRenderables) {
    Scene scene;
    Node* node = scene.CreateNode("sprite");
    auto* sprite = node->AddComponent<SpriteRenderer>();
    auto& list = scene.Renderables();
    EXPECT_EQ(std::count(list.begin(), list.end(), sprite), 1);
    node->SetActive(false);
    EXPECT_EQ(std::count(list.begin(), list.end(), sprite), 0);
}

TEST(RenderLayers, NamesAndMasks) {
    struct Case {
        const char* name;
        int layer;
    };
    // The lookup is case-sensitive and answers -1 for a name it does not know.
    const Case cases[] = {{"Default", 0}, {"UI", 5}, {"Character", 8}, {"ui", -1}, {"", -1}, {"Stage", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerFromName(c.name), c.layer) << c.name;
        if (c.layer >= 0) {
            EXPECT_EQ(LayerName(c.layer), c.name);
        }
    }

    const uint32_t mask = LayerMask({"Default", "Character"});
    EXPECT_EQ(mask, (1u << 0) | (1u << 8));
    EXPECT_TRUE(MaskHas(mask, kLayerDefault));
    EXPECT_TRUE(MaskHas(mask, kLayerCharacter));
    EXPECT_FALSE(MaskHas(mask, kLayerUI));
    EXPECT_EQ(LayerMask({"UI", "NoSuchLayer"}), 1u << 5) << "an unknown name adds nothing";
    EXPECT_EQ(LayerMask({}), kMaskNothing);

    // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so layers outside
    // 0 to 31 need an explicit answer.
    EXPECT_TRUE(MaskHas(kMaskEverything, 31));
    EXPECT_FALSE(MaskHas(kMaskEverything, 32)) << "out-of-range layers are in no mask";
    EXPECT_FALSE(MaskHas(kMaskEverything, -1));
}
