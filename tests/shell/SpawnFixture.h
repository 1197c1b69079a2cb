/*
 * Sets up a scene where any SpawnKind can be spawned through the real hub and spawner, with fakes
 * in place of the screens. A spawn runs the kind's template, which creates a numbered node and
 * adds the fake, and the fake's Show writes a line to the journal. The Kinds table ties each kind
 * to its spawn call and the lines it should leave, so tests can loop over it. A SpawnWorld fills
 * the global services before it creates the hub and resets them when it goes, so worlds must not
 * overlap.
 */
#pragma once
// A hub and a spawner on the fixed clock with a small template for every kind: each instance is a
// node carrying a fake of the kind's screen that notes every Show (with its arguments) in the
// world's journal. Template nodes start scaled and turned, so the spawner's placement shows.
// One world per table row, so each case starts from nothing live.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/GlobalState.h"
#include "doll/CharacterController.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"
#include "shell/ScreenContracts.h"
#include "shell/SpawnManager.h"
#include "shell/UIManager.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonRenderer.h"
#include "tests/doll/DollFixture.h"

namespace spawntest {

using CoreUI::SpawnKind;

// What the fakes were asked to show, in order. A Show whose line equals `failOn` throws instead.
struct Journal {
    std::vector<std::string> lines;
    std::string failOn;
    void Note(const std::string& line) {
        // The throw comes before the line is recorded, so a failed Show leaves no trace in the
        // journal.
        if (line == failOn)
            throw std::runtime_error("cannot show " + line);
        lines.push_back(line);
    }
};

template <class Base>
class FakeShow : public Base {
  public:
    // The journal is borrowed, not owned, and has to outlive every fake. The name carries no
    // instance number, so its lines are the same for each instance of a kind.
    FakeShow(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Show() override { journal_->Note(name_); }

  private:
    Journal* journal_;
    std::string name_;
};

class FakeRandomTheme : public CoreUI::RandomThemeScreenBase {
  public:
    FakeRandomTheme(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    // Only this variant writes to the journal, and the suffix shows that the hub called it and not
    // a plain Show.
    void ShowVer2() override { journal_->Note(name_ + " ver2"); }

  private:
    Journal* journal_;
    std::string name_;
};

class FakePKCompleted : public CoreUI::PKCompletedScreenBase {
  public:
    FakePKCompleted(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    // The argument becomes part of the line, so a test sees that the hub passed the result on:
    // true gives "pkCompletedScr win".
    void Show(bool isWin) override { journal_->Note(name_ + (isWin ? " win" : " lose")); }

  private:
    Journal* journal_;
    std::string name_;
};

class FakeScoring : public CoreUI::ScoringScreenBase {
  public:
    FakeScoring(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Show(int bonusPoint) override { journal_->Note(name_ + " " + std::to_string(bonusPoint)); }

  private:
    Journal* journal_;
    std::string name_;
};

// Popups whose Show takes one number.
template <class Base>
class FakeShowNumber : public Base {
  public:
    FakeShowNumber(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    using Base::Show;
    // An override hides the base's other Show overloads; the using line above keeps them callable
    // on the fake.
    void Show(int value) override { journal_->Note(name_ + " " + std::to_string(value)); }

  private:
    Journal* journal_;
    std::string name_;
};

// Buying completes at once, so the caller's completion reaches the popup.
class FakeBuyItem : public CoreUI::BuyItemPopupBase {
  public:
    FakeBuyItem(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    using CoreUI::BuyItemPopupBase::Show;
    void Show(int cost, std::function<void()> completedAct) override {
        // The cost is noted before the completion runs, so a completion that writes to the journal
        // comes second: "buyItemPop 250", then "bought". If this note throws, the completion is
        // not called.
        journal_->Note(name_ + " " + std::to_string(cost));
        if (completedAct)
            completedAct();
    }

  private:
    Journal* journal_;
    std::string name_;
};

// Selects which of the spawner's three containers, loaded lists and current fields a kind belongs
// to.
enum class Group { Screen, Popup, Asset };

// One kind as the hub spawns it: its operation (with sample arguments) and what its Show notes.
struct KindCase {
    SpawnKind kind;
    Group group;
    // Whether the spawn is expected to release what is live before it makes the new instance.
    bool releaseFirst;
    std::function<void(CoreUI::UIManager&, Journal&)> spawn;
    // In the order they are written, one entry per note; empty for the opponent, which has no
    // Show.
    std::vector<std::string> shown;
};

inline const std::vector<KindCase>& Kinds() {
    using Hub = CoreUI::UIManager;
    using J = Journal;
    // Built once and shared by every world. This works because the spawn calls keep no state and
    // get the hub and journal as arguments. The purchase completion holds the journal by
    // reference, so it must not run after its world is gone.
    static const std::vector<KindCase> kinds = {
        {SpawnKind::Home, Group::Screen, true, [](Hub& h, J&) { h.SpawnHomeScreen(); }, {"homeScr"}},
        {SpawnKind::Game, Group::Screen, false, [](Hub& h, J&) { h.SpawnGameScreen(0); }, {"gameScr"}},
        {SpawnKind::Settings,
         Group::Popup,
         true,
         [](Hub& h, J&) { h.SpawnSettingsPopup(); },
         {"settingsPop"}},
        {SpawnKind::BGSelection,
         Group::Screen,
         false,
         [](Hub& h, J&) { h.SpawnBGSelectionScreen(); },
         {"bgSelectionScr"}},
        {SpawnKind::Archives,
         Group::Screen,
         true,
         [](Hub& h, J&) { h.SpawnArchivesScreen(); },
         {"archivesScr"}},
        {SpawnKind::PK, Group::Screen, false, [](Hub& h, J&) { h.SpawnPKScreen(); }, {"pkScr"}},
        {SpawnKind::RandomTheme,
         Group::Screen,
         true,
         [](Hub& h, J&) { h.SpawnRandomThemeScreen(); },
         {"randThemeScr ver2"}},
        {SpawnKind::Hint, Group::Popup, true, [](Hub& h, J&) { h.SpawnHintPopup(7); }, {"hintPop 7"}},
        {SpawnKind::DailyBonus,
         Group::Popup,
         true,
         [](Hub& h, J&) { h.SpawnDailyBonusPopup(); },
         {"dailyPop"}},
        {SpawnKind::LeaderBoard,
         Group::Popup,
         true,
         [](Hub& h, J&) { h.SpawnLeaderBoardPopup(); },
         {"leaderboardPop"}},
        {SpawnKind::PKCompleted,
         Group::Screen,
         true,
         [](Hub& h, J&) { h.SpawnPKCompletedScreen(true); },
         {"pkCompletedScr win"}},
        {SpawnKind::Scoring,
         Group::Screen,
         false,
         [](Hub& h, J&) { h.SpawnScoringScreen(40); },
         {"scoringScr 40"}},
        {SpawnKind::Avatars, Group::Popup, true, [](Hub& h, J&) { h.SpawnAvatarsPopup(); }, {"avatarsPop"}},
        {SpawnKind::Confirm,
         Group::Popup,
         true,
         [](Hub& h, J&) { h.SpawnConfirmPopup(3); },
         {"confirmPop 3"}},
        {SpawnKind::RateView, Group::Popup, true, [](Hub& h, J&) { h.SpawnRateView(); }, {"rateView"}},
        {SpawnKind::BuyItem,
         Group::Popup,
         true,
         [](Hub& h, J& j) { h.SpawnBuyItemPopup(250, [&j] { j.Note("bought"); }); },
         {"buyItemPop 250", "bought"}},
        {SpawnKind::Opponent, Group::Asset, true, [](Hub& h, J&) { h.SpawnOpponent(); }, {}},
    };
    return kinds;
}

inline const KindCase& Kind(SpawnKind kind) {
    // The result refers into the static table and stays valid. A kind without a row throws, so a
    // test cannot go on with a wrong case.
    for (const KindCase& c : Kinds())
        if (c.kind == kind)
            return c;
    throw std::logic_error("unknown kind");
}

// The hub's field of a kind.
inline engine::Component* LiveField(const CoreUI::UIManager& hub, SpawnKind kind) {
    // There is no default case, so compilers that check enum switches can point out a kind added
    // later without a field here.
    switch (kind) {
        case SpawnKind::Home:
            return hub.homeScr.Get();
        case SpawnKind::Game:
            return hub.gameScr.Get();
        case SpawnKind::Settings:
            return hub.settingsPop.Get();
        case SpawnKind::BGSelection:
            return hub.bgSelectionScr.Get();
        case SpawnKind::Archives:
            return hub.archivesScr.Get();
        case SpawnKind::PK:
            return hub.pkScr.Get();
        case SpawnKind::RandomTheme:
            return hub.randThemeScr.Get();
        case SpawnKind::Hint:
            return hub.hintPop.Get();
        case SpawnKind::DailyBonus:
            return hub.dailyPop.Get();
        case SpawnKind::LeaderBoard:
            return hub.leaderboardPop.Get();
        case SpawnKind::PKCompleted:
            return hub.pkCompletedScr.Get();
        case SpawnKind::Scoring:
            return hub.scoringScr.Get();
        case SpawnKind::Avatars:
            return hub.avatarsPop.Get();
        case SpawnKind::Confirm:
            return hub.confirmPop.Get();
        case SpawnKind::RateView:
            return hub.rateView.Get();
        case SpawnKind::BuyItem:
            return hub.buyItemPop.Get();
        case SpawnKind::Opponent:
            return hub.opponent.Get();
    }
    // Reached only with a value outside the listed kinds; to the caller it looks like a kind with
    // nothing live.
    return nullptr;
}

// A fixed day keeps anything that asks the services for today's date the same on every run.
inline constexpr UtcDate kToday{2025, 3, 14};

struct SpawnWorld {
    // Before the scene, so the fakes' journal outlives them.
    Journal journal;
    // A kind has no entry until its first instance; the counter then starts from zero, so the
    // first node is number 1.
    std::map<SpawnKind, int> made;  // instances each template built
    // Loaded once and shared by every opponent this world spawns.
    std::shared_ptr<skeleton::SkeletonData> dollData;
    // Like the journal, the store and the reachability below stand before the scene, so they are
    // still there while its components are destroyed.
    platform::MemoryPreferenceStore prefs;
    platform::FixedReachability online{true};
    engine::Scene scene;
    // The scene's nodes own the hub and the spawner; these pointers are valid only while those
    // nodes exist.
    CoreUI::UIManager* hub = nullptr;
    CoreUI::SpawnManager* spawner = nullptr;

    SpawnWorld() {
        // The services are global and point into this world. They are filled before the database
        // and the hub are created, so both find them in place from the start.
        Services().prefs = &prefs;
        Services().reachability = &online;
        Services().today = [] { return kToday; };
        engine::Scene::SetCurrent(&scene);
        auto loaded = skeleton::SkeletonData::LoadFromText(dolltest::SkeletonJson(), ".");
        // A constructor cannot return a failure, and without the skeleton the opponent's template
        // would have nothing to draw from, so the world refuses to exist.
        if (!loaded)
            throw std::runtime_error(loaded.error);
        dollData = loaded.data;
        DataCore::DataBaseManager::Instance();
        hub = scene.CreateNode("UIManager")->AddComponent<CoreUI::UIManager>();
        spawner = scene.CreateNode("SpawnManager")->AddComponent<CoreUI::SpawnManager>();
        spawner->screenTrans = scene.CreateNode("Screens");
        spawner->popupTrans = scene.CreateNode("Popups");
        spawner->assetTrans = scene.CreateNode("Assets");
        // Every kind gets its template before the first frame, so a test starts with all of them
        // spawnable and replaces only the one it wants to fail.
        for (const KindCase& c : Kinds()) InstallTemplate(c.kind);
        Steps(1);
    }
    ~SpawnWorld() {
        // The destructor's body runs before any member is destroyed, so the globals are reset
        // while the store and the scene they refer to still exist.
        ResetGlobalState();
    }
    // The templates capture `this` and the services hold addresses of members, so a copy would go
    // on using the first world's journal and store.
    SpawnWorld(const SpawnWorld&) = delete;
    SpawnWorld& operator=(const SpawnWorld&) = delete;

    void Steps(int n) {
        // A fixed step of a sixtieth of a second makes 60 steps one second of scene time, whatever
        // the machine's speed.
        for (int i = 0; i < n; ++i) scene.Step(1.0 / 60);
    }

    // The fake template of a kind.
    void InstallTemplate(SpawnKind kind) {
        using namespace CoreUI;
        // Template returns void, so returning its call is allowed and ends the case without a
        // break.
        switch (kind) {
            case SpawnKind::Home:
                return Template<FakeShow<HomeScreenBase>>(kind);
            case SpawnKind::Game:
                return Template<FakeShow<GameScreenBase>>(kind);
            case SpawnKind::Settings:
                return Template<FakeShow<SettingsPopupBase>>(kind);
            case SpawnKind::BGSelection:
                return Template<FakeShow<BGSelectionScreenBase>>(kind);
            case SpawnKind::Archives:
                return Template<FakeShow<ArchivesScreenBase>>(kind);
            case SpawnKind::PK:
                return Template<FakeShow<PKScreenBase>>(kind);
            case SpawnKind::RandomTheme:
                return Template<FakeRandomTheme>(kind);
            case SpawnKind::Hint:
                return Template<FakeShowNumber<HintPopupBase>>(kind);
            case SpawnKind::DailyBonus:
                return Template<FakeShow<DailyBonusPopupBase>>(kind);
            case SpawnKind::LeaderBoard:
                return Template<FakeShow<RankingPopupBase>>(kind);
            case SpawnKind::PKCompleted:
                return Template<FakePKCompleted>(kind);
            case SpawnKind::Scoring:
                return Template<FakeScoring>(kind);
            case SpawnKind::Avatars:
                return Template<FakeShow<AvatarsPopupBase>>(kind);
            case SpawnKind::Confirm:
                return Template<FakeShowNumber<ConfirmPopupBase>>(kind);
            case SpawnKind::RateView:
                return Template<FakeShow<RateViewBase>>(kind);
            case SpawnKind::BuyItem:
                return Template<FakeBuyItem>(kind);
            case SpawnKind::Opponent:
                // The opponent has no screen base to fake, so it gets a real renderer and
                // controller on the shared skeleton. It writes nothing to the journal, which
                // matches its empty list in the table.
                spawner->SetTemplate(kind, [this, kind](engine::Node* parent) -> engine::Node* {
                    engine::Node* node = NewNode(kind, parent);
                    node->AddComponent<skeleton::SkeletonRenderer>(dollData);
                    node->AddComponent<SimpleDoll::CharacterController>()->tracks = {
                        "idle", "pose1", "pose2", "pose3", "pose1b", "pose2b", "pose3b"};
                    return node;
                });
                return;
        }
    }
    // A template whose root lacks the kind's component.
    void BreakTemplate(SpawnKind kind) {
        // The node is still created and counted, so a test can check what becomes of an instance
        // the hub cannot bind to its field.
        spawner->SetTemplate(kind, [this, kind](engine::Node* parent) { return NewNode(kind, parent); });
    }
    // Unlike a broken template, this leaves the spawner nothing to call, so no node is made and
    // the kind's count stays put.
    void RemoveTemplate(SpawnKind kind) { spawner->SetTemplate(kind, nullptr); }

    engine::Node* Container(Group group) const {
        // The spawner holds its containers through handles, so the group picks a handle first and
        // Get turns it into a plain pointer.
        return (group == Group::Screen  ? spawner->screenTrans
                : group == Group::Popup ? spawner->popupTrans
                                        : spawner->assetTrans)
            .Get();
    }
    const std::vector<CoreUI::LoaderHandle>& Loaded(Group group) const {
        return group == Group::Screen  ? spawner->lstLoadedScreen()
               : group == Group::Popup ? spawner->lstLoadedPopup()
                                       : spawner->lstLoadedAsset();
    }
    engine::Node* Current(Group group) const {
        // The spawner keeps one current node per group, not per kind: spawning a second popup kind
        // is seen in the same field as the first.
        return (group == Group::Screen  ? spawner->currentScreen
                : group == Group::Popup ? spawner->currentPopup
                                        : spawner->currentAsset)
            .Get();
    }
    engine::Component* Live(SpawnKind kind) const { return LiveField(*hub, kind); }
    engine::Node* LiveNode(SpawnKind kind) const {
        engine::Component* c = Live(kind);
        // Null when the hub's field holds nothing, so callers can compare nodes without checking
        // the component first.
        return c ? &c->GetNode() : nullptr;
    }
    // Spawns through the hub and lets the frame end, so the post-spawn action has run.
    void SpawnAndSettle(SpawnKind kind) {
        // An exception from a Show set to fail is not caught here; if it comes out of the hub, the
        // frame below is not stepped.
        Kind(kind).spawn(*hub, journal);
        Steps(1);
    }

  private:
    engine::Node* NewNode(SpawnKind kind, engine::Node* parent) {
        // The number tells instances of a kind apart: the second home screen is "homeScr #2". It
        // is raised before anything is shown, so instances whose Show throws are counted too.
        engine::Node* node = scene.CreateNode(
            std::string(CoreUI::SpawnKindName(kind)) + " #" + std::to_string(++made[kind]), parent);
        // Double size and a 30 degree turn differ from a plain node's values, so a spawner that
        // skipped resetting either would be noticed.
        node->SetLocalScale({2, 2, 2});
        node->SetLocalEulerAngles({0, 0, 30});
        return node;
    }
    template <class Fake>
    void Template(SpawnKind kind) {
        // The closure keeps the world's address and runs at each spawn, not now. The fake gets the
        // kind's bare name, which is what the table's expected lines begin with.
        spawner->SetTemplate(kind, [this, kind](engine::Node* parent) -> engine::Node* {
            engine::Node* node = NewNode(kind, parent);
            node->AddComponent<Fake>(&journal, std::string(CoreUI::SpawnKindName(kind)));
            return node;
        });
    }
};

}  // namespace spawntest
