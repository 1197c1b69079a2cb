/*
 * Tests two canvas elements from the outside: a slider through taps and drags in pixels, and a
 * particle effect through the pixels it leaves on a surface. Both use a 1080 x 1920 canvas, where
 * one unit is one pixel and the canvas centre is pixel (540, 960). Canvas y points up and pixel y
 * points down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/RenderContext.h"
#include "tests/support/ScriptedHost.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/UiNode.h"
#include "ui/UiParticleEffect.h"

using namespace ui;
using engine::Vec2;
using testsupport::ScriptedHost;

TEST(Slider, TapsAndDragsSetTheValueAndFill) {
    engine::Scene scene;
    ScriptedHost host;
    scene.SetHost(&host);
    Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
    canvas->SetScreenSize(1080, 1920);
    Image* track = CreateUiElement<Image>(scene, "track", canvas->Root());
    track->GetRectTransform()->SetSizeDelta({400, 40});  // spans canvas x -200..200
    Image* fill = CreateUiElement<Image>(scene, "fill", track->GetRectTransform());
    fill->GetRectTransform()->Set({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // The fill lies over the whole track, so it must not catch the pointer in place of the track
    // that carries the slider.
    fill->raycastTarget = false;
    auto* slider = track->GetNode().AddComponent<Slider>();
    slider->fill = fill;
    std::vector<float> seen;
    slider->onValueChanged = [&](float v) { seen.push_back(v); };

    // Pixel 640 is canvas x 100, so the value is (100 + 200) / 400 = 0.75.
    host.Tap({540 + 100, 960});  // three quarters along
    testsupport::RunScript(scene, host, 1);
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
    EXPECT_NEAR(fill->fillAmount, 0.75f, 1e-4);

    using K = ScriptedHost::Kind;
    host.Queue({{K::Down, {540 - 100, 960}}});
    // Canvas x -300 would give (-300 + 200) / 400 = -0.25, which has to become 0.
    host.Queue({{K::Move, {540 - 300, 960}}});  // past the left end: clamped
    host.Queue({{K::Up, {540 - 300, 960}}});
    testsupport::RunScript(scene, host, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen.back(), 0);

    slider->interactable = false;
    // The right end would mean 1, so a value still at 0 shows that the tap was ignored.
    host.Tap({540 + 200, 960});
    testsupport::RunScript(scene, host, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    // The host is destroyed before the scene, so it is detached first.
    scene.SetHost(nullptr);
}

TEST(UiParticleEffect, DrawsInCanvasUnitsInsideTheCanvasOnly) {
    engine::Scene scene;
    Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
    canvas->SetScreenSize(1080, 1920);
    auto* fx = CreateUiElement<UiParticleEffect>(scene, "fx", canvas->Root());
    engine::ParticleSystem* ps = fx->System();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->drawnByParent) << "cameras leave it to the canvas";
    // No automatic start, no emission and no speed: the one particle of the burst is all there is,
    // and it stays where it was placed.
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->startSpeed = {0, 0};
    ps->startSize = {100, 100};
    ps->startLifetime = {10, 10};
    ps->shape.kind = engine::ParticleShape::Kind::Point;
    ps->simulationSpaceWorld = true;
    fx->BurstAt({200, 300}, 1);
    scene.Step(1.0 / 60);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    engine::RenderContext context(r);
    context.BeginPass(nullptr, {}, 1080, 1920);
    canvas->Draw(context);
    context.Flush();
    SDL_RenderPresent(r);
    auto pixel = [&](int x, int y) {
        // The pitch is in bytes, hence the division by 4; the mask drops alpha.
        Uint32 v = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        return v & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(540 + 200, 960 - 300), 0xFFFFFFu) << "a white square of 100 units centred there";
    // The square covers x 690..790, so 800 is just outside it.
    EXPECT_EQ(pixel(540 + 200 + 60, 960 - 300), 0u);
    EXPECT_EQ(pixel(540, 960), 0u);
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
