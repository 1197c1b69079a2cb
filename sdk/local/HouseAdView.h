#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/Signal.h"
#include "sdk/TK_Singleton.h"

namespace ui {
class Button;
class Canvas;
class RectTransform;
class Text;
}  // namespace ui

namespace TavrickSDK {

enum class HouseAdKind { Interstitial, Rewarded, AppOpen };

struct HouseAdRequest {
    HouseAdKind kind = HouseAdKind::Interstitial;
    double seconds = 5;      // countdown; a rewarded ad pays only when it runs out
    bool autoClose = false;  // close by itself when the countdown runs out
    std::function<void()> onClicked;
    std::function<void()> onCompleted;  // the countdown ran out (rewarded: the reward)
    std::function<void(bool completed)> onClosed;
};

// The local ad network's presence in the scene: a canvas above everything with the full-screen
// house ad (countdown, close button) and the banner strip, and the real-time timers of the local
// ad services. Node names: "HouseAd" (with "Card", "Countdown", "Close") and "HouseAdBanner".
class HouseAdView : public TK_Singleton<HouseAdView> {
  public:
    static constexpr int SORTING_ORDER = 30000;

    // The app went to the background (true) or came back (false).
    Signal<bool> onApplicationPause;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // False when a full-screen ad is already up.
    bool ShowFullScreen(HouseAdRequest request);
    bool IsShowingFullScreen() const { return showing_; }
    // What the close button does; nothing when the close button is not offered yet.
    void Close();

    void ShowBanner(BannerPosition position, std::function<void()> onClicked);
    void HideBanner();
    bool IsBannerShown() const;

    // Runs `fn` after `seconds` of real time.
    void After(double seconds, std::function<void()> fn);

    ui::Button* CloseButton() const { return close_.Get(); }
    ui::Button* AdButton() const { return card_.Get(); }
    ui::Button* BannerButton() const { return bannerButton_.Get(); }
    const std::string& CountdownText() const;
    ui::Canvas* GetCanvas() const { return canvas_.Get(); }

  private:
    engine::Routine AfterCorou(double seconds, std::function<void()> fn);
    void Refresh();
    void Complete();

    engine::Ref<ui::Canvas> canvas_;
    engine::Ref<ui::RectTransform> fullScreen_;
    engine::Ref<ui::Button> card_;
    engine::Ref<ui::Text> title_;
    engine::Ref<ui::Text> body_;
    engine::Ref<ui::Text> countdown_;
    engine::Ref<ui::Button> close_;
    engine::Ref<ui::RectTransform> banner_;
    engine::Ref<ui::Button> bannerButton_;

    HouseAdRequest request_;
    bool showing_ = false;
    bool completed_ = false;
    double remaining_ = 0;
    std::function<void()> onBannerClicked_;
};

}  // namespace TavrickSDK
