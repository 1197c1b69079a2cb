#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

#include "TransitionFixture.h"
#include "shell/LoadingScreen.h"
#include "shell/TransitionUI.h"
#include "shell/UIManager.h"
#include "tests/support/LogCapture.h"

namespace transitiontest {
namespace {

using testsupport::LogCapture;

// Home reveals itself through the cover, as every screen's Show does.
class TransitionFakeHome : public CoreUI::HomeScreenBase {
  public:
    std::vector<int64_t> shownAt, revealedAt;
    bool coveredAtReveal = false;
    void Show() override {
        shownAt.push_back(GetScene().GetTime().frameCount);
        CoreUI::UIManager::Instance()->HideTransition([this] {
            revealedAt.push_back(GetScene().GetTime().frameCount);
            CoreUI::TransitionUI* cover = CoreUI::UIManager::Instance()->transitionUI.Get();
            coveredAtReveal = cover && cover->isGoingMid;
        });
    }
};

struct TransitionLoading : TransitionFixture {
    LogCapture log;
    CoreUI::UIManager* hub = nullptr;
    CoreUI::TransitionUI* cover = nullptr;
    CoreUI::LoadingScreen* loading = nullptr;
    TransitionFakeHome* home = nullptr;

    void SetUp() override {
        TransitionFixture::SetUp();
        engine::Node* hubNode = scene.CreateNode("UIManager");
        hubNode->SetActive(false);
        hub = hubNode->AddComponent<CoreUI::UIManager>();
        cover = CoreUI::BuildTransitionUI(*canvas->Root());
        loading = CoreUI::BuildLoadingScreen(*canvas->Root());
        home = scene.CreateNode("Home")->AddComponent<TransitionFakeHome>();
        hub->transitionUI = cover;
        hub->loadingScr = loading;
        hub->homeScr = home;
        hub->defaultItems = "outfit one\noutfit two";
        hubNode->SetActive(true);
    }
    bool LoadingShown() const { return loading->GetNode().ActiveSelf(); }
    bool CoverUp() const { return cover->GetNode().ActiveSelf(); }
};

TEST_F(TransitionLoading, EndsAfterFourSecondsThroughTheCover) {
    Steps(1);  // the hub's start shows the loading screen
    EXPECT_TRUE(LoadingShown());
    EXPECT_TRUE(hub->isFirstLoading);
    EXPECT_FALSE(CoverUp());

    // Shown in frame 1: 240 frame times later, give or take the float sum's last frame.
    StepsUntil([&] { return cover->IsLoading(); });
    const int64_t fired = Frame();
    EXPECT_GE(fired, 241);
    EXPECT_LE(fired, 242);
    EXPECT_NEAR(loading->countTimeHide, 0, 1e-6);
    EXPECT_EQ(log.Matching("======>"), std::vector<std::string>{"======> act 1 loading"});
    EXPECT_TRUE(LoadingShown());
    EXPECT_TRUE(home->shownAt.empty());

    // The cover slides in over 1 s (its first step in the frame that started it); then home is
    // entered while covered and revealed.
    Steps(58);
    EXPECT_TRUE(LoadingShown());
    EXPECT_TRUE(hub->isFirstLoading);
    Steps(1);
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(hub->isFirstLoading);
    EXPECT_EQ(log.Matching("======>"),
              (std::vector<std::string>{"======> act 1 loading", "======> act 2 loading"}));
    EXPECT_EQ(home->shownAt, std::vector<int64_t>{fired + 59});
    ASSERT_EQ(home->revealedAt.size(), 1u);
    EXPECT_TRUE(home->coveredAtReveal);
    EXPECT_EQ(StepsUntil([&] { return !CoverUp(); }), 60);

    Steps(300);
    EXPECT_EQ(home->shownAt.size(), 1u);
    EXPECT_EQ(log.Matching("======>").size(), 2u);
}

TEST_F(TransitionLoading, EndFirstLoadingAtOneSecondEndsItAtOnceAndTheCountdownNeverFires) {
    Steps(60);
    hub->EndFirstLoading();
    EXPECT_TRUE(cover->IsLoading());
    EXPECT_EQ(loading->countTimeHide, 0);
    EXPECT_EQ(log.Matching("======>"), std::vector<std::string>{"======> act 1 loading"});
    // A second end while the cover slides in does not restart it.
    Steps(30);
    hub->EndFirstLoading();
    Steps(30);
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(hub->isFirstLoading);
    EXPECT_EQ(home->shownAt, std::vector<int64_t>{120});

    Steps(400);  // well past the 4 s mark
    EXPECT_EQ(log.Matching("======> act 1").size(), 1u);
    EXPECT_EQ(home->shownAt.size(), 1u);
    EXPECT_FALSE(CoverUp());
}

TEST_F(TransitionLoading, HubHideTransitionWithNothingRunningRevealsAtOnce) {
    Steps(1);
    hub->HideTransition(Note("reveal"));
    EXPECT_EQ(events, std::vector<std::string>{"reveal"});
    EXPECT_FALSE(CoverUp());

    // And with the cover sliding in, the reveal waits for it.
    hub->ShowTransition(Note("first"), Note("covered"), 0.75f);
    hub->HideTransition(Note("reveal 2"));
    EXPECT_EQ(events, (std::vector<std::string>{"reveal", "first"}));
    Steps(45);
    EXPECT_EQ(events, (std::vector<std::string>{"reveal", "first", "covered", "reveal 2"}));
}

}  // namespace
}  // namespace transitiontest
