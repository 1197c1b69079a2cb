/*
 * Checks the helper functions that need a running engine: delayed callbacks, texture format
 * choice, tag search, global scale and a physics setting. The delay tests start a routine on a
 * Host component and step the scene by hand, so the frame of each callback is known. The node
 * tests build a small tree and need no steps. The last test creates a real software renderer,
 * because the format query without arguments looks for one by itself.
 */
#include <gtest/gtest.h>

#include <set>

#include <SDL.h>

#include "engine/Physics2D.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "foundation/Extensions.h"

namespace {

// Gives the routines a component to run on, and counts its LateUpdate calls so that a test can
// tell whether a callback ran before or after that phase.
class Host : public engine::Component {
  public:
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};

}  // namespace

TEST(ExtensionsEngine, DelayCallBackByTimeWaitsGameSeconds) {
    engine::Scene scene;
    auto* host = scene.CreateNode("h")->AddComponent<Host>();
    // -1 cannot be a frame number, so a callback that never runs is noticed.
    int64_t calledAt = -1;
    int calls = 0;
    host->StartRoutine(Extensions::DelayCallBackByTime(
        [&] {
            calledAt = scene.GetTime().frameCount;
            ++calls;
        },
        0.5f));
    for (int i = 0; i < 60; ++i) scene.Step(1.0 / 60);
    // 0.5 s at 60 frames a second ends on frame 30. The other 30 steps show that the callback does
    // not run again.
    EXPECT_EQ(calledAt, 30);
    EXPECT_EQ(calls, 1);

    calls = 0;
    // No scene step follows, so the callback can only have run within StartRoutine itself.
    host->StartRoutine(Extensions::DelayCallBackByTime([&] { ++calls; }, 0.0f));
    EXPECT_EQ(calls, 1) << "no wait at all runs inside the start";
}

TEST(ExtensionsEngine, DelayCallBackByFrameRunsAtTheEndOfThisFrame) {
    engine::Scene scene;
    auto* host = scene.CreateNode("h")->AddComponent<Host>();
    // One frame before the routine starts brings lateUpdates to 1, so the count of 2 below belongs
    // to the frame that runs the callback.
    scene.Step(1.0 / 60);
    int lateSeen = -1;
    host->StartRoutine(Extensions::DelayCallBackByFrame([&] { lateSeen = host->lateUpdates; }));
    EXPECT_EQ(lateSeen, -1);
    scene.Step(1.0 / 60);
    // A callback that ran earlier in the frame would have seen 1.
    EXPECT_EQ(lateSeen, 2) << "after this frame's LateUpdate, in the same frame";
}

TEST(ExtensionsEngine, GetRenderTextureFormatTakesTheFirstSupported) {
    using F = RenderTextureFormat;
    struct Case {
        std::set<F> supported;
        F expected;
    };
    // The rows fix an order of preference: ARGB64 before ARGB32, ARGB32 and ARGBHalf before
    // RGB565, and RGB565 before ARGBFloat. With nothing supported the answer is Default.
    const Case cases[] = {
        {{F::ARGB64, F::ARGB32}, F::ARGB64},
        {{F::ARGB32, F::RGB565}, F::ARGB32},
        {{F::ARGBHalf, F::RGB565}, F::ARGBHalf},
        {{F::RGB565, F::ARGBFloat}, F::RGB565},
        {{F::DefaultHDR}, F::DefaultHDR},
        {{F::ARGBFloat}, F::ARGBFloat},
        {{}, F::Default},
    };
    for (const auto& c : cases) {
        // Support is asked through a function, so the choice can be tested without a renderer.
        EXPECT_EQ(Extensions::GetRenderTextureFormat([&](F f) { return c.supported.count(f) > 0; }),
                  c.expected);
    }
}

TEST(ExtensionsEngine, FindObjectsWithTagIsDepthFirstAndExcludesTheParent) {
    engine::Scene scene;
    engine::Node* root = scene.CreateNode("root");
    // Carries the tag itself, so its absence from the result shows that only descendants are
    // searched.
    root->SetTag("Item");
    engine::Node* a = scene.CreateNode("a", root);
    engine::Node* a1 = scene.CreateNode("a1", a);
    engine::Node* b = scene.CreateNode("b", root);
    engine::Node* b1 = scene.CreateNode("b1", b);
    scene.CreateNode("c", root);
    for (engine::Node* n : {a, a1, b1}) n->SetTag("Item");
    // A node with another tag is left out, but the search still goes below it and finds b1.
    b->SetTag("Other");
    b1->SetActive(false);  // inactive nodes are found too
    EXPECT_EQ(Extensions::FindObjectsWithTag(root, "Item"), (std::vector<engine::Node*>{a, a1, b1}));
    EXPECT_TRUE(Extensions::FindObjectsWithTag(root, "None").empty());
}

TEST(ExtensionsEngine, SetGlobalScaleCancelsTheParentsScale) {
    engine::Scene scene;
    engine::Node* parent = scene.CreateNode("p");
    parent->SetLocalScale({2, 4, 1});
    engine::Node* child = scene.CreateNode("c", parent);
    // The old local scale must not enter the result, which depends only on the parent and the
    // wanted scale.
    child->SetLocalScale({7, 7, 7});
    Extensions::SetGlobalScale(child, {1, 1, 1});
    // Wanted scale divided by the parent's on each axis: 1 / 2 = 0.5 and 1 / 4 = 0.25.
    EXPECT_EQ(child->LocalScale(), (engine::Vec3{0.5f, 0.25f, 1}));
    EXPECT_EQ(child->LossyScale(), (engine::Vec3{1, 1, 1}));
}

TEST(ExtensionsEngine, ChangePhysic2DVelocityInteration) {
    Extensions::ChangePhysic2DVelocityInteration(3);
    // The value sits in the settings shared through engine::Physics2D(), so no scene is needed to
    // read it back.
    EXPECT_EQ(engine::Physics2D().velocityIterations, 3);
}

TEST(ExtensionsEngine, GetRenderTextureFormatAsksTheLiveRenderer) {
    // Has to come before the renderer below is created, as the query takes the live one.
    EXPECT_EQ(Extensions::GetRenderTextureFormat(), RenderTextureFormat::Default)
        << "no renderer: the default";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    auto renderer = engine::Renderer::CreateForSurface(surface);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(Extensions::GetRenderTextureFormat(), RenderTextureFormat::ARGB32);
    // The renderer draws into the surface, so it goes first.
    renderer.reset();
    SDL_FreeSurface(surface);
}
