// The battle's judging on the real scene and the fixed clock, spawned from home as the dress-up
// screen's submit spawns it: the countdown, the scores, the sparks and their landing sound, the
// counters and the tug bar, the comments, the dolls' places and the hand-over to the result.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "doll/CharacterController.h"
#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "foundation/GameServices.h"
#include "foundation/SoundManager.h"
#include "screens/battle/BattleCommentsController.h"
#include "screens/battle/BattleInfoUIController.h"
#include "screens/battle/BattlePointUIController.h"
#include "screens/battle/CommentItem.h"
#include "screens/battle/CountdownOpponent.h"
#include "screens/battle/GradingVFXMovement.h"
#include "screens/battle/ReactIcon.h"
#include "screens/battle/ScoringScreen.h"
#include "shell/DoubleVFXController.h"
#include "shell/SingleVFXController.h"
#include "shell/SpawnManager.h"
#include "shell/UIManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/harness/GameHarness.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using CoreUI::ScoringScreen;
using engine::Vec2;

constexpr double kFrame = 1.0 / 60;
// 25 ms: a change is noticed only after the step that made it, and the times themselves rarely
// fall on a whole frame.
constexpr double kSlack = 1.5 * kFrame;

// Boots the game, waits for home and then measures everything from the moment the scoring screen
// shows. Setup failures are reported through `ready`, since a constructor cannot use fatal
// assertions. The log capture is declared before the game, so it is in place before the harness is
// built and is destroyed after it.
struct ScoringWorld {
    testsupport::LogCapture log;
    testsupport::GameHarness game{{.render = false}};
    bool ready = false;
    double shownAt = -1;

    ScoringWorld() {
        if (!game.Boot())
            return;
        DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
        // The saved state has to be written after the boot and before the wait, so that it is
        // already there when home comes up.
        db->SetTutId(2);
        db->SetShowedDailyBosnus(Services().Today());
        // Home being visible is not enough; the first loading must be over as well.
        ready = game.StepUntil([this] { return Shown(Hub().homeScr.Get()) && !Hub().isFirstLoading; }, 12);
        game.StepSeconds(2);
        // Seeded last, so that random draws made during loading cannot shift the scores and
        // comments drawn by the test.
        Extensions::Rng().seed(5150u);
    }
    CoreUI::UIManager& Hub() { return game.Hub(); }
    // Gives null when the hub holds no scoring screen, so it can be polled before and after the
    // screen's life.
    ScoringScreen* Screen() { return dynamic_cast<ScoringScreen*>(Hub().scoringScr.Get()); }
    // Requires the whole chain of parents to be active: an active node under a hidden parent does
    // not count as shown.
    static bool Shown(const engine::Component* c) { return c && c->GetNode().ActiveInHierarchy(); }

    // Spawns the screen as submit does and steps until it shows; the time it showed at.
    bool Spawn(int bonus) {
        Hub().SpawnScoringScreen(bonus);
        if (!game.StepUntil([this] { return Shown(Screen()); }, 1))
            return false;
        // The zero point for Since(), StepTo() and When(). Showing the screen by any other route
        // means setting this by hand.
        shownAt = game.Time();
        return true;
    }
    double Since() const { return game.Time() - shownAt; }
    // Steps on until `seconds` after the screen showed.
    void StepTo(double seconds) {
        while (Since() < seconds - 1e-9) game.StepFrames(1);
    }
    // Steps until `done`; seconds after the screen showed when it held, or -1.
    double When(const std::function<bool()>& done, double maxSeconds) {
        // The -1 for a timeout lies far from the times expected here, so callers can pass the
        // result straight to a near comparison and still fail.
        return game.StepUntil(done, maxSeconds) ? Since() : -1;
    }
    bool ResultAsked() {
        // Either sign will do: the screen itself, or the log line saying it has no template. The
        // check therefore works whether or not the result screen can be built.
        return log.Has("no template for pkCompletedScr") || static_cast<bool>(Hub().pkCompletedScr);
    }
};

// New plays of one sound on the sound pool's players, seen frame by frame.
class SoundOnsets {
  public:
    // Looks once at construction, so a play already under way is taken as seen and is not reported
    // as new.
    explicit SoundOnsets(std::string id) : id_(std::move(id)) { Began(); }
    // Whether a play began since the last look.
    bool Began() {
        engine::Node* pool = CoreSound::SoundManager::Instance()->poolTrans;
        if (!pool)
            return false;
        // The pool can gain players between two looks. Added entries start as not playing, and the
        // earlier ones keep their state.
        playing_.resize(pool->ChildCount(), false);
        bool began = false;
        for (size_t i = 0; i < pool->ChildCount(); ++i) {
            const engine::Node* player = pool->Child(i);
            // A pool player carries the name of its sound, so the sound is playing where an active
            // child has this name.
            const bool now = player->ActiveSelf() && player->Name() == id_;
            // Counts only the change from silent to playing, separately for each player, so
            // overlapping plays on two players both register. A player that stops and restarts
            // between two looks is missed, which is why this is called after every frame.
            began |= now && !playing_[i];
            playing_[i] = now;
        }
        return began;
    }

  private:
    std::string id_;
    // Indexed by child position, so it relies on the players keeping their order in the pool.
    std::vector<bool> playing_;
};

// The component's node must carry a RectTransform; there is no check for null.
Vec2 At(const engine::Component* c) {
    return c->GetNode().GetComponent<ui::RectTransform>()->AnchoredPosition();
}
float Width(const ui::RectTransform* rect) {
    return rect->SizeDelta().x;
}
// Returns a reference to the label's own string, so the text must be copied if it is to be kept
// past a step or past the label's life.
const std::string& TextOf(const engine::Ref<CoreUI::BattlePointUIController>& label) {
    return label->pointTxt->text;
}

TEST(ScoringScreen, PanelsComeInAndTheCountdownReadsThreeTwoOneThenZeroAt3_5) {
    ScoringWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    // Has to be set before the spawn, because the panel already shows the name when the screen
    // appears.
    w.Hub().opponentName = "Talia";
    ASSERT_TRUE(w.Spawn(0));
    ScoringScreen* s = w.Screen();
    CoreUI::BattleInfoUIController& info = *s->battleInfo;
    const float width = w.Hub().UI_Width;
    // Each panel starts one full screen width off its own side, and both slide to 0 by the time
    // the countdown pops up.
    EXPECT_FLOAT_EQ(At(info.leftRect.Get()).x, -width);
    EXPECT_FLOAT_EQ(At(info.rightRect.Get()).x, width);
    EXPECT_EQ(info.playerNameTxt->text, DataCore::DataBaseManager::Instance()->GetDisplayName());
    EXPECT_EQ(info.opponentNameTxt->text, "Talia");
    // The name is filled in already, but its holder stays hidden until the judging.
    EXPECT_FALSE(info.opponentNameTxt->GetNode().Parent()->ActiveSelf());
    EXPECT_EQ(TextOf(info.playerPoint), "0");
    EXPECT_EQ(TextOf(info.opponentPoint), "0");
    // The emblem waits on the top layer at scale 0; the comments below the bottom edge.
    EXPECT_EQ(info.vsBG->GetNode().Parent(), &w.Hub().highestParent->GetNode());
    EXPECT_FLOAT_EQ(info.vsBG->GetNode().LocalScale().x, 0);
    // The panel's height is a share of the screen: a UI height of 1000 would give 178 and a
    // starting y of -228.
    EXPECT_FLOAT_EQ(s->commectsHei, w.Hub().UI_Height * 0.178f);
    EXPECT_FLOAT_EQ(At(s->commentsRect.Get()).y, -50 - s->commectsHei);
    // Half of the bar's full width of 962, so neither side leads.
    EXPECT_FLOAT_EQ(Width(s->playerPointRect.Get()), 481);

    CoreUI::CountdownOpponent* countdown = info.countdown.Get();
    const double popped = w.When([&] { return countdown->GetNode().ActiveInHierarchy(); }, 1);
    EXPECT_NEAR(popped, 0.5, kSlack);
    EXPECT_EQ(countdown->timeTxt->text, "00:03");
    EXPECT_FLOAT_EQ(At(info.leftRect.Get()).x, 0);
    EXPECT_FLOAT_EQ(At(info.rightRect.Get()).x, 0);
    // The countdown is lifted to the top layer while it shows; the check after the judging expects
    // it to have left that layer again.
    EXPECT_EQ(countdown->GetNode().Parent(), &w.Hub().highestParent->GetNode());
    EXPECT_TRUE(CoreSound::SoundManager::Instance()->CheckPlayingSound("Waiting"));

    struct Tick {
        const char* text;
        double at;
    };
    // Each wait continues from where the last one stopped, so the ticks must be listed in order.
    // The times count from the show: the pop at 0.5 s plus one second a tick.
    for (const Tick& t : {Tick{"00:02", 1.5}, Tick{"00:01", 2.5}}) {
        EXPECT_NEAR(w.When([&] { return countdown->timeTxt->text == t.text; }, 1.5), t.at, kSlack) << t.text;
    }
    // The judging falls on the last tick, 3 s after the pop at 0.5 s. The frame that sets it has
    // also written "00:00" and hidden the countdown.
    EXPECT_NEAR(w.When([&] { return s->IsJudged(); }, 1.5), 3.5, kSlack);
    EXPECT_EQ(countdown->timeTxt->text, "00:00");
    EXPECT_FALSE(countdown->GetNode().ActiveSelf());
    EXPECT_NE(countdown->GetNode().Parent(), &w.Hub().highestParent->GetNode());
    EXPECT_FLOAT_EQ(info.vsBG->GetNode().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(info.lightImg->color.a, 1);
    EXPECT_TRUE(info.emergeVfx->GetNode().ActiveSelf());
}

TEST(ScoringScreen, EachLeftSparkLandsWithTheGradingSoundAt6_36PlusOneSecondEach) {
    ScoringWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    ASSERT_TRUE(w.Spawn(0));
    ScoringScreen* s = w.Screen();
    ASSERT_EQ(s->leftGrading.size(), 3u);
    ASSERT_EQ(s->leftGradingParent.size(), s->leftGrading.size());
    ASSERT_EQ(s->rightGradingParent.size(), s->rightGrading.size());

    ASSERT_TRUE(CoreSound::SoundManager::Instance()->poolTrans);
    // Built after the pool is known to exist and well before the first landing, so no onset is
    // lost.
    SoundOnsets grading("Grading");
    std::vector<double> onsets;
    // -1 marks an event not seen yet, so only the first frame of each event is recorded.
    std::vector<double> flying(s->leftGrading.size(), -1), hidden(s->leftGrading.size(), -1);
    // Runs to 9.5 s because the last spark is hidden at about 8.61 s.
    while (w.Since() < 9.5) {
        w.game.StepFrames(1);
        if (grading.Began())
            onsets.push_back(w.Since());
        for (size_t i = 0; i < s->leftGrading.size(); ++i) {
            const CoreUI::GradingVFXMovement* spark = s->leftGrading[i].Get();
            if (flying[i] < 0 && spark->IsFlying())
                flying[i] = w.Since();
            // A spark is also inactive before it takes off, so hiding counts only once flight has
            // been seen.
            if (flying[i] >= 0 && hidden[i] < 0 && !spark->GetNode().ActiveSelf())
                hidden[i] = w.Since();
        }
        // True only in the frame that recorded an onset; one step later the difference is already
        // a whole frame. The six frames stepped inside are not polled. That loses nothing, because
        // the next spark takes off about 0.15 s (nine frames) after a landing and the landed one
        // is hidden after 0.25 s (fifteen frames). A longer wait here could miss the take-off.
        if (!onsets.empty() && w.Since() - onsets.back() < kFrame / 2) {
            // The landing pulses both labels and replays both bursts.
            w.game.StepFrames(6);
            EXPECT_GT(s->battleInfo->playerPoint->pointTxt->GetNode().LocalScale().x, 1.05f);
            EXPECT_GT(s->battleInfo->opponentPoint->pointTxt->GetNode().LocalScale().x, 1.05f);
            EXPECT_TRUE(s->leftGradingVFX->GetNode().ActiveSelf());
            EXPECT_TRUE(s->rightGradingVFX->GetNode().ActiveSelf());
        }
    }
    ASSERT_EQ(onsets.size(), 3u);
    for (size_t i = 0; i < onsets.size(); ++i) {
        // One spark's course is take-off at 5.51, landing at 6.36 and hiding at 6.61, and the next
        // spark repeats it one second later.
        EXPECT_NEAR(onsets[i], 6.36 + static_cast<double>(i), 2 * kFrame) << "landing " << i;
        EXPECT_NEAR(flying[i], 5.51 + static_cast<double>(i), 2 * kFrame) << "spark " << i;
        EXPECT_NEAR(hidden[i], 6.61 + static_cast<double>(i), 2 * kFrame) << "spark " << i;
    }
    // Every spark ends where the score labels are, on the arm's far side.
    const CoreUI::GradingVFXMovement* last = s->leftGrading.back().Get();
    EXPECT_FALSE(last->GetNode().ActiveSelf());
    for (const auto* side : {&s->leftGrading, &s->rightGrading})
        for (const auto& spark : *side) EXPECT_FALSE(spark->GetNode().ActiveSelf());
}

TEST(ScoringScreen, TheCountersCountFrom6_5ToTheScoresAndTheTugBarWaitsForBoth) {
    ScoringWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    ASSERT_TRUE(w.Spawn(20));
    ScoringScreen* s = w.Screen();
    CoreUI::BattleInfoUIController& info = *s->battleInfo;
    // The scores exist only after the judging at 3.5 s, so they are read just behind it.
    w.StepTo(3.6);
    ASSERT_TRUE(s->IsJudged());
    const CoreUI::BattleScores scores = s->Scores();
    // The bonus of 20 is part of the range: 71 less 20 is 51, the same base as the 61 expected
    // with a bonus of 10 in a later test.
    EXPECT_GE(scores.player, 71);
    EXPECT_LE(scores.player, 90);
    ASSERT_NE(scores.player, scores.opponent);

    // Three frames before the counting begins at 6.5 s, so both the label and the flag must still
    // be at rest.
    w.StepTo(6.45);
    EXPECT_EQ(TextOf(info.playerPoint), "0");
    EXPECT_FALSE(info.playerPoint->isChanging);

    double playerFirst = -1, opponentFirst = -1, playerDone = -1, opponentDone = -1;
    int lastPlayer = 0, lastOpponent = 0;
    // Ends well after 9.75 s, when the counting time of 3.25 s is over, so the final values are
    // seen too.
    while (w.Since() < 10.2) {
        w.game.StepFrames(1);
        const double t = w.Since();
        // The tally only grows, and the label shows it while counting.
        ASSERT_GE(s->playerPoint, lastPlayer);
        ASSERT_GE(s->opponentPoint, lastOpponent);
        lastPlayer = s->playerPoint;
        lastOpponent = s->opponentPoint;
        if (playerFirst < 0 && s->playerPoint > 0)
            playerFirst = t;
        if (opponentFirst < 0 && s->opponentPoint > 0)
            opponentFirst = t;
        if (info.playerPoint->isChanging) {
            EXPECT_EQ(TextOf(info.playerPoint), std::to_string(s->playerPoint)) << t;
        }
        if (playerDone < 0 && TextOf(info.playerPoint) == std::to_string(scores.player))
            playerDone = t;
        if (opponentDone < 0 && TextOf(info.opponentPoint) == std::to_string(scores.opponent))
            opponentDone = t;
        // The width is the player's share of 962: a tally of 40 against 60 gives 384.8. While
        // either side is still at 0 the bar stays at its middle, 481, instead of jumping to one
        // end.
        const float expected =
            s->playerPoint >= 1 && s->opponentPoint >= 1
                ? static_cast<float>(s->playerPoint) / (s->playerPoint + s->opponentPoint) * 962
                : 481;
        ASSERT_NEAR(Width(s->playerPointRect.Get()), expected, 1e-3) << t;
    }
    // One point a step: the first after 3.25 s over the score, the score itself one step early.
    const auto first = [](int k) { return 6.5 + 3.25 / k; };
    const auto done = [](int k) { return 6.5 + 3.25 * (k - 1) / k; };
    EXPECT_NEAR(playerFirst, first(scores.player), kSlack);
    EXPECT_NEAR(opponentFirst, first(scores.opponent), kSlack);
    EXPECT_NEAR(playerDone, done(scores.player), kSlack);
    EXPECT_NEAR(opponentDone, done(scores.opponent), kSlack);
    EXPECT_LT(playerDone, 9.75 + kSlack);
    // The tally stops one short of the final scores; the bar shows that share.
    EXPECT_EQ(s->playerPoint, scores.player - 1);
    EXPECT_EQ(s->opponentPoint, scores.opponent - 1);
    EXPECT_FALSE(info.playerPoint->isChanging);
    // The landings pulse this label, so its scale must be back at 1 once everything has settled.
    EXPECT_FLOAT_EQ(info.playerPoint->pointTxt->GetNode().LocalScale().x, 1);
}

TEST(ScoringScreen, TheCommentsFillScrollAndTheEmojiFloat) {
    ScoringWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    ASSERT_TRUE(w.Spawn(0));
    ScoringScreen* s = w.Screen();
    CoreUI::BattleCommentsController& comments = *s->comments;
    EXPECT_FALSE(s->emojiVfx->GetNode().ActiveSelf());
    w.StepTo(3.5);
    ASSERT_TRUE(s->IsJudged());
    EXPECT_TRUE(s->emojiVfx->GetNode().ActiveSelf());
    // Every text shown must come from the controller's fixed list, whatever the shuffle picked.
    const std::set<std::string> texts(CoreUI::BattleCommentsController::comments.begin(),
                                      CoreUI::BattleCommentsController::comments.end());
    ASSERT_GE(comments.items.size(), 5u);
    // Distinct icons within one comment are possible only if the list holds at least as many
    // sprites as a comment has icons.
    ASSERT_GE(comments.lstSp.size(), comments.items[0]->icons.size());
    std::set<std::string> used;
    for (const auto& item : comments.items) {
        EXPECT_TRUE(texts.count(item->commentTxt->text)) << item->commentTxt->text;
        used.insert(item->commentTxt->text);
        const int reacts = std::stoi(item->reactTxt->text);
        EXPECT_GE(reacts, 200);
        EXPECT_LE(reacts, 600);
        // The icons show different sprites of the shuffled list.
        std::set<const engine::Texture*> icons;
        // Sprites are told apart by their texture, so two sprites cut from one shared texture
        // would count as the same icon here.
        for (const auto& icon : item->icons) icons.insert(icon->img->sprite.texture.get());
        EXPECT_EQ(icons.size(), item->icons.size());
        // A null entry would mean an icon that was never given a sprite.
        EXPECT_FALSE(icons.count(nullptr));
    }
    // Texts may repeat between items, so this asks only that they are not all the same.
    EXPECT_GE(used.size(), 2u);
    // The panel rises in 0.5 s; the column climbs 5760 units in 30 s, evenly.
    w.StepTo(4.0);
    // The rise begins with the judging at 3.5 s, so at 4.0 s it has just ended.
    EXPECT_NEAR(At(s->commentsRect.Get()).y, 0, 1e-3);
    w.StepTo(8.5);
    // Five seconds after the judging the column has climbed 5760 * 5 / 30 = 960 units, from -460
    // to 500.
    EXPECT_NEAR(At(comments.layout.Get()).y, -460 + 5760 * 5.0 / 30, 1);
    EXPECT_TRUE(s->emojiVfx->GetNode().ActiveSelf());
}

TEST(ScoringScreen, BothDollsTakeTheirPlacesAndPoseAndTheResultOpensAt12_5) {
    struct Case {
        const char* name;
        bool opponent;
    };
    // Each case builds its own world, because the first one ends with its scoring screen released.
    for (const Case& c : {Case{"with the opponent", true}, Case{"without an opponent", false}}) {
        ScoringWorld w;
        ASSERT_TRUE(w.ready) << w.game.Error();
        CoreUI::UIManager& hub = w.Hub();
        if (c.opponent) {
            // The opponent has to exist before the scoring screen is spawned, and it does not
            // appear at once, hence the wait.
            hub.SpawnOpponent();
            ASSERT_TRUE(w.game.StepUntil([&] { return static_cast<bool>(hub.opponent); }, 1)) << c.name;
        }
        ASSERT_TRUE(w.Spawn(0)) << c.name;
        ScoringScreen* s = w.Screen();
        w.StepTo(1);
        const float mul = hub.GetMulPosInBattle();
        const engine::Vec3 player = hub.player->GetNode().LocalPosition();
        // The dolls stand mirrored about the centre, at -2.1 and 2.1 times the factor that the hub
        // supplies.
        EXPECT_NEAR(player.x, -2.1f * mul, 1e-3) << c.name;
        EXPECT_NEAR(player.y, -2.25f, 1e-3) << c.name;
        EXPECT_NEAR(hub.player->GetNode().LocalScale().x, 0.7f, 1e-3) << c.name;

        w.StepTo(3.8);
        ASSERT_TRUE(s->IsJudged()) << c.name;
        EXPECT_TRUE(w.log.Has("player:")) << c.name;
        // The opponent's line must be in the log exactly when there is an opponent, so the second
        // case also proves its absence.
        EXPECT_EQ(w.log.Has("opponent:"), c.opponent) << c.name;
        EXPECT_EQ(s->battleInfo->opponentNameTxt->GetNode().Parent()->ActiveSelf(), c.opponent) << c.name;
        if (c.opponent) {
            const engine::Node& rival = hub.opponent->GetNode();
            EXPECT_NEAR(rival.LocalPosition().x, 2.1f * mul, 1e-3);
            EXPECT_NEAR(rival.LocalPosition().y, -4.25f, 1e-3);
            EXPECT_NEAR(rival.LocalPosition().z, -5, 1e-3);
            EXPECT_NEAR(rival.LocalScale().x, 0.7f, 1e-3);
        }

        // A copy, so the scores stay usable whatever happens to the screen.
        const CoreUI::BattleScores scores = s->Scores();
        // The labels are read just before the hand-over at 12.5 s, because the screen they belong
        // to is released then.
        w.StepTo(12.4);
        EXPECT_EQ(TextOf(s->battleInfo->playerPoint), std::to_string(scores.player)) << c.name;
        // Does not keep the screen alive: it turns false once the screen is gone, whereas the
        // plain pointer `s` would dangle and must not be used after the hand-over.
        const engine::Ref<ScoringScreen> judge(s);
        const double result = w.When([&] { return w.ResultAsked(); }, 1.5);
        EXPECT_NEAR(result, 12.5, kSlack) << c.name;
        // The result releases the scoring screen; the emblem went back under it first, so it left with it.
        w.game.StepFrames(1);
        EXPECT_FALSE(judge) << c.name;
        // Searches the whole scene, so an emblem left behind on the top layer would be found.
        EXPECT_EQ(w.game.Scene().FindNode("ScoringVersus"), nullptr) << c.name;
    }
}

TEST(ScoringScreen, ASecondShowStartsAfreshAndTheFirstJudgingDoesNothingMore) {
    ScoringWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    ASSERT_TRUE(w.Spawn(0));
    ScoringScreen* s = w.Screen();
    CoreUI::BattleInfoUIController& info = *s->battleInfo;
    // The second spark flies from about 6.51 s to 7.36 s and the counters run from 6.5 s, so the
    // restart interrupts both.
    w.StepTo(7.2);  // a spark in flight, the counters counting
    ASSERT_TRUE(info.playerPoint->isChanging);
    ASSERT_GT(s->playerPoint, 0);

    w.Hub().SpawnScoringScreen(10);
    // Because the instance is reused, everything the first run changed has to be reset by the new
    // show, and the checks below go through it piece by piece.
    EXPECT_EQ(w.Screen(), s);  // the live instance, shown again at once
    // The hub was called directly instead of through Spawn(), so the zero point is moved by hand.
    w.shownAt = w.game.Time();
    EXPECT_EQ(s->bonusPlayerPoint, 10);
    EXPECT_FALSE(s->IsJudged());
    EXPECT_EQ(s->playerPoint, 0);
    EXPECT_EQ(s->opponentPoint, 0);
    EXPECT_EQ(TextOf(info.playerPoint), "0");
    EXPECT_FALSE(info.playerPoint->isChanging);
    EXPECT_FLOAT_EQ(Width(s->playerPointRect.Get()), 481);
    EXPECT_FLOAT_EQ(At(info.leftRect.Get()).x, -w.Hub().UI_Width);
    EXPECT_FLOAT_EQ(At(s->commentsRect.Get()).y, -50 - s->commectsHei);
    EXPECT_FLOAT_EQ(info.vsBG->GetNode().LocalScale().x, 0);
    EXPECT_FALSE(info.countdown->GetNode().ActiveSelf());
    EXPECT_FALSE(s->emojiVfx->GetNode().ActiveSelf());
    for (const auto* side : {&s->leftGrading, &s->rightGrading})
        for (const auto& spark : *side) EXPECT_FALSE(spark->GetNode().ActiveSelf());

    // The first run's landing (8.36 s), result (12.5 s) and counting would fall in here.
    SoundOnsets grading("Grading");
    // Stops at 6.0 s, before the second run's own first landing at 6.36 s. On the first run's
    // clock this spans 7.2 s to 13.2 s, which takes in both its next landing and its result.
    while (w.Since() < 6.0) {
        w.game.StepFrames(1);
        ASSERT_FALSE(grading.Began()) << w.Since();
        ASSERT_FALSE(w.ResultAsked()) << w.Since();
        // Until the new judging nothing may touch the label, so a changed text would come from the
        // first run's counting.
        if (w.Since() < 3.5) {
            ASSERT_EQ(TextOf(info.playerPoint), "0") << w.Since();
        }
    }
    EXPECT_TRUE(s->IsJudged());
    EXPECT_GE(s->Scores().player, 61);
    // Only 6.5 s remain from here, and the result must come 12.5 s after the second show, not
    // after the first.
    EXPECT_NEAR(w.When([&] { return w.ResultAsked(); }, 7.5), 12.5, kSlack);
}

TEST(ScoringScreen, ReleasedMidCountdownItTakesTheEmblemAndTheCountdownOffTheTopLayer) {
    ScoringWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    ASSERT_TRUE(w.Spawn(0));
    // Between the pop at 0.5 s and the judging at 3.5 s, when both the emblem and the countdown
    // are on the top layer.
    w.StepTo(1.2);
    engine::Node& highest = w.Hub().highestParent->GetNode();
    // Finding both nodes first gives the later checks meaning: their absence then has to come from
    // the release.
    ASSERT_TRUE(highest.FindChild("ScoringVersus"));
    ASSERT_TRUE(highest.FindChild("ScoringCountdown"));
    // As a releasing spawn does.
    CoreUI::SpawnManager::Instance()->ReleaseAllScreen();
    ASSERT_TRUE(w.game.StepUntil([&] { return !w.Hub().scoringScr; }, 1));
    // Two further frames let the removal of the nodes finish after the hub's reference has
    // cleared.
    w.game.StepFrames(2);
    EXPECT_FALSE(highest.FindChild("ScoringVersus"));
    EXPECT_FALSE(highest.FindChild("ScoringCountdown"));
}

}  // namespace
