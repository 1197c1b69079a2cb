/*
 * Checks three small timed behaviours frame by frame: a popup that zooms its content while a
 * backdrop fades, a node that pulses between two sizes, and a caption that gains dots. Each
 * fixture builds its nodes by hand on the shared canvas and leaves the node under test inactive,
 * so that a test can fill in the fields before it opens or activates it. Time moves only through
 * Steps, where 15 frames are the popup's quarter second and 12 are one caption step.
 */
#include <gtest/gtest.h>

#include <string>

#include "TransitionFixture.h"
#include "shell/AutoZoomUI.h"
#include "shell/BasePopupController.h"
#include "shell/LoadingText.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace transitiontest {
namespace {

// A popup that counts how its close is reached, to see the button goes through the virtual.
class CountingPopup : public CoreUI::BasePopupController {
  public:
    int closes = 0;
    void ClosePopup(Action act) override {
        ++closes;
        BasePopupController::ClosePopup(std::move(act));
    }
};

// The backdrop is a sibling of the zoomed panel and not its parent or child, so the panel's scale
// does not reach it. The close button sits inside the panel.
struct TransitionPopup : TransitionFixture {
    CountingPopup* popup = nullptr;
    ui::Image* shadow = nullptr;
    ui::Button* close = nullptr;

    void SetUp() override {
        TransitionFixture::SetUp();
        ui::RectTransform* root = ui::CreateUiNode(scene, "Popup", canvas->Root());
        shadow = ui::CreateUiElement<ui::Image>(scene, "Shadow", root);
        ui::RectTransform* panel = ui::CreateUiNode(scene, "Content", root);
        close = ui::CreateUiElement<ui::Button>(scene, "Close", panel);
        ui::CreateUiElement<ui::Image>(scene, "CloseImage",
                                       close->GetNode().GetComponent<ui::RectTransform>());
        popup = root->GetNode().AddComponent<CountingPopup>();
        popup->content = &panel->GetNode();
        popup->closeBtn = close;
        popup->shadowImg = shadow;
        root->GetNode().SetActive(false);
    }
    float Scale() const { return popup->content->LocalScale().x; }
    bool Open() const { return popup->GetNode().ActiveSelf(); }
};

TEST_F(TransitionPopup, ZoomsInAndOutInAQuarterSecondWithTheBackdrop) {
    popup->InitUI(Note("init"));
    EXPECT_EQ(events, std::vector<std::string>{"init"});
    EXPECT_TRUE(Open());
    // InitUI alone already marks the popup as scaling, with the content at 0 and the backdrop
    // clear; the zoom itself is asked for separately below.
    EXPECT_TRUE(popup->IsScaling());
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FLOAT_EQ(shadow->color.a, 0);
    popup->ZoomInContentRect(Note("zoomed in"));

    // 0.25 s is 15 frames, so the zoom must still be running after 14 and be over after the next
    // one.
    Steps(14);
    EXPECT_TRUE(popup->IsScaling());
    EXPECT_LT(Scale(), 1);
    Steps(1);
    EXPECT_FALSE(popup->IsScaling());
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_NEAR(shadow->color.a, CoreUI::BasePopupController::MAX_FADE, 1e-5);
    EXPECT_EQ(shadow->color.r + shadow->color.g + shadow->color.b, 0);
    EXPECT_EQ(events.back(), "zoomed in");

    popup->ClosePopup(Note("closed"));
    EXPECT_TRUE(popup->IsScaling());
    Steps(14);
    EXPECT_TRUE(Open());
    Steps(1);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(popup->IsScaling());
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_NEAR(shadow->color.a, 0, 1e-5);
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(TransitionPopup, CloseButtonIsIgnoredWhileZoomingAndReachesTheOverrideAfter) {
    popup->Show();
    // One press before each of the first 14 steps; the 15th step ends the zoom, and only then does
    // a press count.
    for (int frame = 0; frame < 14; ++frame) {
        close->Click();
        Steps(1);
    }
    EXPECT_EQ(popup->closes, 0);
    Steps(1);
    ASSERT_FALSE(popup->IsScaling());
    close->Click();
    EXPECT_EQ(popup->closes, 1);
    // Closing is a zoom too: a second press does nothing.
    Steps(5);
    close->Click();
    EXPECT_EQ(popup->closes, 1);
    Steps(10);
    EXPECT_FALSE(Open());
    // Reopening rewires one listener, not a second.
    popup->Show();
    Steps(15);
    close->Click();
    EXPECT_EQ(popup->closes, 2);
}

TEST_F(TransitionPopup, ReopeningWhileClosingStopsTheZoomOut) {
    popup->Show();
    Steps(15);
    popup->ClosePopup(Note("closed"));
    Steps(8);
    popup->Show();
    // The zoom out had 7 of its 15 frames left. If it were still running, it would have hidden the
    // popup and noted "closed" well within these 40.
    Steps(40);
    EXPECT_TRUE(Open());
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_NEAR(shadow->color.a, 0.8f, 1e-5);
    EXPECT_TRUE(events.empty());
}

TEST_F(TransitionPopup, WorksWithoutBackdropOrCloseButton) {
    // Cleared before the first Show, since the listener is wired on opening. The button is still
    // in the scene, so its listener count can be checked at the end.
    popup->shadowImg = nullptr;
    popup->closeBtn = nullptr;
    popup->Show();
    Steps(15);
    EXPECT_FLOAT_EQ(Scale(), 1);
    popup->ClosePopup(nullptr);
    Steps(15);
    EXPECT_FALSE(Open());
    EXPECT_EQ(close->onClick.ListenerCount(), 0u);
}

struct TransitionAutoZoom : TransitionFixture {
    CoreUI::AutoZoomUI* zoom = nullptr;
    void SetUp() override {
        TransitionFixture::SetUp();
        ui::RectTransform* rect = ui::CreateUiNode(scene, "Pulse", canvas->Root());
        // Inactive before the component is added, so each test can set sizes, durations and eases
        // first; the pulse starts from them on activation.
        rect->GetNode().SetActive(false);
        zoom = rect->GetNode().AddComponent<CoreUI::AutoZoomUI>();
    }
    engine::Vec3 Scale() const { return zoom->GetNode().LocalScale(); }
};

TEST_F(TransitionAutoZoom, StaysStillWithoutBothSizesAndDurations) {
    struct Case {
        const char* name;
        engine::Vec2 minSize, maxSize;
        float in, out;
    };
    for (const Case& c : {Case{"zero min size", {0, 0}, {1.2f, 1.2f}, 0.5f, 0.5f},
                          Case{"zero max size", {0.9f, 0.9f}, {0, 0}, 0.5f, 0.5f},
                          Case{"zero duration", {0.9f, 0.9f}, {1.2f, 1.2f}, 0.5f, 0}}) {
        SCOPED_TRACE(c.name);
        zoom->GetNode().SetActive(false);
        // A scale that none of the cases asks for, so the 1, 1, 0 checked below must have been
        // written after this point.
        zoom->GetNode().SetLocalScale({3, 3, 3});
        zoom->minSize = c.minSize;
        zoom->maxSize = c.maxSize;
        zoom->zoominDuration = c.in;
        zoom->zoomoutDuration = c.out;
        zoom->GetNode().SetActive(true);
        Steps(45);
        EXPECT_FLOAT_EQ(Scale().x, 1);
        EXPECT_FLOAT_EQ(Scale().y, 1);
        EXPECT_FLOAT_EQ(Scale().z, 0);
    }
}

TEST_F(TransitionAutoZoom, PulsesBetweenTheSizesUntilDeactivated) {
    zoom->minSize = {0.9f, 0.8f};
    zoom->maxSize = {1.1f, 1.2f};
    zoom->zoominDuration = 0.5f;
    zoom->zoomoutDuration = 0.25f;
    zoom->zoominEase = engine::Ease::Linear;
    zoom->zoomoutEase = engine::Ease::Linear;
    zoom->GetNode().SetActive(true);
    EXPECT_FLOAT_EQ(Scale().x, 0.9f);
    EXPECT_FLOAT_EQ(Scale().y, 0.8f);
    EXPECT_FLOAT_EQ(Scale().z, 0);
    // 15 of the 30 zoom-in frames: x is halfway from 0.9 to 1.1 and y halfway from 0.8 to 1.2, so
    // both are at 1.0.
    Steps(15);
    EXPECT_NEAR(Scale().x, 1.0f, 1e-4);  // linear: half way after half the zoom-in
    EXPECT_NEAR(Scale().y, 1.0f, 1e-4);
    Steps(15);
    EXPECT_NEAR(Scale().x, 1.1f, 1e-4);
    // Zooming out: shrinking, down to the minimum, then growing again.
    float low = Scale().x;
    bool grewAgain = false;
    // The zoom out lasts 0.25 s, or 15 frames, so 40 frames hold all of it and a good part of the
    // next zoom in.
    for (int i = 0; i < 40; ++i) {
        const float before = Scale().x;
        Steps(1);
        low = std::min(low, Scale().x);
        // Growth counts only once the scale has come down to the minimum; the extra 0.0001 allows
        // for float rounding.
        grewAgain = grewAgain || (low < 0.9001f && Scale().x > before);
    }
    EXPECT_NEAR(low, 0.9f, 1e-4);
    EXPECT_TRUE(grewAgain);

    zoom->GetNode().SetActive(false);
    const engine::Vec3 frozen = Scale();
    Steps(30);
    EXPECT_FLOAT_EQ(Scale().x, frozen.x);
}

struct TransitionLoadingText : TransitionFixture {
    ui::Text* text = nullptr;
    void SetUp() override {
        TransitionFixture::SetUp();
        text = ui::CreateUiElement<ui::Text>(scene, "Caption", canvas->Root());
        text->GetNode().SetActive(false);
        text->GetNode().AddComponent<CoreUI::LoadingText>()->loadingTxt = text;
    }
    // The caption at the end of each 0.2 s step.
    std::vector<std::string> Captions(int steps) {
        std::vector<std::string> seen;
        for (int i = 0; i < steps; ++i) {
            Steps(12);
            seen.push_back(text->text);
        }
        return seen;
    }
};

TEST_F(TransitionLoadingText, CyclesTheDotsAndStartsAfreshOnEachActivation) {
    // The captions at frames 12, 24, 36 and so on up to 108. The first entry is still plain
    // because the first dot comes at frame 24; after that the pattern repeats every four steps, or
    // 0.8 s.
    const std::vector<std::string> cycle{"LOADING",  "LOADING.",  "LOADING..",  "LOADING...", "LOADING",
                                         "LOADING.", "LOADING..", "LOADING...", "LOADING"};
    text->text = "stale";
    text->GetNode().SetActive(true);
    EXPECT_EQ(text->text, "LOADING");
    // Plain for the first 0.4 s, then one dot.
    Steps(23);
    EXPECT_EQ(text->text, "LOADING");
    Steps(1);
    EXPECT_EQ(text->text, "LOADING.");
    Steps(12);
    EXPECT_EQ(text->text, "LOADING..");

    text->GetNode().SetActive(false);
    // The caption keeps its last text while inactive. The next activation puts it back to no dots
    // and starts the timing again, so the second run yields the cycle from its beginning.
    Steps(30);
    EXPECT_EQ(text->text, "LOADING..");
    text->GetNode().SetActive(true);
    EXPECT_EQ(text->text, "LOADING");
    EXPECT_EQ(Captions(9), cycle);
}

}  // namespace
}  // namespace transitiontest
