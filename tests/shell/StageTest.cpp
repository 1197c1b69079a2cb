// The stage: where each screen puts the doll, showing and hiding her, the chosen background with
// its light and backdrop, and the avatar cache.
#include <gtest/gtest.h>

#include "engine/Layers.h"
#include "shell/ScreenContracts.h"
#include "shell/StageContracts.h"
#include "tests/shell/StageFixture.h"

namespace stagetest {
namespace {

using CoreUI::UIManager;
using engine::Vec3;

class StagePlacementTest : public StageFixture {};

// One row for each screen. The call is a plain function pointer, so the lambdas in the table
// cannot capture anything and are handed the hub instead.
struct PlacementCase {
    const char* name;
    void (*place)(UIManager&);
    const char* layer;
    bool spotLight;
    float scale;
    Vec3 position;
};

// Half a second is 30 frames. Each case looks after 15, when the doll must be on her way, and
// again after 16 more; the 31st leaves room for rounding in the summed frame times.
TEST_F(StagePlacementTest, EachScreenTweensTheDollToItsPlaceInHalfASecond) {
    // 1.3125 is the battle multiplier for the fixture's 1080 by 1920 canvas, so she stands at
    // about -2.756.
    const float scoringX = -2.1f * 1.3125f;
    const PlacementCase cases[] = {
        {"first loading",
         [](UIManager& h) { h.SetPlayerPosInFirstLoading(); },
         "Character",
         false,
         1.1f,
         {0, -5.45f, 0}},
        {"home", [](UIManager& h) { h.SetPlayerPosInHome(); }, "Character", true, 1.1f, {0, -5.45f, 0}},
        {"background selection",
         [](UIManager& h) { h.SetPlayerPosInBGSelection(); },
         "Character",
         false,
         1,
         {0, -3.85f, 0}},
        {"dress-up review",
         [](UIManager& h) { h.SetPlayerPosInGameDown(); },
         "Character",
         false,
         1.3f,
         {0, -6.25f, 0}},
        {"scoring",
         [](UIManager& h) { h.SetPlayerPosInScoring(); },
         "UI",
         false,
         0.7f,
         {scoringX, -2.25f, 0}},
        {"battle result",
         [](UIManager& h) { h.SetPlayerPosInComplete(); },
         "Character",
         false,
         1,
         {0, -6.5f, 0}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The start differs from each target: y is 1 while the targets are all negative, and the
        // scale 3 is above the largest target of 1.3, so halfway the scale must still be too big.
        doll->GetNode().SetLocalPosition({1, 1, 0});
        doll->GetNode().SetLocalScale({3, 3, 3});
        // Starts the spotlight in the opposite state, so a placement that forgot to switch it
        // would be caught.
        spot->GetNode().SetActive(!c.spotLight);
        c.place(*hub);
        EXPECT_EQ(doll->GetNode().Layer(), engine::LayerFromName(c.layer));
        EXPECT_EQ(spot->GetNode().ActiveSelf(), c.spotLight);
        EXPECT_TRUE(doll->GetNode().ActiveSelf());
        // Halfway it has left its start (the tween starts from wherever she was) but not arrived.
        Steps(15);
        EXPECT_NE(DollAt().y, 1);
        EXPECT_NE(DollAt().y, c.position.y);
        EXPECT_GT(DollScale(), c.scale);
        Steps(16);
        EXPECT_NEAR(DollAt().x, c.position.x, 1e-4);
        EXPECT_NEAR(DollAt().y, c.position.y, 1e-4);
        EXPECT_NEAR(DollScale(), c.scale, 1e-4);
    }
}

TEST_F(StagePlacementTest, BattleOffsetFollowsTheCanvasShape) {
    struct {
        float w, h, mul;
    } const cases[] = {{1080, 1920, 1.3125f}, {1080, 2400, 1.05f}, {1200, 1920, 1.4583333f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        hub->UI_Width = c.w;
        hub->UI_Height = c.h;
        EXPECT_FLOAT_EQ(hub->GetMulPosInBattle(), c.mul);
        hub->SetPlayerPosInScoring();
        Steps(31);
        EXPECT_NEAR(DollAt().x, -2.1f * c.mul, 1e-4);
    }
    hub->UI_Width = 1080;
    hub->UI_Height = 1920;
    // -2.1 * 1.3125 is -2.75625, which lies within the allowed 0.001 of -2.756.
    EXPECT_NEAR(-2.1f * hub->GetMulPosInBattle(), -2.756f, 1e-3);
}

// Hiding moves the doll to x = 16. The next placement first puts her at (0, -5.45) within the call
// itself and tweens from there, so she does not slide in from the side.
TEST_F(StagePlacementTest, AHiddenDollJumpsOnStageBeforeTheNextMove) {
    spot->GetNode().SetActive(true);
    hub->HidePlayer();
    EXPECT_EQ(DollAt(), (Vec3{16, 0, 0}));
    EXPECT_TRUE(doll->GetNode().ActiveSelf());  // parked, never deactivated
    EXPECT_FALSE(spot->GetNode().ActiveSelf());

    hub->SetPlayerPosInBGSelection();
    EXPECT_EQ(DollAt(), (Vec3{0, -5.45f, 0}));  // the jump, before any tween step
    Steps(31);
    EXPECT_NEAR(DollAt().y, -3.85f, 1e-4);

    // On stage already: no jump, the move starts where she stands.
    hub->ShowPlayer(false);
    // A jump would have put her back at y = -5.45, so the unchanged -3.85 shows that none took
    // place.
    EXPECT_NEAR(DollAt().y, -3.85f, 1e-4);
}

// Ten frames into the move towards y = -6.5 and scale 1, the home placement takes over from
// wherever she is; the final position and scale must both be those of home.
TEST_F(StagePlacementTest, ANewPlacementReplacesTheRunningMove) {
    hub->SetPlayerPosInComplete();
    Steps(10);
    hub->SetPlayerPosInHome();
    Steps(31);
    EXPECT_NEAR(DollAt().y, -5.45f, 1e-4);
    EXPECT_NEAR(DollScale(), 1.1f, 1e-4);
}

class StageDressUpScreen : public CoreUI::GameScreenBase, public CoreUI::StageZoomScreen {
  public:
    bool wish = false;
    void Show() override {}
    bool IsScaleUpCharacter() const override { return wish; }
};

// A move starts only if the wish differs from isScaleUp, which then takes the value of the wish.
// If they agree, the call still stops the move in progress and starts no other.
TEST_F(StagePlacementTest, DressingZoomsOnlyWhenTheWishChanges) {
    // No dress-up screen: only shown.
    doll->GetNode().SetLocalPosition({16, 0, 0});
    // With gameScr unset there is no wish to read, so the parked doll is brought to (0, -5.45) and
    // stays there through the following frames.
    hub->SetPlayerPosInGameUp();
    Steps(31);
    EXPECT_EQ(DollAt(), (Vec3{0, -5.45f, 0}));

    auto* screen = scene.CreateNode("GameScreen")->AddComponent<StageDressUpScreen>();
    hub->gameScr = screen;
    screen->wish = true;
    screen->isScaleUp = false;  // as the screen opens: the opposite of its wish
    hub->SetPlayerPosInGameUp();
    EXPECT_TRUE(screen->isScaleUp);
    Steps(31);
    EXPECT_NEAR(DollAt().y, -14.5f, 1e-4);
    EXPECT_NEAR(DollScale(), 2, 1e-4);

    // Another head tab while moving to the body: the stopped move leaves her where she was.
    screen->wish = false;
    // The flag is true from the zoom above and the wish is now false, so this call starts the move
    // back.
    hub->SetPlayerPosInGameUp();
    EXPECT_FALSE(screen->isScaleUp);
    Steps(10);
    // Wish and flag now agree, so this call only stops the move, ten frames in.
    hub->SetPlayerPosInGameUp();
    const Vec3 stopped = DollAt();
    Steps(31);
    EXPECT_EQ(DollAt(), stopped);
    // Between the zoomed place and the end of the move back, which proves that she was caught on
    // the way and not at either end.
    EXPECT_GT(DollAt().y, -14.5f);
    EXPECT_LT(DollAt().y, -3.9f);
}

class StageBackgroundTest : public StageFixture {};

// Tells whether the light is on stage: (0, 0) is its place with the home picture, and (3000, 0) is
// where it is moved aside for a chosen background.
engine::Vec2 LightAt(SimpleDoll::UISkeletonController* light) {
    return light->GetNode().GetComponent<ui::RectTransform>()->AnchoredPosition();
}

TEST_F(StageBackgroundTest, ChoosingNoBackgroundShowsHomeWithTheBackdrop) {
    // The image is switched off and the light moved aside first, so the call has to restore both
    // itself.
    gameBG->GetNode().SetActive(false);
    light->GetNode().GetComponent<ui::RectTransform>()->SetAnchoredPosition({3000, 0});
    hub->SetChoosedBG(0);
    EXPECT_EQ(Source(hub->GetBG()), "Background/10.jpg");
    EXPECT_TRUE(gameBG->GetNode().ActiveSelf());
    EXPECT_TRUE(dark->GetNode().ActiveSelf());
    EXPECT_EQ(LightAt(light), (engine::Vec2{0, 0}));
}

// The dark and the light change within the call, but the picture follows only when its load is
// done. Until then the old one stays up, so there is no empty background in between.
TEST_F(StageBackgroundTest, AChosenBackgroundIsLoadedOnceAndThenShownAtOnce) {
    hub->SetChoosedBG(0);
    hub->SetChoosedBG(3);
    EXPECT_FALSE(dark->GetNode().ActiveSelf());
    EXPECT_EQ(LightAt(light), (engine::Vec2{3000, 0}));
    EXPECT_EQ(Source(hub->GetBG()), "Background/10.jpg");  // the previous picture until loaded
    ASSERT_TRUE(StepUntil([&] { return hub->dicBackground.contains(3); }));
    EXPECT_EQ(Source(hub->GetBG()), "Background/3.jpg");
    EXPECT_EQ(Source(hub->dicBackground[3]), "Background/3.jpg");

    // Puts another picture up first; otherwise the last check would pass even if choosing 3 again
    // did nothing.
    hub->SetPKCompletedBG();
    EXPECT_EQ(Source(hub->GetBG()), "Background/9.jpg");
    hub->SetChoosedBG(3);
    EXPECT_EQ(Source(hub->GetBG()), "Background/3.jpg");  // from the cache, no wait
}

// A failed load must leave no trace: the home picture stays up and no entry for 4 is stored, so an
// empty sprite cannot later be taken for a cached one.
TEST_F(StageBackgroundTest, AMissingBackgroundKeepsThePictureAndTheCache) {
    fs::remove(files().assetDir / "Background" / "4.jpg");
    hub->SetHomeBG();
    hub->SetChoosedBG(4);
    Steps(60);
    EXPECT_EQ(Source(hub->GetBG()), "Background/10.jpg");
    EXPECT_FALSE(hub->dicBackground.contains(4));
}

class StageAvatarTest : public StageFixture {};

// A cached avatar is set, activated and reported within the call. One that is not cached is
// reported in a later frame, is stored for next time and leaves the image's active state alone.
TEST_F(StageAvatarTest, PreloadedAvatarsAnswerAtOnceOthersLoadAndJoinTheCache) {
    // Fills 1 to 8 without a frame passing; 9 has a file but is left out, so it serves as the
    // uncached case below.
    hub->PreloadAvatar();
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(Source(hub->dicAvatars[k]), "Avatars/" + std::to_string(k) + ".png");

    ui::Image* img =
        ui::CreateUiElement<ui::Image>(scene, "Avatar", gameBG->GetNode().GetComponent<ui::RectTransform>());
    img->GetNode().SetActive(false);
    int calls = 0;
    hub->LoadCharacterAvatarVer2(img, 5, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(img->GetNode().ActiveSelf());
    EXPECT_EQ(Source(img->sprite), "Avatars/5.png");

    img->GetNode().SetActive(false);
    hub->LoadCharacterAvatarVer2(img, 9, [&] { ++calls; });
    // Still one: the callback for 9 has not run, as its load needs at least one more frame.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(hub->dicAvatars.contains(9));
    // The image is inactive, yet the load runs on the hub and fills it.
    ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
    EXPECT_EQ(Source(img->sprite), "Avatars/9.png");
    EXPECT_EQ(Source(hub->dicAvatars[9]), "Avatars/9.png");
    EXPECT_FALSE(img->GetNode().ActiveSelf());  // this path does not activate

    // The same request now finds 9 in the cache, so the callback comes at once and the image is
    // activated.
    hub->LoadCharacterAvatarVer2(img, 9, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(img->GetNode().ActiveSelf());
}

// The two ways of loading treat a missing file differently: the preload stores an entry without a
// picture for 8, while a single request for 42 stores nothing and does not call back.
TEST_F(StageAvatarTest, MissingAvatarsAndMissingImagesDoNothing) {
    fs::remove(files().resourceDir / "Avatars" / "8.png");
    hub->PreloadAvatar();
    // Asked before indexing, because indexing would create an empty entry and make the next check
    // pass by itself.
    ASSERT_TRUE(hub->dicAvatars.contains(8));  // stored, without a picture
    EXPECT_FALSE(hub->dicAvatars[8].texture);

    ui::Image* img =
        ui::CreateUiElement<ui::Image>(scene, "Avatar", gameBG->GetNode().GetComponent<ui::RectTransform>());
    int calls = 0;
    hub->LoadCharacterAvatarVer2(img, 42, [&] { ++calls; });
    // Avatar 9 has a file, so it is the null image alone that stops this request, and 9 must not
    // reach the cache either.
    hub->LoadCharacterAvatarVer2(nullptr, 9, [&] { ++calls; });
    Steps(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(img->sprite.texture);
    EXPECT_FALSE(hub->dicAvatars.contains(42));
    EXPECT_FALSE(hub->dicAvatars.contains(9));
}

// The file exists, so the load itself could succeed; what must hold the callback back is that the
// image is gone.
TEST_F(StageAvatarTest, ALoadWhoseTargetIsGoneSkipsItsCallback) {
    ui::Image* img =
        ui::CreateUiElement<ui::Image>(scene, "Avatar", gameBG->GetNode().GetComponent<ui::RectTransform>());
    int calls = 0;
    hub->LoadImageResources(img, "Avatars/9", [&] { ++calls; });
    // Destroyed before any frame has run, so the load is still pending when its target goes away.
    scene.Destroy(&img->GetNode());
    StepUntil([] { return false; }, 100);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace stagetest
