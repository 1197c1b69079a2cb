/*
 * Checks the doll's effects and its pictures by running a scene frame by frame and looking at the
 * state between frames. Two rigs hang the nodes and cameras the doll works with onto a Fixture by
 * writing to the doll's fields, so a test builds the Fixture first and the rig second. Effects are
 * judged by which nodes are active and where they stand. Snapshots answer through callbacks at the
 * end of a frame, so a test asks, steps, and only then reads the picture.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "foundation/GamePorts.h"
#include "tests/doll/DollFixture.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/UiNode.h"

using dolltest::Fixture;
using SimpleDoll::CharacterEffect;

namespace {

// The doll's effect player with a burst object per burst kind and a path holder per travelling kind.
struct EffectRig {
    CharacterEffect* effect;
    engine::Node* fire;
    std::vector<engine::Node*> objects;

    explicit EffectRig(Fixture& f) {
        engine::Node* root = f.scene.CreateNode("Effects");
        effect = root->AddComponent<CharacterEffect>();
        // A node's place in _effects is its kind number: 0 to 3 become bursts, 4 to 9 paths.
        // Pushing them in another order would play the wrong effect.
        for (int v = 0; v < 10; ++v) {
            engine::Node* n = f.scene.CreateNode("fx" + std::to_string(v), root);
            if (v <= 3) {
                // Off on awake, so that a system found playing in the test was started by
                // PlayEffect.
                n->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
            } else {
                // Path v runs through (0, v), (1, v) and (2, v), so the height alone tells which
                // path the fire took.
                for (int w = 0; w < 3; ++w)
                    f.scene.CreateNode("wp", n)->SetLocalPosition({float(w), float(v), 0});
            }
            effect->_effects.emplace_back(n);
            objects.push_back(n);
        }
        fire = f.scene.CreateNode("fire", root);
        f.scene.CreateNode("sparks", fire)->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
        effect->_fire = engine::Ref<engine::Node>(fire);
        effect->_bg = engine::Ref<engine::Node>(f.scene.CreateNode("bg", root));
        effect->_timeEffect = {1, 1, 1, 1, 1, 1};
        f.doll->_characterEffect = effect;
    }
};

}  // namespace

TEST(CharacterEffect, ABurstHidesFourSecondsAfterItsLastPlay) {
    Fixture f;
    EffectRig rig(f);
    f.Steps(1);
    engine::Node* appearance = rig.objects[1];
    EXPECT_FALSE(appearance->ActiveSelf()) << "effects start hidden";
    f.doll->PlayEffect(EFFECT_CHARACTER::APPEARANCE);
    EXPECT_TRUE(appearance->ActiveSelf());
    EXPECT_TRUE(appearance->GetComponent<engine::ParticleSystem>()->IsPlaying());
    // The first play's four seconds would end 60 frames after the second play. Being still visible
    // at frame 230 shows that the later play restarted the wait; at 250 frames, about 4.17 s, it
    // is over.
    f.Steps(180);  // 3 s later, play again
    f.doll->PlayEffect(EFFECT_CHARACTER::APPEARANCE);
    f.Steps(230);
    EXPECT_TRUE(appearance->ActiveSelf()) << "still showing 3.8 s after the second play";
    f.Steps(20);
    EXPECT_FALSE(appearance->ActiveSelf());
}

TEST(CharacterEffect, PuttingItemsOnPlaysTheirCategoryEffectAlongItsPath) {
    Fixture f;
    EffectRig rig(f);
    f.Steps(1);
    f.doll->ChangeItem(*SimpleDoll::CategoryController::GetItemData("11_Pants", "02"));  // lower body: 8
    EXPECT_FALSE(rig.fire->ActiveSelf()) << "shown at the end of the frame";
    EXPECT_EQ(rig.fire->Position(), (engine::Vec3{0, 8, 0})) << "starts at the first waypoint";
    f.Steps(1);
    EXPECT_TRUE(rig.fire->ActiveSelf());
    // 62 frames are just over the one second set in _timeEffect, so the fire has come to rest at
    // (2, 8).
    f.Steps(62);
    EXPECT_NEAR(rig.fire->Position().x, 2, 1e-4) << "ends on the last waypoint";
    EXPECT_NEAR(rig.fire->Position().y, 8, 1e-4);
    f.doll->PlayEffect(static_cast<EFFECT_CHARACTER>(42));  // unknown: nothing, no crash
}

namespace {

// A software renderer for snapshots, with the two snapshot cameras and the background canvas.
struct SnapshotRig {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateForSurface(surface);
    engine::Camera* square = nullptr;
    engine::Camera* full = nullptr;
    ui::Canvas* canvas = nullptr;

    explicit SnapshotRig(Fixture& f) {
        square = f.scene.CreateNode("ShotCamera")->AddComponent<engine::Camera>();
        square->SetEnabled(false);
        full = f.scene.CreateNode("FullCamera")->AddComponent<engine::Camera>();
        full->SetEnabled(false);
        canvas = f.scene.CreateNode("BgCanvas")->AddComponent<ui::Canvas>();
        canvas->camera = full;
        auto* bg = ui::CreateUiElement<ui::Image>(f.scene, "bg", canvas->Root());
        bg->color = engine::Color::FromBytes(200, 30, 30);
        bg->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        f.doll->_cameraScreenShootAva = square;
        f.doll->_cameraScreenShootFull = full;
        f.doll->_bgCanvas = canvas;
        f.doll->_bgImg = bg;
        // The scene gets a pointer to a member of this rig, so the host has to be taken away again
        // before the rig is destroyed.
        f.scene.SetHost(&host);
        host.renderer = renderer.get();
    }
    ~SnapshotRig() { SDL_FreeSurface(surface); }

    struct Host : engine::FrameHost {
        engine::Renderer* renderer = nullptr;
        void PollEvents(engine::Scene&) override {}
        void Render(engine::Scene& s) override { renderer->RenderScene(s); }
    } host;
};

}  // namespace

TEST(Snapshot, SquareIs400AndFullScreenFollowsTheCanvasSize) {
    Fixture f;
    {
        SnapshotRig rig(f);
        // Fractions are cut, not rounded: 1080.7 by 2400.9 has to give 1080 by 2400, where
        // rounding would give 1081 by 2401.
        Ports().canvasSize = [] { return engine::Vec2{1080.7f, 2400.9f}; };
        f.Steps(1);
        int ok = 0, failed = 0;
        engine::Picture square, full;
        f.doll->ScreenShoot([&](engine::Picture p) { ++ok, square = std::move(p); }, [&] { ++failed; });
        EXPECT_EQ(ok + failed, 0) << "answered at the end of the frame";
        f.Steps(1);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(square.width, 400);
        EXPECT_EQ(square.height, 400);
        EXPECT_EQ(square.rgb.size(), 400u * 400 * 3);
        EXPECT_FALSE(rig.square->Enabled()) << "the camera is off again";

        f.doll->ScreenShootFullBody([&](engine::Picture p) { ++ok, full = std::move(p); }, [&] { ++failed; });
        EXPECT_EQ(rig.canvas->camera, f.doll->CameraClone()) << "the canvas is handed to the clone";
        f.Steps(1);
        EXPECT_EQ(ok, 2);
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(full.width, 1080);
        EXPECT_EQ(full.height, 2400);
        EXPECT_EQ(rig.canvas->camera, rig.full) << "and back to the template";
        // The background canvas drew into the picture: its middle is the background's red.
        const size_t mid = (static_cast<size_t>(full.height / 2) * full.width + full.width / 2) * 3;
        // With 1080 by 2400 the index is (1200 * 1080 + 540) * 3 = 3889620, the red byte of the
        // centre pixel in tightly packed rows of three bytes per pixel.
        EXPECT_EQ(full.rgb[mid], 200);

        f.doll->_cameraScreenShootAva = nullptr;
        f.doll->ScreenShoot([&](engine::Picture) { ++ok; }, [&] { ++failed; });
        f.Steps(2);
        EXPECT_EQ(ok, 2) << "no camera: failure only";
        EXPECT_EQ(failed, 1);
        // Must come before the closing brace: the rig and its host die there, while the scene
        // lives on in the Fixture.
        f.scene.SetHost(nullptr);
    }
}
