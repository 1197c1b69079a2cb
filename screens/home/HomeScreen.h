#pragma once
// The hub screen between activities: the doll on the home background, the player's avatar, hearts
// and money, and the way into every other mode.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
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

class MoneyUIController;
class PoseTab;
class UIGuideController;

class HomeScreen : public HomeScreenBase {
  public:
    // Set on the template.
    engine::Ref<ui::Image> avatarImg;
    engine::Ref<ui::Text> heartTxt;
    engine::Ref<MoneyUIController> moneyUI;
    engine::Ref<ui::Button> settingBtn, leaderboardBtn, characterBtn, battleBtn, avatarBtn, dailyBtn,
        changeAvatarBtn, poseBtn, characterAreaBtn, bgBtn;
    engine::Ref<ui::RectTransform> avatarRect;
    engine::Ref<ui::RectTransform> heartRect;
    engine::Ref<PoseTab> poseTab;
    engine::Ref<UIGuideController> guide;

    std::string currentVoicce;

    static constexpr float kEntranceTime = 0.5f;
    static constexpr float kPulseDelay = 0.7f;
    static constexpr float kPulseCycle = 1.6f;
    static constexpr int kVoiceLines = 11;

    void Awake() override;

    void Show() override;
    void TransitionEffectUI();
    void UpdateAvatar() override;
    void ShowMoney();
    void ChangingMoney(float time, int currentValue, int endValue);
    void StartGuidingAvatarBtn();
    void StartGuidingPKBtn();
    void SendEventStartCreateDoll();

  private:
    void OnClickSettingButton();
    void OnClickLeaderboardBtn();
    void OnClickCharacterBtn();
    void OnClickBattleBtn();
    void OnClickAvatarBtn();
    void OnClickDailyBonusBtn();
    void OnClickChangeAvatarBtn();
    void OnClickPoseBtn();
    void OnClickCharacterAreaBtn();
    void OnClickBgBtn();
    void OnClosePoseTab();

    engine::Routine ScaleBattleAndAvatar();
    void Reveal();
    void StartPulse();
    // Leaves through the transition cover; `covered` then also deactivates this screen if it lives.
    void LeaveTo(std::function<void()> first, std::function<void()> covered);

    engine::RoutineHandle pulse_{};
    bool wired_ = false;
};

// The home screen's template: the whole screen under `parent` (the screens' container), inactive,
// with the component on its root.
HomeScreen* BuildHomeScreen(engine::Node* parent);

}  // namespace CoreUI
