#pragma once
// What the shell calls on the screens and popups it spawns. The screens live in the layer above
// and derive from these, so the hub can hold and show them without including them.
#include <functional>

#include "engine/Component.h"
#include "shell/BasePopupController.h"

namespace CoreUI {

class HomeScreenBase : public engine::Component {
  public:
    virtual void Show() = 0;
    // The player chose another avatar.
    virtual void UpdateAvatar() {}
};
class GameScreenBase : public engine::Component {
  public:
    virtual void Show() = 0;
    // Logs the favourite-item events of the look being saved.
    virtual void TrackingFavouriteItem() {}
};
class BGSelectionScreenBase : public engine::Component {
  public:
    virtual void Show() = 0;
};
class ArchivesScreenBase : public engine::Component {
  public:
    virtual void Show() = 0;
};
class PKScreenBase : public engine::Component {
  public:
    virtual void Show() = 0;
};
class RandomThemeScreenBase : public engine::Component {
  public:
    virtual void ShowVer2() = 0;
};
class PKCompletedScreenBase : public engine::Component {
  public:
    virtual void Show(bool isWin) = 0;
};
class ScoringScreenBase : public engine::Component {
  public:
    virtual void Show(int bonusPoint) = 0;
};

// Popups open through BasePopupController::Show unless they take arguments.
class SettingsPopupBase : public BasePopupController {};
class DailyBonusPopupBase : public BasePopupController {};
class RankingPopupBase : public BasePopupController {};
class AvatarsPopupBase : public BasePopupController {};
class RateViewBase : public BasePopupController {};
class HintPopupBase : public BasePopupController {
  public:
    virtual void Show(int themeId) = 0;
    using BasePopupController::Show;
};
class ConfirmPopupBase : public BasePopupController {
  public:
    virtual void Show(int deleteId) = 0;
    using BasePopupController::Show;
};
class BuyItemPopupBase : public BasePopupController {
  public:
    virtual void Show(int cost, std::function<void()> completedAct) = 0;
    using BasePopupController::Show;
};

}  // namespace CoreUI
