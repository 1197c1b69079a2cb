#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

namespace SpamAds {

// The ad-break countdown: a small banner slides in from the side and counts down ("Ads in 3s",
// "Ads in 2s", ...) before an interstitial is requested, so the ad does not cut in unannounced.
// It stays shown, slid out, until Hide; meanwhile no new ad break starts.
class SpamAdsController : public engine::Component {
  public:
    static constexpr engine::Vec2 HIDDEN_POSITION{-225, 0};
    static constexpr engine::Vec2 SHOWN_POSITION{-20, 0};
    static constexpr double SLIDE_SECONDS = 0.25;
    static constexpr double REQUEST_DELAY_SECONDS = 0.5;

    engine::Ref<ui::RectTransform> myRect;  // the sliding banner
    engine::Ref<ui::Text> myTxt;            // the countdown
    engine::Ref<engine::Node> icon;         // shown when the countdown ends

    // A plain banner under `parent` (left edge, upper half), hidden; the shell may build its own.
    static SpamAdsController* Create(engine::Scene& scene, ui::RectTransform* parent);

    // Counts down `time` seconds, then requests an interstitial.
    void Show(int time);
    // Stops the countdown and its tweens and hides the banner.
    void Hide();
    bool IsShown() const;

    // What the hub's ShowSpamAds(time) does: opens the countdown only outside the first loading,
    // after the first two tab changes of the install, when the interval has passed and an
    // interstitial is ready, and when the countdown is not already shown.
    void ShowIfDue(int time);
    static bool IsInterstitialDue();

  private:
    engine::Routine CountdownCorou(int time);
    void SetCount(int count);

    engine::RoutineHandle countdown_;
};

}  // namespace SpamAds
