/*
 * Drives the screen that leads to the other modes. Show refreshes the displayed values and passes
 * Reveal to RevealBehindCover; Reveal then prepares the hub's background, starts the entrance
 * slides, activates the node and sees to the music. When the two big buttons arrive, the stored
 * tutorial id decides whether one of them gets a hint, and clicking that button moves the id on.
 * Handlers that change screen go through LeaveTo, which deactivates this node from the
 * transition's second callback, while those that spawn popups leave it active.
 */
#include "screens/home/HomeScreen.h"
#include "screens/common/RevealBehindCover.h"
#include "screens/common/ScreenWiring.h"

#include <array>
#include <random>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "foundation/SoundManager.h"
#include "screens/dressup/PoseTab.h"
#include "screens/dressup/UIGuideController.h"
#include "sdk/EventCatalogue.h"
#include "shell/MoneyUIController.h"
#include "shell/SpawnManager.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiTweens.h"

namespace CoreUI {

namespace {

using DataCore::DataBaseManager;

}  // namespace

void HomeScreen::Awake() {
    if (wired_)
        return;
    wired_ = true;
    WireButton(settingBtn, this, &HomeScreen::OnClickSettingButton);
    WireButton(leaderboardBtn, this, &HomeScreen::OnClickLeaderboardBtn);
    WireButton(characterBtn, this, &HomeScreen::OnClickCharacterBtn);
    WireButton(battleBtn, this, &HomeScreen::OnClickBattleBtn);
    WireButton(avatarBtn, this, &HomeScreen::OnClickAvatarBtn);
    WireButton(dailyBtn, this, &HomeScreen::OnClickDailyBonusBtn);
    WireButton(changeAvatarBtn, this, &HomeScreen::OnClickChangeAvatarBtn);
    WireButton(poseBtn, this, &HomeScreen::OnClickPoseBtn);
    WireButton(characterAreaBtn, this, &HomeScreen::OnClickCharacterAreaBtn);
    WireButton(bgBtn, this, &HomeScreen::OnClickBgBtn);
}

void HomeScreen::Show() {
    // Both hint methods return early while the guide's node is active, so a guide left from an
    // earlier visit would block the next hint. Hiding it also puts the lifted button back under
    // its old parent before the slides move it.
    if (guide)
        guide->Hide();
    if (heartTxt)
        heartTxt->text = std::to_string(DataBaseManager::Instance()->GetUserHeart());
    UpdateAvatar();
    ShowMoney();
    if (poseTab) {
        // Each visit begins with the list closed and pose 1 current, whatever was chosen before.
        poseTab->GetNode().SetActive(false);
        poseTab->currentPoseId = 1;
    }
    RevealBehindCover(this, &HomeScreen::Reveal);
}

void HomeScreen::Reveal() {
    if (UIManager* hub = UIManager::Instance()) {
        hub->SetHomeBG();
        hub->ShowCharacterDark();
        hub->SetPlayerPosInHome();
    }
    TransitionEffectUI();
    GetNode().SetActive(true);
    CoreSound::SoundManager* sound = CoreSound::SoundManager::Instance();
    sound->StopSound("BattleBGM");
    // Music that is already playing is left to run on instead of being started again.
    if (!sound->CheckPlayingSound("BGM"))
        sound->PlayBGM();
    DataBaseManager::Instance()->CheckAndShowFirstDailyBonus();
}

void HomeScreen::TransitionEffectUI() {
    struct Slide {
        ui::RectTransform* rect;
        engine::Vec2 from, to;
    };
    ui::RectTransform* battle = RectOf(battleBtn.Get());
    ui::RectTransform* avatar = RectOf(avatarBtn.Get());
    // Each entry holds a start and an end as anchored positions. The ends repeat the positions set
    // in BuildHomeScreen, so a layout change has to be made in both places; the battle button, for
    // example, ends at {-268, 200} in both. Missing elements give a null rect, which the loops
    // below skip.
    const std::array<Slide, 10> slides = {{
        {avatarRect.Get(), {-116, 116}, {122, -265}},
        {heartRect.Get(), {-53, 65}, {-53, -225}},
        {RectOf(moneyUI.Get()), {263, 65}, {263, -225}},
        {RectOf(settingBtn.Get()), {61, 88}, {-68, -225}},
        {RectOf(leaderboardBtn.Get()), {-153, 435}, {107, 435}},
        {RectOf(dailyBtn.Get()), {-153, 630}, {107, 630}},
        {RectOf(characterBtn.Get()), {153, 435}, {-107, 435}},
        {RectOf(poseBtn.Get()), {153, 630}, {-107, 630}},
        {battle, {-787, -117}, {-268, 200}},
        {avatar, {787, -117}, {268, 200}},
    }};
    // A pulse of an earlier visit must not scale the buttons while they slide in.
    StopRoutine(pulse_);
    for (const Slide& s : slides)
        if (s.rect)
            engine::Tween::KillTweensOf(&s.rect->GetNode());
    // A pulse stopped halfway can leave a button at a scale between 1 and 1.2, so both go back to
    // 1 before sliding in.
    for (ui::RectTransform* r : {battle, avatar})
        if (r)
            r->GetNode().SetLocalScale({1, 1, 1});
    for (const Slide& s : slides) {
        if (!s.rect)
            continue;
        s.rect->SetAnchoredPosition(s.from);
        engine::TweenHandle move = ui::UiTween::AnchorMove(s.rect, s.to, kEntranceTime);
        // The hint waits for its button to arrive, since guiding moves the button under the
        // guide's node. Id 1 gives the hint to the battle button and id 0 to the avatar button;
        // with other values neither gets one.
        if (s.rect == battle && battle) {
            move.OnComplete([this] {
                if (DataBaseManager::Instance()->GetTutId() == 1)
                    StartGuidingPKBtn();
            });
        } else if (s.rect == avatar && avatar) {
            move.OnComplete([this] {
                if (DataBaseManager::Instance()->GetTutId() == 0)
                    StartGuidingAvatarBtn();
            });
        }
    }
    StartPulse();
}

void HomeScreen::StartPulse() {
    // The delay can outlast the screen, hence the Ref and the activity check. Stopping the old
    // routine first keeps two quick visits from leaving two pulses running. With a delay of 0.7
    // and slides of 0.5, the pulse begins about 0.2 seconds after the buttons arrive.
    auto start = [self = engine::Ref<HomeScreen>(this)] {
        // Routines stop with their screen; a screen left meanwhile gets its pulse at its next Show.
        if (!self || !self->GetNode().ActiveInHierarchy())
            return;
        self->StopRoutine(self->pulse_);
        self->pulse_ = self->StartRoutine(self->ScaleBattleAndAvatar());
    };
    // Without a hub, a tween with an empty update serves purely as the timer.
    if (UIManager* hub = UIManager::Instance())
        hub->StartDelayAction1(kPulseDelay, start);
    else
        engine::Tween::Value(this, 0, 1, kPulseDelay, [](float) {}).OnComplete(start);
}

engine::Routine HomeScreen::ScaleBattleAndAvatar() {
    bool battleTurn = true;
    for (;;) {
        // One pulse takes 0.5 up and 0.35 down, 0.85 in all, which must fit within the 1.6 second
        // cycle so that the buttons do not overlap. Each button therefore pulses every 3.2
        // seconds. A missing button still uses up its turn.
        if (ui::RectTransform* rect = RectOf(battleTurn ? battleBtn.Get() : avatarBtn.Get())) {
            engine::Node* node = &rect->GetNode();
            engine::Tween::Scale(node, {1.2f, 1.2f, 1}, 0.5).OnComplete([node] {
                engine::Tween::Scale(node, {1, 1, 1}, 0.35);
            });
        }
        co_await engine::WaitSeconds(kPulseCycle);
        battleTurn = !battleTurn;
    }
}

void HomeScreen::UpdateAvatar() {
    UIManager* hub = UIManager::Instance();
    if (hub && avatarImg)
        hub->LoadCharacterAvatarVer2(avatarImg.Get(), DataBaseManager::Instance()->GetAvatarId(), nullptr);
}

void HomeScreen::ShowMoney() {
    if (moneyUI)
        moneyUI->Show();
}

void HomeScreen::ChangingMoney(float time, int currentValue, int endValue) {
    if (moneyUI)
        moneyUI->StartChangingMoney(time, currentValue, endValue);
}

void HomeScreen::StartGuidingAvatarBtn() {
    if (!guide || guide->GetNode().ActiveSelf())
        return;
    // The hand travels 105 right and 105 up, towards the button at {268, 200}, which is why the
    // angle is 45. The path and the angle have to change together.
    guide->StartGuiding(RectOf(avatarBtn.Get()), {115, 0}, {220, 105}, 45, 0.3f, true);
}

void HomeScreen::StartGuidingPKBtn() {
    if (!guide || guide->GetNode().ActiveSelf())
        return;
    // Here the path goes 117 left and 117 up, so the angle is 135. The last argument leaves the
    // dark image disabled for this hint.
    guide->StartGuiding(RectOf(battleBtn.Get()), {-75, 0}, {-192, 117}, 135, 0.3f, false);
}

void HomeScreen::SendEventStartCreateDoll() {
    TavrickSDK::EventCatalogue::TrackStartCreateDoll();
}

void HomeScreen::LeaveTo(std::function<void()> first, std::function<void()> covered) {
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    // The caller's covered step runs before this screen is deactivated, and it runs even if the
    // screen is gone by then. Without a hub neither callback runs and the screen stays as it is.
    hub->ShowTransition(
        std::move(first),
        [self = engine::Ref<HomeScreen>(this), covered = std::move(covered)] {
            if (covered)
                covered();
            if (self)
                self->GetNode().SetActive(false);
        },
        0.75f);
}

void HomeScreen::OnClickSettingButton() {
    if (UIManager* hub = UIManager::Instance())
        hub->SpawnSettingsPopup();
    OnClosePoseTab();
}

void HomeScreen::OnClickLeaderboardBtn() {
    if (UIManager* hub = UIManager::Instance())
        hub->SpawnLeaderBoardPopup();
    OnClosePoseTab();
}

void HomeScreen::OnClickCharacterBtn() {
    LeaveTo(
        [] {
            if (UIManager* hub = UIManager::Instance())
                hub->SpawnArchivesScreen();
        },
        [] {
            if (UIManager* hub = UIManager::Instance())
                hub->HideSnow();
        });
    OnClosePoseTab();
}

void HomeScreen::OnClickBattleBtn() {
    DataBaseManager* db = DataBaseManager::Instance();
    // The id moves on only from 1, so later clicks leave the tutorial progress alone.
    if (db->GetTutId() == 1)
        db->SetTutId(2);
    LeaveTo(
        [] {
            if (UIManager* hub = UIManager::Instance())
                hub->SpawnRandomThemeScreen();
            TavrickSDK::EventCatalogue::TrackStartCreateDoll();
        },
        [] {
            if (UIManager* hub = UIManager::Instance()) {
                hub->ResetItem();
                hub->HideSnow();
            }
        });
    OnClosePoseTab();
}

void HomeScreen::OnClickAvatarBtn() {
    if (UIManager* hub = UIManager::Instance()) {
        // Set before LeaveTo, so the values are in place when the game screen is spawned; themeId
        // matches the -1 passed to SpawnGameScreen.
        hub->selectedThemeId = 0;
        hub->themeId = -1;
    }
    DataBaseManager* db = DataBaseManager::Instance();
    if (db->GetTutId() == 0)
        db->SetTutId(1);
    LeaveTo(
        [] {
            if (SpawnManager* spawner = SpawnManager::Instance())
                spawner->ReleaseAllScreen();
            if (UIManager* hub = UIManager::Instance())
                hub->SpawnGameScreen(-1);
            TavrickSDK::EventCatalogue::TrackStartCreateDoll();
        },
        [] {
            if (UIManager* hub = UIManager::Instance()) {
                hub->HideSnow();
                hub->ResetItem();
            }
        });
    OnClosePoseTab();
}

void HomeScreen::OnClickDailyBonusBtn() {
    if (UIManager* hub = UIManager::Instance())
        hub->SpawnDailyBonusPopup();
    OnClosePoseTab();
}

void HomeScreen::OnClickChangeAvatarBtn() {
    if (UIManager* hub = UIManager::Instance())
        hub->SpawnAvatarsPopup();
    OnClosePoseTab();
}

void HomeScreen::OnClickPoseBtn() {
    if (!poseTab)
        return;
    if (poseTab->GetNode().ActiveSelf())
        poseTab->ScaleDown();
    else
        poseTab->ScaleUp();
}

void HomeScreen::OnClickCharacterAreaBtn() {
    if (UIManager* hub = UIManager::Instance())
        hub->ChangeAnimation(poseTab ? poseTab->currentPoseId : 1, true, false);
    if (DataBaseManager::Instance()->GetSoundStatus() == 1) {
        CoreSound::SoundManager* sound = CoreSound::SoundManager::Instance();
        // The name of the last line is kept so that it can be stopped here, before a new one would
        // play over it.
        if (!currentVoicce.empty())
            sound->StopSound(currentVoicce);
        // Both bounds are inclusive, so the names run from Voice1 to Voice11, and the same line
        // may come up twice in a row.
        const int n = std::uniform_int_distribution<int>(1, kVoiceLines)(Extensions::Rng());
        currentVoicce = "Voice" + std::to_string(n);
        sound->PlaySound(currentVoicce, false, 1, -1);
    }
    OnClosePoseTab();
}

void HomeScreen::OnClickBgBtn() {
    OnClosePoseTab();
}

void HomeScreen::OnClosePoseTab() {
    // Handlers call this without knowing the list's state, so a list that is inactive is not
    // folded again.
    if (poseTab && poseTab->GetNode().ActiveSelf())
        poseTab->ScaleDown();
}

}  // namespace CoreUI
