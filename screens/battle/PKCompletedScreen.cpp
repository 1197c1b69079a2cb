/*
 * Runs each showing of the battle result as a chain of delayed steps, tweens and callbacks. Show
 * resets the layout and schedules OpenReward. A claim enters OnRewardHeart, which stores hearts
 * and money at once and then plays them out through FlyHearts, OnHeartsDone, PayMoneyStep,
 * OnRewardMoney and OnMoneyDone. The steps share run_: Show raises it, and a step carrying an
 * older number does nothing. claimed_ and waitingForAd_ decide whether a claim is still open.
 */
#include "screens/battle/PKCompletedScreen.h"
#include "screens/common/RewardedAd.h"
#include "screens/common/ScreenWiring.h"

#include <spdlog/spdlog.h>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "foundation/Config.h"
#include "foundation/DataBaseManager.h"
#include "foundation/SoundManager.h"
#include "screens/battle/RewardEffectController.h"
#include "screens/common/LeaveForHome.h"
#include "sdk/MediationManager.h"
#include "sdk/TK_Config.h"
#include "sdk/TK_Data.h"
#include "shell/DoubleVFXController.h"
#include "shell/HeartUIController.h"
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
using engine::Vec2;

constexpr engine::Vec3 kShown{1, 1, 1}, kGone{0, 0, 0};

void SetScale(engine::Node* node, const engine::Vec3& scale) {
    if (node)
        node->SetLocalScale(scale);
}

void ScaleTo(engine::Node* node, const engine::Vec3& scale) {
    if (node)
        engine::Tween::Scale(node, scale, PKCompletedScreen::kMoveTime);
}

void ScaleTo(ui::Image* image, const engine::Vec3& scale) {
    ScaleTo(image ? &image->GetNode() : nullptr, scale);
}

void Place(ui::RectTransform* rect, Vec2 at) {
    if (!rect)
        return;
    // A slide left from the previous showing would go on moving the rect after the assignment
    // below, so it is stopped first.
    engine::Tween::KillTweensOf(&rect->GetNode());
    rect->SetAnchoredPosition(at);
}

void MoveTo(ui::RectTransform* rect, Vec2 to) {
    if (rect)
        ui::UiTween::AnchorMove(rect, to, PKCompletedScreen::kMoveTime);
}

void StopTweens(engine::Node* node) {
    if (node)
        engine::Tween::KillTweensOf(node);
}

void StopTweens(ui::Image* image) {
    if (!image)
        return;
    // Fades are keyed to the image, scaling and sliding to its node, so stopping one kind leaves
    // the other running.
    ui::UiTween::KillTweensOf(image);
    engine::Tween::KillTweensOf(&image->GetNode());
}

void SetInteractable(const engine::Ref<ui::Button>& button, bool on) {
    if (button)
        button->SetInteractable(on);
}

void SetActive(engine::Node* node, bool active) {
    if (node)
        node->SetActive(active);
}

CoreSound::SoundManager* Sound() {
    return CoreSound::SoundManager::Instance();
}

void RequestInterstitial() {
    if (auto* ads = TavrickSDK::MediationManager::Instance())
        ads->ShowInterstitials(false, nullptr);
}

}  // namespace

void PKCompletedScreen::Awake() {
    // A repeated call must not wire the same handlers to the buttons again.
    if (wired_)
        return;
    wired_ = true;
    WireButton(claimBtn, this, &PKCompletedScreen::OnClickClaimButton);
    WireButton(adsBtn, this, &PKCompletedScreen::OnClickAdsButton);
    WireButton(takeashotBtn, this, &PKCompletedScreen::OnClickTakeAShotButton);
    WireButton(homeBtn, this, &PKCompletedScreen::OnClickHomeButton);
    WireButton(undoBtn, this, &PKCompletedScreen::OnClickUndoButton);
}

void PKCompletedScreen::Show(bool win) {
    // Raised first, so steps and flights left from the previous showing fail IsCurrent even though
    // the screen is active again.
    ++run_;
    claimed_ = false;
    // An ad left unanswered in the last showing would otherwise block both claims, since their
    // handlers return while this is set.
    waitingForAd_ = false;
    // A gallery save begun in the last showing may have left this button disabled.
    SetInteractable(takeashotBtn, true);
    isWin = win;

    DataBaseManager* db = DataBaseManager::Instance();
    claimHeartValue = win ? CONFIG::WIN_HEART_VALUE : CONFIG::LOSE_HEART_VALUE;
    claimMoneyValue = win ? CONFIG::WIN_MONEY_VALUE : CONFIG::LOSE_MONEY_VALUE;
    if (labelImg)
        labelImg->sprite = win ? winLbl : loseLbl;
    if (rewardLabel)
        rewardLabel->sprite = win ? winReward : loseReward;
    if (adsBtn)
        adsBtn->GetNode().SetActive(true);
    // A loss leaves the lights inactive. Later steps scale them either way, which shows nothing on
    // an inactive node.
    for (engine::Node* light : {light1.Get(), light2.Get(), light3.Get()}) SetActive(light, win);
    if (win) {
        db->UpRank(4000, 5000);
        if (CoreSound::SoundManager* sound = Sound())
            sound->PlaySound("Winner", false, 1, -1);
    } else {
        db->UpRank(1000, 2000);
    }

    SetDefault();
    if (claimHeartTxt)
        claimHeartTxt->text = std::to_string(claimHeartValue);
    // Shows what OnClickAdsButton will pay: a base of 5 hearts reads 15 here.
    if (adsHeartTxt)
        adsHeartTxt->text = std::to_string(claimHeartValue * kAdMultiplier);
    if (heartUI)
        heartUI->Show();
    Place(RectOf(heartUI.Get()), kCounterAway);
    Place(RectOf(moneyUI.Get()), kCounterAway);
    if (moneyUI)
        moneyUI->Show();

    UIManager* hub = UIManager::Instance();
    if (hub) {
        hub->SetPKCompletedBG();
        hub->SetPlayerPosInComplete();
    }
    if (confettiVFX)
        confettiVFX->GetNode().SetActive(false);
    GetNode().SetActive(true);
    After(kOpenAfter, &PKCompletedScreen::OpenReward);
    // The opponent doll goes; the next battle brings one again.
    if (SpawnManager* spawner = SpawnManager::Instance())
        spawner->ReleaseAllAsset();
}

// Puts every animated part back to where OpenReward expects it: label and first light at full
// size, reward title and gift at zero, lid closed, both bars away. The tweens are stopped before
// the values are written, because one still running would overwrite them.
void PKCompletedScreen::SetDefault() {
    for (engine::Node* node : {light1.Get(), light2.Get(), light3.Get(), giftArea.Get()}) StopTweens(node);
    for (ui::Image* image :
         {labelImg.Get(), rewardLabel.Get(), rewardBg.Get(), rewardTopImg.Get(), rewardBotImg.Get()})
        StopTweens(image);
    if (labelImg)
        SetScale(&labelImg->GetNode(), kShown);
    if (rewardLabel)
        SetScale(&rewardLabel->GetNode(), kGone);
    SetClaimInteractable(true);

    for (RewardEffectController* effect : {rewardHeart.Get(), rewardMoney.Get()})
        if (effect)
            effect->GetNode().SetActive(false);
    if (rewardBg)
        rewardBg->color = {0, 0, 0, 0};
    SetActive(rewardGO.Get(), false);
    SetScale(giftArea.Get(), kGone);
    // FlyHearts leaves both gift halves at alpha 0; white brings back their opacity for the next
    // showing.
    for (ui::Image* part : {rewardTopImg.Get(), rewardBotImg.Get()})
        if (part)
            part->color = engine::Color::White();
    Place(RectOf(rewardTopImg.Get()), kLidClosed);
    Place(rewardBottomRect.Get(), kClaimBarAway);
    Place(bottomRect.Get(), kFinalBarAway);
    SetScale(light1.Get(), kShown);
    SetScale(light2.Get(), kGone);
    // This light sits inside giftArea in the template, so it stays hidden while its parent is at
    // zero and grows with it. It needs its own full size because FlyHearts shrinks it separately.
    SetScale(light3.Get(), kShown);
}

// The delay belongs to UIManager, so without one the step never runs and the chain stops there.
// The run number is copied when the step is scheduled: one scheduled in run 4 is dropped if Show
// has made it 5 by the time it is due.
void PKCompletedScreen::After(float seconds, void (PKCompletedScreen::*step)()) {
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    hub->StartDelayAction1(seconds, [self = engine::Ref<PKCompletedScreen>(this), run = run_, step] {
        if (self && self->IsCurrent(run))
            ((*self).*step)();
    });
}

// Both tests are needed: the number catches a screen that was shown again, the active check one
// that was left, where run_ has not changed.
bool PKCompletedScreen::IsCurrent(int run) const {
    return run == run_ && GetNode().ActiveInHierarchy();
}

void PKCompletedScreen::OpenReward() {
    SetActive(rewardGO.Get(), true);
    if (ui::Image* backdrop = rewardBg.Get()) {
        // The confetti hangs on the end of this fade, so it starts over a fully dimmed background,
        // and only after a win.
        ui::UiTween::FadeTo(backdrop, kBackdropAlpha, kMoveTime)
            .OnComplete([self = engine::Ref<PKCompletedScreen>(this), run = run_] {
                if (self && self->IsCurrent(run) && self->isWin && self->confettiVFX)
                    self->confettiVFX->Play(static_cast<engine::Node*>(nullptr), false, false);
            });
    }
    // The two groups cross over within the same kMoveTime: the result label shrinks away while the
    // reward title grows at the same anchor.
    ScaleTo(labelImg.Get(), kGone);
    ScaleTo(light1.Get(), kGone);
    ScaleTo(rewardLabel.Get(), kShown);
    ScaleTo(light2.Get(), kShown);
    ScaleTo(giftArea.Get(), kShown);
    MoveTo(rewardBottomRect.Get(), kClaimBarIn);
    // Only the hearts counter comes in here; the money counter stays away until OnRewardMoney.
    MoveTo(RectOf(heartUI.Get()), kCounterIn);
}

void PKCompletedScreen::SetClaimInteractable(bool interactable) {
    SetInteractable(claimBtn, interactable);
    SetInteractable(adsBtn, interactable);
}

void PKCompletedScreen::OnClickClaimButton() {
    if (claimed_ || waitingForAd_)
        return;
    SetClaimInteractable(false);
    OnRewardHeart(claimHeartValue);
}

void PKCompletedScreen::OnClickAdsButton() {
    if (claimed_ || waitingForAd_)
        return;
    SetClaimInteractable(false);
    // Set before the request, so that an answer arriving during the call itself finds the flag up
    // and can clear it.
    waitingForAd_ = true;
    const engine::Ref<PKCompletedScreen> self(this);
    const int run = run_;
    // Answers may come late, and a miss may be followed by the reward: each counts only for this
    // showing while it is on screen, and only until its reward has been paid.
    auto unpaid = [self, run] {
        if (self && self->IsCurrent(run) && !self->claimed_)
            return true;
        spdlog::info("battle result: an ad's answer came after its reward was settled; ignored");
        return false;
    };
    ShowRewardedOrNotice(
        [self, unpaid] {
            if (unpaid())
                self->OnRewardHeart(self->claimHeartValue * kAdMultiplier);
        },
        [self, unpaid] {
            // A miss counts once: it clears waitingForAd_, and a second miss then stops here. A
            // reward that follows a miss is still paid, because unpaid() does not look at that
            // flag.
            if (!unpaid() || !self->waitingForAd_)
                return;
            self->waitingForAd_ = false;
            self->SetClaimInteractable(true);
        });
}

bool PKCompletedScreen::StoreReward(int hearts, int money) {
    DataBaseManager* db = DataBaseManager::Instance();
    // The balances are read inside the commit, so the reward is added to what is stored at that
    // moment: 12 hearts and 300 money with a reward of 5 and 50 become 17 and 350.
    return db->Commit([&] {
        db->SetUserHeart(db->GetUserHeart() + hearts);
        db->SetMoney(db->GetMoney() + money);
    });
}

void PKCompletedScreen::OnRewardHeart(int amount) {
    if (claimed_) {
        spdlog::warn("battle result: a second reward of {} hearts refused; this battle is paid", amount);
        return;
    }
    // Cleared ahead of the store, so that the claim handlers accept another tap if storing fails.
    waitingForAd_ = false;
    const DataBaseManager* db = DataBaseManager::Instance();
    // Both balances are taken before the store changes them, because the counters start from these
    // values: 12 hearts and a reward of 5 count from 12 to 17.
    const int heartFrom = db->GetUserHeart();
    moneyFrom_ = db->GetMoney();
    if (!StoreReward(amount, claimMoneyValue)) {
        // Nothing was stored (the store logged why): the claims stay, so the player can try again.
        spdlog::error("battle result: the reward of {} hearts and {} money could not be stored", amount,
                      claimMoneyValue);
        SetClaimInteractable(true);
        return;
    }
    // Set only once the store has succeeded, and before any animation. From here on leaving the
    // screen loses just the flight, not the reward.
    claimed_ = true;
    // Needed for an ad reward that comes after a miss, since the miss has enabled the buttons
    // again.
    SetClaimInteractable(false);

    MoveTo(rewardBottomRect.Get(), kClaimBarAway);
    ui::RectTransform* lid = RectOf(rewardTopImg.Get());
    // With no lid there is no slide whose end could start the hearts, so they start directly.
    if (!lid) {
        FlyHearts(heartFrom, amount);
        return;
    }
    ui::UiTween::AnchorMove(lid, kLidOpen, kMoveTime)
        .OnComplete([self = engine::Ref<PKCompletedScreen>(this), run = run_, heartFrom, amount] {
            if (self && self->IsCurrent(run))
                self->FlyHearts(heartFrom, amount);
        });
}

// Second stage of a claim, reached once the lid is open. The amounts are passed in because the
// database already holds the new total.
void PKCompletedScreen::FlyHearts(int heartFrom, int amount) {
    for (ui::Image* part : {rewardTopImg.Get(), rewardBotImg.Get()})
        if (part)
            ui::UiTween::FadeTo(part, 0, kGiftFadeTime);
    if (engine::Node* light = light3.Get())
        engine::Tween::Scale(light, kGone, kMoveTime);
    RewardEffectController* effect = rewardHeart.Get();
    // A missing effect skips the flight but not the rest, so the money and the final buttons still
    // follow.
    if (!effect) {
        OnHeartsDone();
        return;
    }
    // The first callback passes the effect's count to the hearts counter through its own
    // reference. The second continues the chain, and only if this showing is still current.
    effect->StartEffect(
        heartFrom, heartFrom + amount, rewardGO ? rewardGO->GetComponent<ui::RectTransform>() : nullptr,
        heartTrans.Get(), kIconCount,
        [counter = heartUI](float time, int from, int to) {
            if (counter)
                counter->StartChangingHeart(time, from, to);
        },
        [self = engine::Ref<PKCompletedScreen>(this), run = run_] {
            if (self && self->IsCurrent(run))
                self->OnHeartsDone();
        });
}

void PKCompletedScreen::OnHeartsDone() {
    if (CoreSound::SoundManager* sound = Sound())
        sound->PlaySound(isWin ? "Win" : "Lose", false, 1, -1);
    if (rewardBg)
        ui::UiTween::FadeTo(rewardBg.Get(), 0, kMoveTime);
    After(kMoneyAfter, &PKCompletedScreen::PayMoneyStep);
}

// Both counters use the same two positions, so they swap places: the money counter slides from x
// 190 to -150 while the hearts counter goes from -150 to 190.
void PKCompletedScreen::PayMoneyStep() {
    OnRewardMoney(claimMoneyValue);
    MoveTo(RectOf(heartUI.Get()), kCounterAway);
}

void PKCompletedScreen::OnRewardMoney(int amount) {
    // Stored with the hearts at the claim: only the flight and the count are left.
    const int from = moneyFrom_;
    MoveTo(RectOf(moneyUI.Get()), kCounterIn);
    RewardEffectController* effect = rewardMoney.Get();
    if (!effect) {
        OnMoneyDone();
        return;
    }
    // The range starts at the balance saved before the claim. Reading the database here would
    // count the reward twice: 300 plus 50 would run from 350 to 400.
    effect->StartEffect(
        from, from + amount, rewardGO ? rewardGO->GetComponent<ui::RectTransform>() : nullptr,
        moneyTrans.Get(), kIconCount,
        [counter = moneyUI](float time, int start, int end) {
            if (counter)
                counter->StartChangingMoney(time, start, end);
        },
        [self = engine::Ref<PKCompletedScreen>(this), run = run_] {
            if (self && self->IsCurrent(run))
                self->OnMoneyDone();
        });
}

void PKCompletedScreen::OnMoneyDone() {
    MoveTo(bottomRect.Get(), kFinalBarIn);
    UIManager* hub = UIManager::Instance();
    if (hub)
        After(1, &PKCompletedScreen::CounterAwayStep);

    // A battle is counted here, at the end of the payout, so one left before this point does not
    // add to the number.
    DataBaseManager* db = DataBaseManager::Instance();
    const int completed = db->GetCountCompletedProcess() + 1;
    db->SetCountCompletedProcess(completed);
    // The rating view needs status 0, the remote switch on and enough completed battles. With a
    // remote threshold of 3, battles 1 and 2 pass by and the third opens it; later ones do too
    // while the status stays 0.
    if (db->GetRateViewStatus() == 0 &&
        completed >= TavrickSDK::TK_Data::GetIntData(TavrickSDK::TK_Config::REMOTE_RATING_LOCATION) &&
        TavrickSDK::TK_Data::GetBoolData(TavrickSDK::TK_Config::REMOTE_RATING_POPUP) && hub)
        hub->SpawnRateView();
}

void PKCompletedScreen::CounterAwayStep() {
    MoveTo(RectOf(moneyUI.Get()), kCounterAway);
}

// Stops both names, which saves working out which of the two OnHeartsDone started.
void PKCompletedScreen::StopResultSounds() {
    if (CoreSound::SoundManager* sound = Sound()) {
        sound->StopSound("Win");
        sound->StopSound("Lose");
    }
}

void PKCompletedScreen::OnClickTakeAShotButton() {
    UIManager* hub = UIManager::Instance();
    if (!hub || !takeashotBtn || !takeashotBtn->IsInteractable())
        return;
    // Held disabled until the gallery answers, so a second tap cannot start another save. The
    // callback enables it again whatever result it is given.
    takeashotBtn->SetInteractable(false);
    hub->SaveToGallery([self = engine::Ref<PKCompletedScreen>(this)](bool) {
        if (self)
            SetInteractable(self->takeashotBtn, true);
    });
}

void PKCompletedScreen::OnClickHomeButton() {
    StopResultSounds();
    LeaveForHome(this, true);
}

void PKCompletedScreen::OnClickUndoButton() {
    StopResultSounds();
    if (UIManager* hub = UIManager::Instance())
        hub->SpawnRandomThemeScreen();
    RequestInterstitial();
}

}  // namespace CoreUI
