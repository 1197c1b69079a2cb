#pragma once
// The battle's result: the doll on the result background under the win or lose label, then the
// reward panel with its gift and two claims (the hearts, or three times the hearts for a rewarded
// ad). The hearts fly into their counter, the money follows a second after they land, and the final
// buttons slide in: save the picture to the gallery, go home, or play again. The rank rises as the
// screen opens, claimed or not.
//
// A claim stores the hearts and the money together at the moment it is made, so a game closed while
// the icons fly keeps the whole reward; the counters still count up as the icons arrive. Each
// showing pays at most once, whatever taps or ad callbacks arrive.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "shell/KeyButtons.h"
#include "shell/ScreenContracts.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace CoreUI {

class DoubleVFXController;
class HeartUIController;
class MoneyUIController;
class RewardEffectController;

class PKCompletedScreen : public PKCompletedScreenBase, public KeyButtons {
  public:
    ui::Button* BackButton() const override { return homeBtn.Get(); }
    // Anchored positions, in reference units.
    static constexpr engine::Vec2 kCounterAway{190, -225}, kCounterIn{-150, -225};
    static constexpr engine::Vec2 kLidClosed{0, 55}, kLidOpen{0, 230};
    static constexpr engine::Vec2 kClaimBarAway{0, -420}, kClaimBarIn{0, 30};
    static constexpr engine::Vec2 kFinalBarAway{0, -215}, kFinalBarIn{0, 0};
    static constexpr float kOpenAfter = 1;     // seconds after Show
    static constexpr float kMoneyAfter = 1;    // seconds after the hearts have landed
    static constexpr float kMoveTime = 0.5f;   // every slide, zoom and backdrop fade
    static constexpr float kGiftFadeTime = 1;  // the opened gift fades out
    static constexpr float kBackdropAlpha = 0.5f;
    static constexpr int kIconCount = 25;
    static constexpr int kAdMultiplier = 3;

    // Set on the template.
    engine::Ref<HeartUIController> heartUI;
    engine::Ref<MoneyUIController> moneyUI;
    engine::Ref<ui::Image> labelImg, rewardLabel, rewardBg;
    engine::Ref<engine::Node> rewardGO, giftArea;
    engine::Ref<ui::Image> rewardTopImg, rewardBotImg;
    engine::Ref<ui::RectTransform> rewardBottomRect;
    engine::Ref<ui::Button> claimBtn, adsBtn;
    engine::Ref<ui::Text> claimHeartTxt, adsHeartTxt;
    engine::Ref<RewardEffectController> rewardHeart, rewardMoney;
    engine::Sprite winLbl, loseLbl, winReward, loseReward;
    engine::Ref<ui::RectTransform> bottomRect;
    engine::Ref<ui::Button> takeashotBtn, homeBtn, undoBtn;
    engine::Ref<ui::RectTransform> heartTrans, moneyTrans;
    engine::Ref<engine::Node> light1, light2, light3;
    engine::Ref<DoubleVFXController> confettiVFX;

    bool isWin = false;
    int claimHeartValue = 0, claimMoneyValue = 0;

    void Awake() override;

    void Show(bool isWin) override;
    void OnClickClaimButton();
    void OnClickAdsButton();
    void OnClickTakeAShotButton();
    void OnClickHomeButton();
    void OnClickUndoButton();
    // Pays this showing's reward with `amount` hearts and flies them; the money follows.
    void OnRewardHeart(int amount);
    // Flies `amount` money into its counter, then shows the final buttons.
    void OnRewardMoney(int amount);
    // Stores a claim's hearts and money together, all or nothing; false (logged) when not stored.
    bool StoreReward(int hearts, int money);

    // Whether this showing's reward has been paid.
    bool IsClaimed() const { return claimed_; }

  private:
    void SetDefault();
    void OpenReward();
    void OnHeartsDone();
    void OnMoneyDone();
    void SetClaimInteractable(bool interactable);
    void StopResultSounds();
    void FlyHearts(int heartFrom, int amount);
    void PayMoneyStep();
    void CounterAwayStep();
    // Runs `step` after `seconds` unless the screen has been shown again or left meanwhile.
    void After(float seconds, void (PKCompletedScreen::*step)());
    bool IsCurrent(int run) const;

    int run_ = 0;
    bool claimed_ = false;
    bool waitingForAd_ = false;
    int moneyFrom_ = 0;  // the money before this showing's claim
    bool wired_ = false;
};

// The screen's template under `parent` (the screens' container), inactive, with the component on its
// root.
PKCompletedScreen* BuildPKCompletedScreen(engine::Node* parent);

}  // namespace CoreUI
