/*
 * Steps a scene by hand to check that UI tweens on an image's rectangle, colour and canvas group
 * pass their midpoints, land on their targets, and can be killed through the object they belong
 * to.
 */
#include <gtest/gtest.h>

#include "engine/NodeTweens.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/UiNode.h"
#include "ui/UiTweens.h"

using namespace ui;
using engine::Vec2;

TEST(UiTween, AnchoredMoveSizeAndFadesReachTheirEnds) {
    engine::Scene scene;
    Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
    Image* img = CreateUiElement<Image>(scene, "img", canvas->Root());
    RectTransform* rt = img->GetRectTransform();
    auto* group = img->GetNode().AddComponent<CanvasGroup>();
    UiTween::AnchorMove(rt, {100, -50}, 0.5).SetEase(engine::Ease::Linear);
    UiTween::SizeTo(rt, {300, 300}, 0.5).SetEase(engine::Ease::Linear);
    UiTween::FadeTo(img, 0.0f, 0.5).SetEase(engine::Ease::Linear);
    UiTween::FadeTo(group, 0.2f, 0.5).SetEase(engine::Ease::Linear);
    for (int i = 0; i < 15; ++i) scene.Step(1.0 / 60);
    // Fifteen steps of 1/60 s make 0.25 s, half of each tween, so linear easing gives midpoints: a
    // width of 200 on the way to 300 means a start of 100, and a group alpha going from 1 to 0.2
    // stands at 0.6.
    EXPECT_NEAR(rt->AnchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(rt->SizeDelta().x, 200, 1e-3);
    EXPECT_NEAR(img->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-3);
    for (int i = 0; i < 15; ++i) scene.Step(1.0 / 60);
    EXPECT_EQ(rt->AnchoredPosition(), (Vec2{100, -50}));
    EXPECT_EQ(rt->SizeDelta(), (Vec2{300, 300}));
    EXPECT_FLOAT_EQ(img->color.a, 0);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
}

TEST(UiTween, KillingTheNodesTweensStopsRectangleTweensButNotFades) {
    engine::Scene scene;
    Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
    Image* img = CreateUiElement<Image>(scene, "img", canvas->Root());
    RectTransform* rt = img->GetRectTransform();
    UiTween::AnchorMove(rt, {100, 0}, 1.0);
    engine::Tween::Scale(&img->GetNode(), {2, 2, 1}, 1.0);
    UiTween::FadeTo(img, 0.0f, 1.0);
    scene.Step(1.0 / 60);
    // The count of 2 covers the anchor move and the scale; the fade is keyed by the Image, so it
    // survives until the next call.
    EXPECT_EQ(engine::Tween::KillTweensOf(&img->GetNode()), 2);
    EXPECT_EQ(UiTween::KillTweensOf(img), 1);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0u);
}
