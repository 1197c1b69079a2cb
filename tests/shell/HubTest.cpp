#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TransitionFixture.h"
#include "engine/Component.h"
#include "shell/UIManager.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace hubtest {
namespace {

using CoreUI::UIManager;
using Action = UIManager::Action;

// Integers are frames and floating-point numbers seconds, chosen by type: a literal never turns
// into the other kind, and the unnumbered delay takes frames only.
template <class T>
concept DelaysByFrames = requires(UIManager& hub, T v) {
    hub.StartDelayAction(v, Action{});
};
template <class T>
concept DelaysByNumber = requires(UIManager& hub, T v) {
    hub.StartDelayAction1(v, Action{});
    hub.StartDelayAction5(v, Action{});
};
static_assert(DelaysByFrames<int> && DelaysByFrames<long> && DelaysByFrames<short>);
static_assert(!DelaysByFrames<double> && !DelaysByFrames<float>);
static_assert(DelaysByNumber<int> && DelaysByNumber<double> && DelaysByNumber<float>);

// Runs a job from its Update, so a call is made inside a frame as the screens make it.
class InFrame : public engine::Component {
  public:
    std::function<void()> job;
    void Update() override {
        if (!job)
            return;
        auto run = std::move(job);
        job = nullptr;
        run();
    }
};

struct HubFixture : transitiontest::TransitionFixture {
    UIManager* hub = nullptr;
    ui::Text* toast = nullptr;
    InFrame* inFrame = nullptr;
    std::vector<int64_t> ranAt;  // frames the delayed actions ran in

    void SetUp() override {
        TransitionFixture::SetUp();
        engine::Node* node = scene.CreateNode("UIManager");
        node->SetActive(false);
        hub = node->AddComponent<UIManager>();
        toast = ui::CreateUiElement<ui::Text>(scene, "NotiTxt", canvas->Root());
        hub->notiTxt = toast;
        node->SetActive(true);
        inFrame = scene.CreateNode("InFrame")->AddComponent<InFrame>();
        Steps(1);
    }
    // Makes `call` inside the next frame; that frame's number.
    int64_t CallInNextFrame(std::function<void()> call) {
        inFrame->job = std::move(call);
        Steps(1);
        return Frame();
    }
    Action RecordFrame() {
        return [this] { ranAt.push_back(Frame()); };
    }
    bool ToastShown() const { return toast->GetNode().ActiveSelf(); }
};

struct HubDelay : HubFixture {};
struct HubToast : HubFixture {};

TEST_F(HubDelay, IntegersCountFrameEndsAndFloatsCountGameSeconds) {
    struct Case {
        const char* name;
        std::function<void(UIManager&, Action)> start;
        float timeScale;
        int64_t framesLater;  // after the frame of the call; 0 is that frame's end
    };
    const Case cases[] = {
        {"1 frame", [](UIManager& h, Action a) { h.StartDelayAction1(1, a); }, 1, 0},
        {"2 frames", [](UIManager& h, Action a) { h.StartDelayAction2(2, a); }, 1, 1},
        {"3 frames as a long", [](UIManager& h, Action a) { h.StartDelayAction3(3L, a); }, 1, 2},
        {"frames ignore the time scale", [](UIManager& h, Action a) { h.StartDelayAction(2, a); }, 0.5f, 1},
        {"1.0 s", [](UIManager& h, Action a) { h.StartDelayAction4(1.0, a); }, 1, 60},
        {"0.25f s", [](UIManager& h, Action a) { h.StartDelayAction5(0.25f, a); }, 1, 15},
        {"1.0 s of game time at half speed", [](UIManager& h, Action a) { h.StartDelayAction1(1.0, a); },
         0.5f, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ranAt.clear();
        scene.SetTimeScale(c.timeScale);
        const int64_t called = CallInNextFrame([&] { c.start(*hub, RecordFrame()); });
        Steps(200);
        EXPECT_EQ(ranAt, std::vector<int64_t>{called + c.framesLater});
        scene.SetTimeScale(1);
    }
}

TEST_F(HubDelay, ZeroOrLessRunsBeforeTheCallReturnsAndAnAbsentActionIsSkipped) {
    struct Case {
        const char* name;
        std::function<void(UIManager&, Action)> start;
    };
    const Case cases[] = {
        {"0 frames", [](UIManager& h, Action a) { h.StartDelayAction1(0, a); }},
        {"0.0 s", [](UIManager& h, Action a) { h.StartDelayAction2(0.0, a); }},
        {"-2 frames", [](UIManager& h, Action a) { h.StartDelayAction3(-2, a); }},
        {"-0.5f s", [](UIManager& h, Action a) { h.StartDelayAction4(-0.5f, a); }},
        {"0 frames unnumbered", [](UIManager& h, Action a) { h.StartDelayAction(0, a); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.start(*hub, Note(c.name));
        EXPECT_EQ(events, std::vector<std::string>{c.name});
        Steps(3);
        EXPECT_EQ(events, std::vector<std::string>{c.name});
    }

    for (const Case& c : cases) c.start(*hub, nullptr);
    hub->StartDelayAction1(1, nullptr);
    hub->StartDelayAction1(0.05, nullptr);
    Steps(10);
}

TEST_F(HubDelay, EveryCallRunsItsOwnActionAndNoneCancelsAnother) {
    for (int i = 0; i < 3; ++i)
        hub->StartDelayAction1(2, [this, i] { events.push_back("frames " + std::to_string(i)); });
    for (int i = 0; i < 2; ++i)
        hub->StartDelayAction1(0.1, [this, i] { events.push_back("seconds " + std::to_string(i)); });
    Steps(1);
    EXPECT_TRUE(events.empty());
    Steps(10);
    EXPECT_EQ(events,
              (std::vector<std::string>{"frames 0", "frames 1", "frames 2", "seconds 0", "seconds 1"}));
}

TEST_F(HubDelay, PendingActionsStopWithTheHub) {
    hub->StartDelayAction1(2, Note("frames"));
    hub->StartDelayAction2(0.5, Note("seconds"));
    hub->GetNode().SetActive(false);
    Steps(60);
    hub->GetNode().SetActive(true);
    Steps(60);
    EXPECT_TRUE(events.empty());
}

TEST_F(HubToast, ASecondToastReplacesTheFirstAndStaysItsFullTime) {
    struct Case {
        const char* name;
        int gap;  // frames between the two toasts
    };
    // The first toast fades in over 21 frames, holds to frame 66 and is gone at frame 81.
    for (const Case c :
         {Case{"during the fade-in", 12}, Case{"while held", 36}, Case{"during the fade-out", 72}}) {
        SCOPED_TRACE(c.name);
        hub->ShowNotification("Saved To Library", 0.75f);
        Steps(c.gap);
        hub->ShowNotification("Unable To Save", 0.75f);

        // Restarted at once: the new text, transparent white, from nothing.
        EXPECT_TRUE(ToastShown());
        EXPECT_EQ(toast->text, "Unable To Save");
        EXPECT_EQ(toast->color.r, 1);
        EXPECT_EQ(toast->color.g, 1);
        EXPECT_EQ(toast->color.b, 1);
        EXPECT_EQ(toast->color.a, 0);
        EXPECT_EQ(toast->GetNode().LocalScale().x, 0);

        Steps(21);
        EXPECT_NEAR(toast->color.a, 1, 1e-3);
        EXPECT_NEAR(toast->GetNode().LocalScale().x, 1, 1e-3);
        // 1.05 s in: anything left of the first toast would be fading this one out by now.
        Steps(42);
        EXPECT_TRUE(ToastShown());
        EXPECT_FLOAT_EQ(toast->color.a, 1);
        EXPECT_EQ(toast->text, "Unable To Save");

        // 0.75 s plus 0.35 s, then a 0.25 s fade: gone about 81 frames after it was asked for.
        const int total = 63 + StepsUntil([&] { return !ToastShown(); }, 60);
        EXPECT_GE(total, 80);
        EXPECT_LE(total, 84);
        EXPECT_NEAR(toast->color.a, 0, 1e-3);
        Steps(60);
        EXPECT_FALSE(ToastShown());
    }
}

TEST_F(HubToast, HideStopsTheToastAtOnceAndTheNextOneShowsNormally) {
    EXPECT_FALSE(ToastShown());  // the hub hides it on creation
    hub->ShowNotification("Saved To Library", 0.75f);
    Steps(30);
    hub->HideNotification();
    EXPECT_FALSE(ToastShown());
    EXPECT_FALSE(hub->showNotiCorou);
    Steps(120);
    EXPECT_FALSE(ToastShown());

    hub->ShowNotification("Save Unsuccessful", 0.75f);
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(toast->text, "Save Unsuccessful");
    Steps(63);
    EXPECT_TRUE(ToastShown());
    EXPECT_FLOAT_EQ(toast->color.a, 1);
}

}  // namespace
}  // namespace hubtest
