/*
 * Drives a scroll view with scripted presses, moves and wheel turns and checks where its content
 * ends up, how fast it still moves and what it reports. ScrollFixture builds the scene, the canvas
 * and the view; a test then sets the view's options, queues input in pixels, runs frames and reads
 * the content's anchored position in canvas units. On a vertical view that position is y, from 0
 * at the top to the hidden length (5000 - 1000 = 4000) at the bottom. On a horizontal view it is
 * x, from 0 at the left edge down to minus the hidden length.
 */
#include "ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/ScriptedHost.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

using namespace ui;
using engine::Vec2;
using testsupport::ScriptedHost;
using K = ScriptedHost::Kind;

namespace {

constexpr float kViewWidth = 600;
constexpr float kViewHeight = 1000;
constexpr float kContentLength = 5000;

// A 600 x 1000 scroll view in the middle of the canvas, over 5000 units of content.
struct ScrollFixture {
    engine::Scene scene;
    ScriptedHost host;
    Canvas* canvas;
    ScrollRect* scroll;
    RectTransform* content;

    explicit ScrollFixture(bool vertical = true, int screenWidth = 1080, int screenHeight = 1920,
                           float contentLength = kContentLength) {
        scene.SetHost(&host);
        canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
        canvas->SetScreenSize(screenWidth, screenHeight);
        scroll = CreateScrollView(scene, "Scroll", canvas->Root(), vertical);
        // Anchors and pivot all sit at the middle, so the view spans x -300..300 and y -500..500
        // in canvas units. The points the tests press are worked out from these bounds.
        scroll->GetNode().GetComponent<RectTransform>()->Set({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0},
                                                             {kViewWidth, kViewHeight});
        content = scroll->content.Get();
        // Only the scrolling axis gets a length; the cross axis keeps a size delta of 0.
        content->SetSizeDelta(vertical ? Vec2{0, contentLength} : Vec2{contentLength, 0});
        scene.Step(1.0 / 60);
    }
    // Members die in reverse order, so the host goes before the scene. Detaching it here keeps the
    // scene from holding a pointer to a dead host while it is torn down.
    ~ScrollFixture() { scene.SetHost(nullptr); }

    Vec2 Px(Vec2 canvasPoint) const { return canvas->CanvasToPixels().Apply(canvasPoint); }
    // The inverse of the canvas scale: at half a pixel per unit, one pixel of finger travel is
    // worth 2 units of content.
    float UnitsPerPixel() const { return 1 / canvas->PixelsPerUnit(); }

    // Press at `from` (pixels), move by `step` each frame for `frames` frames, then release in a
    // frame of its own (or keep holding).
    void Drag(Vec2 from, Vec2 step, int frames, bool release = true) {
        // The whole gesture is queued before a frame runs. Positions are computed from `from`
        // rather than added up, so the last move and the release share one point and the release
        // adds no travel.
        host.Queue({{K::Down, from}});
        for (int i = 1; i <= frames; ++i) host.Queue({{K::Move, from + step * static_cast<float>(i)}});
        if (release)
            host.Queue({{K::Up, from + step * static_cast<float>(frames)}});
        testsupport::RunScript(scene, host);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0 / 60);
    }
};

}  // namespace

TEST(ScrollRect, DragMovesContentByThePointerDeltaInCanvasUnits) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1080, 1920}, Case{540, 960}, Case{1080, 2400}, Case{1440, 2560}}) {
        ScrollFixture f(true, c.width, c.height);
        const Vec2 start = f.Px({0, 0});
        // Up and a little to the right; the drag starts past the threshold, at the first move.
        f.Drag(start, {3, -12}, 10, false);
        // The finger travels 10 x 12 = 120 pixels upward, but the first 12 only turn the press
        // into a drag, which leaves 108. At 540 x 960, with half a pixel per unit, that is 216
        // units. The pointer is still held, so no glide is mixed into the figure.
        const float expected = (120 - 12) * f.UnitsPerPixel();
        EXPECT_NEAR(f.content->AnchoredPosition().y, expected, 1e-3) << c.width << "x" << c.height;
        EXPECT_EQ(f.content->AnchoredPosition().x, 0) << "a vertical view ignores sideways movement";
        EXPECT_TRUE(f.scroll->IsDragging());
    }
}

TEST(ScrollRect, InertiaCarriesContentOnAfterReleaseAndDecays) {
    // Both settings get the same flick. Without inertia the position has to stay exactly as
    // released for 30 frames; with it the content has to go on in the same direction, slowing at
    // each frame.
    for (const bool inertia : {true, false}) {
        ScrollFixture f;
        f.scroll->inertia = inertia;
        f.Drag(f.Px({0, -300}), {0, -40}, 10);
        const float released = f.content->AnchoredPosition().y;
        // Read straight after the release, since later frames already decay the speed. The check
        // after one second compares against this value.
        const float v0 = f.scroll->velocity.y;
        if (!inertia) {
            f.Frames(30);
            EXPECT_EQ(f.content->AnchoredPosition().y, released) << "stops where the finger left it";
            EXPECT_EQ(f.scroll->velocity.y, 0);
            continue;
        }
        ASSERT_GT(v0, 1000) << "a fast flick upward gives an upward velocity";
        float previous = released;
        float previousSpeed = v0;
        for (int frame = 0; frame < 60; ++frame) {
            f.Frames(1);
            const float y = f.content->AnchoredPosition().y;
            EXPECT_GT(y, previous) << "frame " << frame;
            EXPECT_LT(f.scroll->velocity.y, previousSpeed) << "frame " << frame;
            previous = y;
            previousSpeed = f.scroll->velocity.y;
        }
        // One second of decay leaves decelerationRate of the speed.
        EXPECT_NEAR(f.scroll->velocity.y, v0 * 0.135f, v0 * 1e-3f);
        // Ten more seconds are ample for the decay to end: a speed of 2400, for example, falls
        // below 1 unit a second after about 3.9 seconds. The speed then has to be exactly 0, and
        // the five extra frames show that the content no longer creeps.
        f.Frames(600);
        EXPECT_EQ(f.scroll->velocity.y, 0);
        const float rest = f.content->AnchoredPosition().y;
        f.Frames(5);
        EXPECT_EQ(f.content->AnchoredPosition().y, rest);
        // If the glide had reached the end of the content, the bounds and not the decay would have
        // stopped it, and the checks above would prove less.
        EXPECT_LT(rest, kContentLength - kViewHeight) << "the glide stayed inside the content";
    }
}

// Each case sets a start position, drags without releasing, measures the stretch under the finger,
// then releases and follows the way back frame by frame.
TEST(ScrollRect, ContentPulledPastAnEndStretchesAndSpringsBack) {
    struct Case {
        const char* name;
        float startNormalized;  // 1 top, 0 bottom
        float pointerStep;      // pixels per frame, y down
        int frames;
        float contentLength = kContentLength;
        float bound = -1;  // where it comes to rest; -1: the end it was pulled past
    };
    const Case cases[] = {
        {"top pulled down", 1, 30, 10},
        {"bottom pulled up", 0, -30, 10},
        {"thrown past the bottom", 0.05f, -80, 6},
        {"content shorter than the view returns to the top", 1, -30, 10, 300, 0},
    };
    for (const Case& c : cases) {
        ScrollFixture f(true, 1080, 1920, c.contentLength);
        f.scroll->SetNormalizedPosition({0, c.startNormalized});
        f.Frames(1);
        // Pulling down (positive pixels) goes past the top at 0, pulling up goes past the bottom
        // at 5000 - 1000 = 4000. For content of 300 the formula would give -700, a place the view
        // cannot rest, so that case names its own bound of 0.
        const float bound = c.bound >= 0 ? c.bound : (c.pointerStep > 0 ? 0 : c.contentLength - kViewHeight);
        // Multiplying by this sign makes a distance past the end positive at both ends. Content at
        // y -50 with the top pulled down gives (-50 - 0) x -1 = 50.
        const float direction = c.pointerStep > 0 ? -1.0f : 1.0f;  // content y follows the finger

        f.Drag(f.Px({0, 0}), {0, c.pointerStep}, c.frames, false);
        // One step is left out because the first move only starts the drag. Ten frames of 30
        // pixels count as 270, which at one pixel per unit allows a stretch below 162.
        const float pointerUnits = std::abs(c.pointerStep) * static_cast<float>(c.frames - 1);
        const float stretch = (f.content->AnchoredPosition().y - bound) * direction;
        // The thrown case starts inside the content, at 0.95 x 4000 = 3800, so part of its travel
        // is ordinary scrolling and the resistance limit does not apply to it.
        if (c.startNormalized == 0 || c.startNormalized == 1) {
            EXPECT_GT(stretch, 0) << c.name;
            EXPECT_LT(stretch, pointerUnits * 0.6f) << c.name << ": the pull meets resistance";
        }

        // Releases at the point of the last move, so the stretch measured above is what the spring
        // starts from.
        f.host.Queue({{K::Up, f.Px({0, 0}) + Vec2{0, c.pointerStep * static_cast<float>(c.frames)}}});
        // Holds the deepest step back into the content, as a negative number. Starting from 0
        // means that positions still past the end do not count.
        float worst = 0;
        for (int frame = 0; frame < 90; ++frame) {
            f.Frames(1);
            // Springing back never overshoots into the content.
            worst = std::min(worst, (f.content->AnchoredPosition().y - bound) * direction);
        }
        EXPECT_GE(worst, -0.01f) << c.name;
        EXPECT_NEAR(f.content->AnchoredPosition().y, bound, 0.01f) << c.name;
        EXPECT_EQ(f.scroll->velocity.y, 0) << c.name;
    }
}

TEST(ScrollRect, NormalizedPositionRoundTripsOnBothAxes) {
    for (const bool vertical : {true, false}) {
        ScrollFixture f(vertical);
        // The part of the content that does not fit: 4000 for the vertical view, 5000 - 600 = 4400
        // for the horizontal one. At 0.25 the vertical content stands at y 3000 and the horizontal
        // content at x -1100.
        const float hidden = kContentLength - (vertical ? kViewHeight : kViewWidth);
        for (const float v : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
            f.scroll->SetNormalizedPosition({v, v});
            const Vec2 got = f.scroll->NormalizedPosition();
            EXPECT_NEAR(vertical ? got.y : got.x, v, 1e-4) << (vertical ? "vertical " : "horizontal ") << v;
            // Vertical 1 shows the top, horizontal 0 the left edge.
            const Vec2 at = f.content->AnchoredPosition();
            if (vertical) {
                EXPECT_NEAR(at.y, (1 - v) * hidden, 1e-2) << v;
            } else {
                EXPECT_NEAR(at.x, -v * hidden, 1e-2) << v;
            }
        }
        f.scroll->SetNormalizedPosition({0.5f, 0.5f});
        // Speed is set on both axes, so the check below shows that ScrollToStart clears the motion
        // as well as the position; leftover speed would carry the content off again.
        f.scroll->velocity = {300, 300};
        f.scroll->ScrollToStart();
        EXPECT_EQ(f.scroll->velocity, Vec2{});
        EXPECT_NEAR(f.content->AnchoredPosition().x, 0, 1e-3);
        EXPECT_NEAR(f.content->AnchoredPosition().y, 0, 1e-3);
        EXPECT_NEAR(vertical ? f.scroll->NormalizedPosition().y : f.scroll->NormalizedPosition().x,
                    vertical ? 1.0f : 0.0f, 1e-4);
    }
}

TEST(ScrollRect, ValueChangedReportsTheNewPositionOnceAMove) {
    ScrollFixture f;
    std::vector<Vec2> heard;
    const int id = f.scroll->onValueChanged.AddListener([&](Vec2 p) { heard.push_back(p); });
    f.Frames(2);
    EXPECT_TRUE(heard.empty()) << "nothing moved";
    // Two frames follow a single change, so a view that reported its position on each frame would
    // be heard twice and fail the count.
    f.scroll->SetNormalizedPosition({0, 0.5f});
    f.Frames(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].y, 0.5f, 1e-4);
    // The id from AddListener is what identifies the listener. The next move must leave the count
    // at 1.
    f.scroll->onValueChanged.RemoveListener(id);
    f.scroll->SetNormalizedPosition({0, 0.25f});
    f.Frames(1);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(ScrollRect, AButtonInsideClicksOnATapButNotWhenThePressBecomesADrag) {
    ScrollFixture f;
    int clicks = 0;
    Image* image = CreateUiElement<Image>(f.scene, "Row", f.content);
    // The row is anchored to the top edge of the content over its full width and is 200 high, so
    // its middle lies 100 units below the top of the view.
    image->GetRectTransform()->Set({0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 200});
    auto* button = image->GetNode().AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });
    f.Frames(1);
    const Vec2 onButton = f.Px({0, kViewHeight / 2 - 100});

    // The press lands on the button, then travels 8 x 15 = 120 pixels. The scroll view has to take
    // the gesture over: no click, and about 105 units of scrolling.
    f.Drag(onButton, {0, -15}, 8);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(f.content->AnchoredPosition().y, 50) << "the drag scrolled instead";
    EXPECT_EQ(button->targetGraphic->tint, button->normalColor) << "no press look left behind";

    f.Frames(120);  // let the glide end
    // Puts the row back under the same pixel, since `onButton` was computed with the list at its
    // top.
    f.scroll->ScrollToStart();
    f.Frames(1);
    f.host.Tap(onButton);
    f.host.Queue({{K::Down, onButton}});
    // The offset is about 6.4 pixels long, so the press stays a press. It must still click, which
    // with the plain tap before it makes two, and must not shift the list at all.
    f.host.Queue({{K::Move, onButton + Vec2{4, 5}}});  // a wobble below the drag threshold
    f.host.Queue({{K::Up, onButton + Vec2{4, 5}}});
    testsupport::RunScript(f.scene, f.host, 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(f.content->AnchoredPosition().y, 0);
}

TEST(ScrollRect, ATouchStopsTheGlide) {
    ScrollFixture f;
    f.Drag(f.Px({0, -300}), {0, -40}, 10);
    f.Frames(5);
    // Makes sure the content is still gliding; otherwise the touch would have nothing to stop and
    // the test would pass for no reason.
    ASSERT_GT(f.scroll->velocity.y, 100);
    // No release is queued, so the finger rests on the view for the frames that follow. Contact
    // alone has to end the motion, without a drag.
    f.host.Queue({{K::Down, f.Px({100, 100})}});
    testsupport::RunScript(f.scene, f.host);
    const float caught = f.content->AnchoredPosition().y;
    f.Frames(10);
    EXPECT_EQ(f.scroll->velocity.y, 0);
    EXPECT_EQ(f.content->AnchoredPosition().y, caught);
}

TEST(ScrollRect, WheelNotchGlidesOneStepAlongTheListsAxis) {
    struct Case {
        const char* name;
        bool vertical;
        Vec2 notches;
        bool shift;
        Vec2 moved;  // content, canvas units
    };
    // A notch moves a fixed fraction of the view's own size along its axis, hence the height for a
    // list and the width for a strip.
    const float down = ScrollRect::kWheelStep * kViewHeight;
    const float across = ScrollRect::kWheelStep * kViewWidth;
    const Case cases[] = {
        {"wheel down shows what is below", true, {0, -1}, false, {0, down}},
        {"two notches up", true, {0, 2}, false, {0, -2 * down}},
        {"a touchpad's half notch", true, {0, -0.5f}, false, {0, down / 2}},
        {"sideways wheel on a vertical list", true, {1, 0}, false, {0, 0}},
        {"shift turns the wheel sideways", true, {0, -1}, true, {0, 0}},
        {"wheel right on a strip", false, {1, 0}, false, {-across, 0}},
        {"shift and wheel down scroll a strip right", false, {0, -1}, true, {-across, 0}},
        {"plain wheel on a strip", false, {0, -1}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        // The step is in canvas units: the same on a small and a large window.
        for (const int width : {540, 1440}) {
            // The height follows the width at 16:9, giving 540 x 960 and 1440 x 2560, so only the
            // scale differs between the two runs.
            ScrollFixture f(c.vertical, width, width * 16 / 9);
            // Starting halfway leaves room in both directions; at an end, a wheel turn outward
            // would be stopped by the bounds and not by the rule under test.
            f.scroll->SetNormalizedPosition({0.5f, 0.5f});
            f.Frames(1);
            const Vec2 before = f.content->AnchoredPosition();
            f.scene.GetInput().SetShiftHeld(c.shift);
            f.host.Wheel(f.Px({0, 0}), c.notches);
            f.Frames(240);
            // Within a unit: the glide stops once slower than a unit a second.
            const Vec2 moved = f.content->AnchoredPosition() - before;
            EXPECT_NEAR(moved.x, c.moved.x, 1) << c.name << " at " << width;
            EXPECT_NEAR(moved.y, c.moved.y, 1) << c.name << " at " << width;
            EXPECT_EQ(f.scroll->velocity, Vec2{}) << c.name;
        }
    }
}

TEST(ScrollRect, WheelGlidesLikeAThrowAndStepsAtOnceWithoutInertia) {
    ScrollFixture glide;
    glide.host.Wheel(glide.Px({0, 0}), {0, -1});
    glide.Frames(1);
    const float first = glide.content->AnchoredPosition().y;
    EXPECT_GT(first, 0);
    // With inertia the step is spread over time: the first frame covers less than half of it and
    // leaves a speed behind. Without inertia, the second fixture covers the full step in one
    // frame.
    EXPECT_LT(first, ScrollRect::kWheelStep * kViewHeight / 2) << "moves on over the frames that follow";
    EXPECT_GT(glide.scroll->velocity.y, 0);

    ScrollFixture at;
    at.scroll->inertia = false;
    at.host.Wheel(at.Px({0, 0}), {0, -1});
    at.Frames(1);
    EXPECT_NEAR(at.content->AnchoredPosition().y, ScrollRect::kWheelStep * kViewHeight, 1e-3);
}

TEST(ScrollRect, WheelPastAnEndComesToRestThere) {
    using Move = ScrollRect::MovementType;
    struct Case {
        const char* name;
        Move movement;
        bool inertia;
        float startNormalized;  // 1 top, 0 bottom
        float notches;
    };
    const float bottom = kContentLength - kViewHeight;
    const Case cases[] = {
        {"elastic, up at the top", Move::Elastic, true, 1, 3},
        {"elastic, down near the bottom", Move::Elastic, true, 0.02f, -4},
        {"clamped, up near the top", Move::Clamped, true, 0.98f, 4},
        {"clamped, down at the bottom", Move::Clamped, true, 0, -2},
        {"elastic without glide, up at the top", Move::Elastic, false, 1, 2},
        {"clamped without glide, down near the bottom", Move::Clamped, false, 0.02f, -3},
    };
    for (const Case& c : cases) {
        ScrollFixture f;
        f.scroll->movementType = c.movement;
        f.scroll->inertia = c.inertia;
        // A start of 0.02 is 80 units above the bottom and 0.98 is 80 units below the top, so
        // these cases travel a little before they meet the end.
        f.scroll->SetNormalizedPosition({0, c.startNormalized});
        f.Frames(1);
        const float end = c.notches > 0 ? 0 : bottom;
        f.host.Wheel(f.Px({0, 0}), {0, c.notches});
        // Measured on every frame, because an elastic view may pass the end for a while and still
        // rest on it. Only the clamped cases limit this value.
        float furthest = 0;  // past the end
        for (int frame = 0; frame < 240; ++frame) {
            f.Frames(1);
            const float y = f.content->AnchoredPosition().y;
            furthest = std::max(furthest, c.notches > 0 ? end - y : y - end);
        }
        EXPECT_NEAR(f.content->AnchoredPosition().y, end, 0.01f) << c.name;
        if (c.movement == Move::Clamped) {
            EXPECT_LE(furthest, 0.01f) << c.name << ": never past the end";
        }
    }
}

TEST(ScrollRect, WheelGoesToTheScrollViewUnderThePointerThatCanUseIt) {
    ScrollFixture f;
    // Beside the list: a plain image; inside it, a horizontal strip over its top row.
    auto* beside = CreateUiElement<Image>(f.scene, "Beside", f.canvas->Root());
    // The image spans x 350..550 and the list ends at x 300, so a pointer at 450 is over the image
    // and outside the list.
    beside->GetNode().GetComponent<RectTransform>()->Set({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {450, 0},
                                                         {200, 200});
    ScrollRect* strip = CreateScrollView(f.scene, "Strip", f.content, false);
    // The strip lies along the top of the list's content, 300 high, so the point 150 below the top
    // of the view is in its middle. It is a child of that content and moves with it.
    strip->GetNode().GetComponent<RectTransform>()->Set({0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 300});
    strip->content->SetSizeDelta({3000, 0});
    f.Frames(1);
    const Vec2 overStrip = f.Px({0, kViewHeight / 2 - 150});

    f.host.Wheel(f.Px({450, 0}), {0, -1});
    f.Frames(300);
    EXPECT_EQ(f.content->AnchoredPosition(), Vec2{}) << "the wheel beside the list moves nothing";

    // The sideways turn comes before the vertical one because the latter scrolls the list and
    // takes the strip away from this pixel.
    f.host.Wheel(overStrip, {1, 0});
    f.Frames(300);
    EXPECT_NEAR(strip->content->AnchoredPosition().x, -ScrollRect::kWheelStep * kViewWidth, 1);
    EXPECT_EQ(f.content->AnchoredPosition(), Vec2{}) << "the strip took the sideways wheel";

    f.host.Wheel(overStrip, {0, -1});
    f.Frames(300);
    EXPECT_NEAR(f.content->AnchoredPosition().y, ScrollRect::kWheelStep * kViewHeight, 1)
        << "the strip passes the vertical wheel on to the list around it";
}
