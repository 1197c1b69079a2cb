#pragma once
// The toast, the no-ads notice and the ad-break gate: short messages over every screen. Each
// routine runs on the host component (the hub) and a new request replaces the one showing.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Component;
class Node;
}  // namespace engine
namespace ui {
class Text;
}
namespace SpamAds {
class SpamAdsController;
}

namespace CoreUI {

class Notices {
  public:
    explicit Notices(engine::Component& host) : host_(host) {}

    // Set on the scene.
    engine::Ref<engine::Node> noadsGO;
    engine::Ref<ui::Text> notiTxt;
    engine::Ref<SpamAds::SpamAdsController> spamAds;
    // The running routines, if any.
    engine::RoutineHandle noadsCorou{};
    engine::RoutineHandle showNotiCorou{};

    static constexpr float kToastFadeIn = 0.35f;
    static constexpr float kToastFadeOut = 0.25f;
    static constexpr float kNoAdsSeconds = 1.0f;

    void ShowNotification(const std::string& value, float duration);
    void HideNotification();
    void ShowNoAdsAvailable();
    void HideNoAds();
    // Never during the first loading; otherwise the countdown decides whether an ad break is due.
    void ShowSpamAds(int time, bool isFirstLoading);
    void HideSpamAds();

  private:
    engine::Component& host_;
};

}  // namespace CoreUI
