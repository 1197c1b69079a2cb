/*
 * Checks the rules by which the spawner turns a request for a screen, popup or asset into one live
 * instance. Most tests build a fresh SpawnWorld with fake templates, ask for a kind through the
 * hub or the spawner, step frames, and then compare the hub's fields, the spawner's handle lists,
 * the container nodes and the journal of Show calls. Stepping matters, because a spawn
 * instantiates at once but fills its hub field and calls Show at the end of the frame, and
 * destroyed nodes also go then. The memory test adds a software renderer to watch textures being
 * freed, and the last two tests run the same rules in the real home scene.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SpawnFixture.h"
#include "StageFixture.h"
#include "engine/Layers.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "shell/GameResources.h"
#include "tests/screens/HomeWorld.h"

namespace spawntest {
namespace {

using CoreUI::SpawnManager;
using testsupport::LogCapture;

std::string Name(SpawnKind kind) {
    return std::string(CoreUI::SpawnKindName(kind));
}

// Gives the journal expected after a kind has been shown two times: {a, b} becomes {a, b, a, b}.
// The whole list is repeated, not each line, because one Show may write several lines.
std::vector<std::string> Twice(const std::vector<std::string>& lines) {
    std::vector<std::string> out = lines;
    out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

// Every kind live exactly when it is in `live`, with one handle and one node per live instance.
void ExpectLive(const SpawnWorld& w, const std::set<SpawnKind>& live) {
    // Indexed by the integer value of Group, so the three enumerators have to stay within 0 to 2.
    size_t perGroup[3] = {0, 0, 0};
    for (const KindCase& c : Kinds()) {
        EXPECT_EQ(w.Live(c.kind) != nullptr, live.count(c.kind) == 1) << Name(c.kind);
        if (live.count(c.kind))
            ++perGroup[static_cast<int>(c.group)];
    }
    for (Group g : {Group::Screen, Group::Popup, Group::Asset}) {
        // The handle list is checked apart from the child nodes, so a handle left behind by a
        // destroyed instance fails here even when its node is gone.
        EXPECT_EQ(w.Loaded(g).size(), perGroup[static_cast<int>(g)]) << "group " << static_cast<int>(g);
        EXPECT_EQ(w.Container(g)->ChildCount(), perGroup[static_cast<int>(g)])
            << "group " << static_cast<int>(g);
    }
}

// Each kind gets its own world, so the counts of 1 cannot be affected by the kind tested before
// it.
TEST(SpawnRules, EveryKindIsMadeOnceAndShownAgainWhileLive) {
    for (const KindCase& c : Kinds()) {
        SCOPED_TRACE(Name(c.kind));
        SpawnWorld w;
        engine::Node* container = w.Container(c.group);
        c.spawn(*w.hub, w.journal);

        // Made within the call; the hub's field and the Show wait for the end of the frame.
        ASSERT_EQ(w.made[c.kind], 1);
        ASSERT_EQ(container->ChildCount(), 1u);
        engine::Node* instance = container->Child(0);
        EXPECT_EQ(w.Current(c.group), instance);
        ASSERT_EQ(w.Loaded(c.group).size(), 1u);
        EXPECT_EQ(w.Loaded(c.group)[0].instance.Get(), instance);
        // The node and its handle exist already while the hub's field is still null. In this gap a
        // second request would not find a live instance.
        EXPECT_EQ(w.Live(c.kind), nullptr);
        EXPECT_TRUE(w.journal.lines.empty());
        w.Steps(1);
        EXPECT_EQ(w.LiveNode(c.kind), instance);
        EXPECT_EQ(w.journal.lines, c.shown);

        // Asked again while live: the same instance, shown again before the call returns.
        c.spawn(*w.hub, w.journal);
        EXPECT_EQ(w.journal.lines, Twice(c.shown));
        // Two more frames would bring out a spawn or Show that the second request had wrongly
        // deferred, so the same counts and journal are checked again after them.
        w.Steps(2);
        EXPECT_EQ(w.made[c.kind], 1);
        EXPECT_EQ(container->ChildCount(), 1u);
        EXPECT_EQ(w.Loaded(c.group).size(), 1u);
        EXPECT_EQ(w.LiveNode(c.kind), instance);
        EXPECT_EQ(w.journal.lines, Twice(c.shown));
    }
}

// Screens and popups are moved to the top and get scale 1 and rotation 0. An asset keeps the scale
// of 2, the 30 degree turn and the sibling place its template gave it.
TEST(SpawnRules, NewInstancesStartInactiveAndOnlyScreensAndPopupsArePlacedOnTop) {
    struct Case {
        SpawnKind kind;
        bool placed;  // last sibling, scale 1, no rotation
    };
    for (const Case c :
         {Case{SpawnKind::Game, true}, Case{SpawnKind::Settings, true}, Case{SpawnKind::Opponent, false}}) {
        SCOPED_TRACE(Name(c.kind));
        SpawnWorld w;
        engine::Node* container = w.Container(Kind(c.kind).group);
        // A second child is needed to tell top from bottom. With the instance put first, an
        // untouched one has index 0 and one moved to the top has index 1, above the marker.
        w.scene.CreateNode("Marker", container);
        // The template puts its root first, so only the spawner can move it to the top.
        CoreUI::TemplateFn build = w.spawner->Reference(c.kind).build;
        w.spawner->SetTemplate(c.kind, [build](engine::Node* parent) {
            engine::Node* node = build(parent);
            node->SetAsFirstSibling();
            return node;
        });
        Kind(c.kind).spawn(*w.hub, w.journal);

        // No frame is stepped before these checks, so they see the instance as the spawner placed
        // it, ahead of its deferred Show.
        engine::Node* instance = w.Current(Kind(c.kind).group);
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(instance->Parent(), container);
        EXPECT_FALSE(instance->ActiveSelf());
        EXPECT_EQ(instance->SiblingIndex(), c.placed ? 1 : 0);
        EXPECT_FLOAT_EQ(instance->LocalScale().x, c.placed ? 1.f : 2.f);
        EXPECT_FLOAT_EQ(instance->LocalScale().y, c.placed ? 1.f : 2.f);
        EXPECT_FLOAT_EQ(instance->LocalEulerAngles().z, c.placed ? 0.f : 30.f);
    }
}

// A kind that releases first clears its own group before it appears, and such a screen clears the
// popups too, while assets are left alone. The loop over Kinds() checks the flag of each screen
// and popup kind in isolation, and the named cases check sequences.
TEST(SpawnRules, ReleaseFirstKindsClearTheirGroupAndScreensClearPopupsToo) {
    using K = SpawnKind;
    struct Case {
        const char* name;
        std::vector<K> spawned;  // in order, one frame apart
        std::set<K> live;
    };
    // For example, in the case that keeps the opponent, PKCompleted removes the Game screen and
    // the Confirm popup, which leaves the opponent and PKCompleted itself.
    const Case cases[] = {
        {"screens without release pile up",
         {K::Home, K::Game, K::BGSelection, K::Scoring, K::PK},
         {K::Home, K::Game, K::BGSelection, K::Scoring, K::PK}},
        {"home from background selection destroys it and dress-up",
         {K::Game, K::BGSelection, K::Home},
         {K::Home}},
        {"archives destroys home and the open popup", {K::Home, K::Settings, K::Archives}, {K::Archives}},
        {"a popup replaces popups only",
         {K::Home, K::Game, K::Settings, K::Hint},
         {K::Home, K::Game, K::Hint}},
        {"the opponent replaces assets only",
         {K::Game, K::Settings, K::Opponent},
         {K::Game, K::Settings, K::Opponent}},
        {"a screen with release keeps the opponent",
         {K::Opponent, K::Game, K::Confirm, K::PKCompleted},
         {K::Opponent, K::PKCompleted}},
        {"random theme replaces the screens", {K::Home, K::RateView, K::RandomTheme}, {K::RandomTheme}},
    };
    // Each kind's own flag, against a live neighbour of its group.
    for (const KindCase& c : Kinds()) {
        if (c.group == Group::Asset)
            continue;  // the opponent is the only asset
        SCOPED_TRACE(Name(c.kind));
        // The neighbour must share the group but differ from the kind under test, or the second
        // spawn would just show the same instance again. So PK is paired with Scoring and Settings
        // with Hint.
        const K neighbour = c.group == Group::Screen ? (c.kind == K::PK ? K::Scoring : K::PK)
                                                     : (c.kind == K::Settings ? K::Hint : K::Settings);
        SpawnWorld w;
        w.SpawnAndSettle(neighbour);
        w.SpawnAndSettle(c.kind);
        // The neighbour was spawned first, so its own flag has no effect. Whether it survives
        // depends only on the flag of the kind spawned after it.
        EXPECT_EQ(w.Live(neighbour) == nullptr, c.releaseFirst);
        EXPECT_NE(w.Live(c.kind), nullptr);
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnWorld w;
        for (K kind : c.spawned) w.SpawnAndSettle(kind);
        w.Steps(1);
        ExpectLive(w, c.live);
    }

    // Going home after the archives makes a new home screen.
    SpawnWorld w;
    w.SpawnAndSettle(K::Home);
    // Held weakly: the new home may be allocated where the first one was.
    const engine::Ref<engine::Node> firstHome(w.LiveNode(K::Home));
    w.SpawnAndSettle(K::Archives);
    EXPECT_EQ(w.Live(K::Home), nullptr);
    w.SpawnAndSettle(K::Home);
    EXPECT_EQ(w.made[K::Home], 2);
    // The weak reference tests false once the first node is freed, which proves the replacement is
    // a new instance even if the address is reused.
    EXPECT_FALSE(firstHome);
    EXPECT_NE(w.LiveNode(K::Home), nullptr);
    ExpectLive(w, {K::Home});
    EXPECT_EQ(Count(w.journal.lines, "homeScr"), 2);
}

// Each release method is called through a member pointer on a world holding all four kinds, and
// both moments are checked: straight after the call and after the frame has ended.
TEST(SpawnRules, ReleasingAGroupDestroysOnlyItsInstancesAndKeepsTheCurrentOne) {
    struct Case {
        const char* name;
        void (SpawnManager::*release)();
        Group group;
        std::vector<SpawnKind> released;
    };
    const Case cases[] = {
        {"screens",
         &SpawnManager::ReleaseAllScreen,
         Group::Screen,
         {SpawnKind::Game, SpawnKind::BGSelection}},
        {"popups", &SpawnManager::ReleaseAllPopup, Group::Popup, {SpawnKind::Settings}},
        {"assets", &SpawnManager::ReleaseAllAsset, Group::Asset, {SpawnKind::Opponent}},
    };
    // The order and choice matter: none of these kinds releases one spawned before it, so all four
    // are live when the release under test runs.
    const std::vector<SpawnKind> all = {SpawnKind::Game, SpawnKind::BGSelection, SpawnKind::Settings,
                                        SpawnKind::Opponent};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnWorld w;
        for (SpawnKind kind : all) w.SpawnAndSettle(kind);
        // Taken before the release and indexed by Group, to show afterwards that releasing does
        // not reset the current instance of a group.
        engine::Node* current[3] = {w.Current(Group::Screen), w.Current(Group::Popup),
                                    w.Current(Group::Asset)};

        (w.spawner->*c.release)();
        // Gone for the hub at once; the nodes themselves go at the frame's end.
        std::set<SpawnKind> kept;
        for (SpawnKind kind : all) {
            const bool released = std::count(c.released.begin(), c.released.end(), kind) == 1;
            EXPECT_EQ(w.Live(kind) == nullptr, released) << Name(kind);
            if (!released)
                kept.insert(kind);
        }
        EXPECT_TRUE(w.Loaded(c.group).empty());
        // Compared before the frame is stepped, while the released node still exists.
        EXPECT_EQ(w.Current(c.group), current[static_cast<int>(c.group)]);
        w.Steps(1);
        ExpectLive(w, kept);
        for (Group g : {Group::Screen, Group::Popup, Group::Asset}) {
            // The released group is left out because its current node has been destroyed by the
            // end of the frame. The other two must still point at the same nodes as before.
            if (g != c.group) {
                EXPECT_EQ(w.Current(g), current[static_cast<int>(g)]);
            }
        }
    }
}

// Destroying a node directly, without the spawner, leaves a dead handle in the list: the size
// stays 2 and entry 1 is no longer valid. The next release has to cope with that handle and still
// empty the list.
TEST(SpawnRules, HandlesOfInstancesDestroyedElsewhereAreDropped) {
    SpawnWorld w;
    w.SpawnAndSettle(SpawnKind::Game);
    w.SpawnAndSettle(SpawnKind::BGSelection);
    w.scene.Destroy(w.LiveNode(SpawnKind::BGSelection));
    w.Steps(1);
    ASSERT_EQ(w.Loaded(Group::Screen).size(), 2u);
    EXPECT_FALSE(w.Loaded(Group::Screen)[1].IsValid());

    w.spawner->ReleaseAllScreen();
    EXPECT_TRUE(w.Loaded(Group::Screen).empty());
    w.Steps(1);
    ExpectLive(w, {});
}

// The second call comes before the hub's field is set, so it cannot find the first popup and
// instantiates again. Its release removes the first, leaving one handle and one node named with
// #2, although both Shows are journalled.
TEST(SpawnRules, TwoSpawnsOfAKindInOneFrameBothInstantiateAndTheSecondStays) {
    SpawnWorld w;
    w.hub->SpawnSettingsPopup();
    w.hub->SpawnSettingsPopup();
    EXPECT_EQ(w.made[SpawnKind::Settings], 2);
    w.Steps(1);
    ExpectLive(w, {SpawnKind::Settings});
    EXPECT_EQ(w.LiveNode(SpawnKind::Settings)->Name(), "settingsPop #2");
    EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"settingsPop", "settingsPop"}));
}

// Two kinds without a screen asked for in one frame both fall back to home from the frame's end, so
// both home spawns wait into the next frame, and the first home is freed in between by the second's
// release; the first spawn must notice that instead of reading a freed node.
TEST(SpawnRules, TwoFallbacksHomeInOneFrameLeaveOneHome) {
    SpawnWorld w;
    w.RemoveTemplate(SpawnKind::Game);
    w.RemoveTemplate(SpawnKind::PK);
    // The two missing templates lead to two separate fallbacks. Three frames give both the time to
    // run out, and a single home must remain in the field, the handle list and the container.
    w.hub->SpawnGameScreen(0);
    w.hub->SpawnPKScreen();
    w.Steps(3);
    ExpectLive(w, {SpawnKind::Home});
}

// While the reference is loading, nothing is made or shown however many frames pass. Once it is
// free, a single frame both instantiates and shows the popup, and the argument 4 has survived the
// wait.
TEST(SpawnRules, ABusyReferenceKeepsItsSpawnWaitingFrameAfterFrame) {
    SpawnWorld w;
    w.spawner->Reference(SpawnKind::Hint).loading = true;
    w.hub->SpawnHintPopup(4);
    w.Steps(30);
    EXPECT_EQ(w.made[SpawnKind::Hint], 0);
    EXPECT_TRUE(w.journal.lines.empty());

    w.spawner->Reference(SpawnKind::Hint).loading = false;
    w.Steps(1);
    EXPECT_EQ(w.made[SpawnKind::Hint], 1);
    EXPECT_EQ(w.journal.lines, std::vector<std::string>{"hintPop 4"});
}

// The template is looked for before anything is released, so a request that cannot succeed leaves
// the live instances alone. What disappears in the last case is removed by home's own release:
// Game and Settings are live, RateView fails, and the new home clears both.
TEST(SpawnRules, AKindWithoutTemplateLogsReleasesNothingAndGoesHome) {
    using K = SpawnKind;
    struct Case {
        K missing;
        std::vector<K> before;
        std::set<K> after;
    };
    const Case cases[] = {
        // Home is live: it is shown again and nothing else changes.
        {K::Archives, {K::Home, K::Settings}, {K::Home, K::Settings}},
        {K::Hint, {K::Home, K::Game, K::Settings}, {K::Home, K::Game, K::Settings}},
        // Home is not live: a new one is spawned, with its own release.
        {K::Game, {}, {K::Home}},
        {K::RateView, {K::Game, K::Settings}, {K::Home}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.missing));
        SpawnWorld w;
        for (K kind : c.before) w.SpawnAndSettle(kind);
        w.RemoveTemplate(c.missing);
        // Counted beforehand because some cases have shown home already. With home live the count
        // goes from 1 to 2, and without it from 0 to 1, so one more is right in both.
        const long homeShows = Count(w.journal.lines, "homeScr");
        LogCapture log;
        Kind(c.missing).spawn(*w.hub, w.journal);
        w.Steps(2);
        EXPECT_TRUE(log.Has("spawn: no template for " + Name(c.missing)));
        EXPECT_EQ(w.made[c.missing], 0);
        ExpectLive(w, c.after);
        EXPECT_EQ(Count(w.journal.lines, "homeScr"), homeShows + 1);
    }
}

// Here the instance is made, but either its component is missing or its Show throws. Home is
// spawned in its place, and home's release also clears away the failed popup, so only homeScr is
// journalled.
TEST(SpawnRules, AFailureAfterSpawningIsCaughtAndGoesHome) {
    struct Case {
        const char* name;
        std::function<void(SpawnWorld&)> breakIt;
        const char* logged;
    };
    const Case cases[] = {
        {"template without the popup", [](SpawnWorld& w) { w.BreakTemplate(SpawnKind::Settings); },
         "spawn: settingsPop is not available; going home"},
        {"the popup's Show fails", [](SpawnWorld& w) { w.journal.failOn = "settingsPop"; },
         "spawn: settingsPop failed after spawning: cannot show settingsPop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnWorld w;
        c.breakIt(w);
        LogCapture log;
        w.hub->SpawnSettingsPopup();
        w.Steps(2);
        EXPECT_TRUE(log.Has(c.logged));
        EXPECT_EQ(w.journal.lines, std::vector<std::string>{"homeScr"});
        ExpectLive(w, {SpawnKind::Home});
    }

    // A broken home has nowhere to fall back to: it is not retried.
    SpawnWorld w;
    w.BreakTemplate(SpawnKind::Home);
    w.hub->SpawnHomeScreen();
    w.Steps(10);
    EXPECT_EQ(w.made[SpawnKind::Home], 1);
    // Ten frames later there has still been one attempt. The broken instance keeps its handle in
    // the list while the hub's field stays null.
    EXPECT_EQ(w.Loaded(Group::Screen).size(), 1u);
    EXPECT_EQ(w.Live(SpawnKind::Home), nullptr);
}

// The three flags of a case say whether the hub's field is set, whether the caller's action ran
// and whether home was spawned instead. Leaderboard and daily bonus run the action in all three
// situations and do not go home.
TEST(SpawnRules, LeaderboardAndDailyBonusRunTheirActionEvenWithoutAnInstance) {
    enum class Made { Nothing, WithoutComponent, Popup };
    struct Case {
        SpawnKind kind;
        void (SpawnManager::*spawn)(SpawnManager::Action);
        Made made;
        bool stored, actRan, wentHome;
    };
    using S = SpawnManager;
    const Case cases[] = {
        {SpawnKind::LeaderBoard, &S::SpawnLeaderBoardPopup, Made::Nothing, false, true, false},
        {SpawnKind::LeaderBoard, &S::SpawnLeaderBoardPopup, Made::WithoutComponent, false, true, false},
        {SpawnKind::LeaderBoard, &S::SpawnLeaderBoardPopup, Made::Popup, true, true, false},
        {SpawnKind::DailyBonus, &S::SpawnDailyBonusPopup, Made::Nothing, false, true, false},
        {SpawnKind::DailyBonus, &S::SpawnDailyBonusPopup, Made::WithoutComponent, false, true, false},
        {SpawnKind::DailyBonus, &S::SpawnDailyBonusPopup, Made::Popup, true, true, false},
        // Avatars: without an instance, nothing at all.
        {SpawnKind::Avatars, &S::SpawnAvatarsPopup, Made::Nothing, false, false, false},
        {SpawnKind::Avatars, &S::SpawnAvatarsPopup, Made::Popup, true, true, false},
        // Any other kind: a popup without its component is a failure.
        {SpawnKind::Settings, &S::SpawnSettingsPopup, Made::WithoutComponent, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.kind) + " made " + std::to_string(static_cast<int>(c.made)));
        SpawnWorld w;
        if (c.made == Made::Nothing)
            w.RemoveTemplate(c.kind);
        else if (c.made == Made::WithoutComponent)
            w.BreakTemplate(c.kind);
        bool ran = false;
        (w.spawner->*c.spawn)([&ran] { ran = true; });
        w.Steps(1);
        EXPECT_EQ(w.Live(c.kind) != nullptr, c.stored);
        EXPECT_EQ(ran, c.actRan);
        // Counts homes made rather than homes live, so it does not depend on the fallback having
        // settled within the one frame stepped.
        EXPECT_EQ(w.made[SpawnKind::Home], c.wentHome ? 1 : 0);
    }
}

TEST(SpawnRules, DailyBonusIsRecordedForTodayEvenWhenThePopupCannotAppear) {
    for (const bool hasTemplate : {true, false}) {
        SCOPED_TRACE(hasTemplate ? "popup" : "no popup");
        SpawnWorld w;
        if (!hasTemplate)
            w.RemoveTemplate(SpawnKind::DailyBonus);
        DataCore::DataBaseManager& db = *DataCore::DataBaseManager::Instance();
        // Also shows that the second pass starts without a record, so the 1 read later comes from
        // this pass's own request.
        ASSERT_EQ(db.GetShowedDailyBosnus(kToday), 0);
        w.hub->SpawnDailyBonusPopup();
        w.Steps(1);
        EXPECT_EQ(db.GetShowedDailyBosnus(kToday), 1);
        EXPECT_EQ(w.journal.lines,
                  hasTemplate ? std::vector<std::string>{"dailyPop"} : std::vector<std::string>{});
    }
}

// Asking again for a live screen only reorders it. Game starts at index 0 and selection at 1, the
// second game request puts game at 1, and the next selection request puts selection back there,
// with no frame stepped in between.
TEST(SpawnRules, DressUpAndBackgroundSelectionComeToTheTopWhenAskedAgain) {
    SpawnWorld w;
    w.hub->SpawnGameScreen(2);
    w.Steps(1);
    EXPECT_EQ(w.hub->editArchiveId, 2);
    w.SpawnAndSettle(SpawnKind::BGSelection);
    engine::Node* game = w.LiveNode(SpawnKind::Game);
    engine::Node* selection = w.LiveNode(SpawnKind::BGSelection);
    ASSERT_EQ(selection->SiblingIndex(), 1);

    // Back from background selection to the look being edited.
    w.hub->SpawnGameScreen(5);
    // The archive id is replaced even though the live game screen is reused, here from 2 to 5.
    EXPECT_EQ(w.hub->editArchiveId, 5);
    EXPECT_EQ(game->SiblingIndex(), 1);
    w.hub->SpawnBGSelectionScreen();
    EXPECT_EQ(selection->SiblingIndex(), 1);
    EXPECT_EQ(w.made[SpawnKind::Game], 1);
    EXPECT_EQ(w.journal.lines,
              (std::vector<std::string>{"gameScr", "bgSelectionScr", "gameScr", "bgSelectionScr"}));
}

// A software renderer for the picture cache, and pictures put in it by key.
class Pictures {
  public:
    Pictures() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = engine::Renderer::CreateForSurface(surface_);
        CoreUI::GameResources::Bind(renderer_.get());
    }
    // Undoes the constructor in reverse. The renderer is reset by hand because members are
    // destroyed only after this body, which would be after the surface it draws to had been freed.
    ~Pictures() {
        CoreUI::GameResources::Unbind();
        renderer_.reset();
        if (surface_)
            SDL_FreeSurface(surface_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Has to be checked before Make, which uses the renderer without testing it.
    bool Ready() const { return renderer_ != nullptr; }
    std::shared_ptr<engine::Texture> Make(const std::string& key) {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        auto texture = engine::Texture::FromSurface(renderer_->Sdl(), pixels, key);
        SDL_FreeSurface(pixels);
        CoreUI::GameResources::Put(key, texture);
        return texture;
    }

  private:
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

// Shares ownership of a texture for as long as its node lives, standing for a screen or popup that
// uses a picture.
class PictureHolder : public engine::Component {
  public:
    explicit PictureHolder(std::shared_ptr<engine::Texture> held) : picture(std::move(held)) {}
    std::shared_ptr<engine::Texture> picture;
};

// Weak pointers watch three textures: one held by a screen, one by a popup and one by nobody. A
// trim may free a texture only when no live instance holds it.
TEST(SpawnMemory, ReleaseFreesThePicturesOnlyReleasedInstancesHeld) {
    Pictures pictures;  // outlives the world: its textures go before the renderer
    ASSERT_TRUE(pictures.Ready());
    SpawnWorld w;
    std::weak_ptr<engine::Texture> onScreen, onPopup, unused;
    {
        // These local owners end with the block. After it the holder components are what keeps the
        // two pictures in use, so their expiry depends on the instances alone.
        auto screenPicture = pictures.Make("test/screen");
        auto popupPicture = pictures.Make("test/popup");
        ASSERT_TRUE(screenPicture && popupPicture);
        // The returned shared pointer is dropped at once, so this picture has no user from the
        // start.
        unused = pictures.Make("test/unused");
        onScreen = screenPicture;
        onPopup = popupPicture;
        w.SpawnAndSettle(SpawnKind::Game);
        w.LiveNode(SpawnKind::Game)->AddComponent<PictureHolder>(screenPicture);
        w.SpawnAndSettle(SpawnKind::Settings);
        w.LiveNode(SpawnKind::Settings)->AddComponent<PictureHolder>(popupPicture);
    }

    // Every release trims: the picture nothing holds goes even when the group was empty.
    w.spawner->ReleaseAllAsset();
    EXPECT_TRUE(unused.expired());
    EXPECT_FALSE(onScreen.expired());
    EXPECT_FALSE(onPopup.expired());

    // The released screen is freed at the frame's end; the next trim takes its picture.
    w.spawner->ReleaseAllScreen();
    w.Steps(1);
    // A separate trim is needed because the one inside ReleaseAllScreen ran while the screen's
    // node, and so its picture, still existed.
    w.spawner->ReleaseMemory();
    EXPECT_TRUE(onScreen.expired());
    EXPECT_FALSE(onPopup.expired());
}

// The real scene: its templates, containers and the opponent doll.
TEST(SpawnInTheGame, OpponentIsAnAssetOnTheUiLayerAndLeavesWithTheAssetGroup) {
    hometest::HomeWorld w;
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    CoreUI::UIManager& hub = w.Hub();
    CoreUI::SpawnManager& spawner = *CoreUI::SpawnManager::Instance();
    CoreUI::HomeScreen* home = w.Home();

    hub.SpawnOpponent();
    w.game.StepFrames(1);
    SimpleDoll::CharacterController* doll = hub.opponent.Get();
    ASSERT_NE(doll, nullptr);
    engine::Node& node = doll->GetNode();
    EXPECT_EQ(node.Parent(), spawner.assetTrans.Get());
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 12);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, -4.25f);
    EXPECT_FLOAT_EQ(node.LocalPosition().z, 0);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.7f);
    EXPECT_FLOAT_EQ(node.LocalScale().y, 0.7f);
    EXPECT_FLOAT_EQ(node.LocalScale().z, 0.7f);
    EXPECT_EQ(node.Layer(), engine::LayerFromName("UI"));
    for (size_t i = 0; i < node.ChildCount(); ++i) EXPECT_EQ(node.Child(i)->Layer(), node.Layer());

    // Dressed at random two frames after it was placed.
    const std::string undressed = doll->GetDataAllItem();
    w.game.StepFrames(1);
    EXPECT_EQ(doll->GetDataAllItem(), undressed);
    w.game.StepFrames(1);
    EXPECT_NE(doll->GetDataAllItem(), undressed);

    hub.SpawnOpponent();
    w.game.StepFrames(1);
    // The repeated request must reuse the doll: same pointer and still one child in the asset
    // container.
    EXPECT_EQ(hub.opponent.Get(), doll);
    EXPECT_EQ(spawner.assetTrans->ChildCount(), 1u);

    // The result screen clears the assets; the screens stay.
    spawner.ReleaseAllAsset();
    w.game.StepFrames(1);
    EXPECT_EQ(hub.opponent.Get(), nullptr);
    EXPECT_EQ(spawner.assetTrans->ChildCount(), 0u);
    EXPECT_EQ(w.Home(), home);
    EXPECT_TRUE(w.HomeActive());
}

// All these kinds share one world, so the same home has to survive one failed request after
// another. Each fallback finds home live and shows it again instead of making a new one.
TEST(SpawnInTheGame, KindsWithoutAScreenYetLeaveTheHomeScreenInPlace) {
    hometest::HomeWorld w;
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    CoreUI::HomeScreen* home = w.Home();
    Journal unused;  // no fake screens here
    for (const KindCase& c : Kinds()) {
        // Home and the opponent are skipped, as is a kind whose template exists, since the
        // fallback is not what such a request would exercise.
        if (c.kind == SpawnKind::Home || c.kind == SpawnKind::Opponent ||
            CoreUI::SpawnManager::Instance()->Reference(c.kind).HasTemplate())
            continue;
        SCOPED_TRACE(Name(c.kind));
        LogCapture log;
        c.spawn(w.Hub(), unused);
        w.game.StepFrames(2);
        EXPECT_TRUE(log.Has("spawn: no template for " + Name(c.kind)));
        EXPECT_EQ(w.Home(), home);
        EXPECT_TRUE(w.HomeActive());
        EXPECT_EQ(LiveField(w.Hub(), c.kind), nullptr);
    }
}

}  // namespace
}  // namespace spawntest
