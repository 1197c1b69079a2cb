/*
 * Draws the full-screen house ad and the banner strip on one overlay canvas, and runs the
 * countdown that decides when an ad is finished. Awake builds both node trees and leaves them
 * inactive; later calls reuse those nodes. ShowFullScreen stores the request, Update takes time
 * off its countdown until Complete reports the end, and Close hides the ad and reports through the
 * stored callbacks. showing_ and completed_ together hold the state of the one full-screen ad that
 * can be up at a time.
 */
#include "sdk/local/HouseAdView.h"

#include <cmath>

#include "engine/Layers.h"
#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace TavrickSDK {

namespace {

using engine::Color;

ui::Text* AddLabel(engine::Scene& scene, const char* name, ui::RectTransform* parent, std::string text,
                   float size, bool bold, Color color) {
    ui::Text* label = ui::CreateUiElement<ui::Text>(scene, name, parent);
    label->text = std::move(text);
    label->fontSize = size;
    label->bold = bold;
    label->color = color;
    label->wrap = true;
    label->horizontalAlign = ui::Text::HorizontalAlign::Center;
    label->verticalAlign = ui::Text::VerticalAlign::Middle;
    // Labels sit on top of the card, strip and close buttons, so they must not catch the taps
    // meant for those buttons.
    label->raycastTarget = false;
    return label;
}

const Color kInk = Color::FromBytes(74, 34, 84);
const Color kRose = Color::FromBytes(233, 84, 133);
const Color kCream = Color::FromBytes(255, 246, 240);

}  // namespace

void HouseAdView::Awake() {
    engine::Scene& scene = GetScene();
    GetNode().SetLayer(engine::kLayerUI);
    ui::Canvas* canvas = GetNode().AddComponent<ui::Canvas>();
    canvas->overlay = true;
    canvas->sortingOrder = SORTING_ORDER;
    canvas_ = canvas;
    ui::RectTransform* root = canvas->Root();

    // The banner strip first, so a full-screen ad draws over it.
    ui::Image* strip = ui::CreateUiElement<ui::Image>(scene, "HouseAdBanner", root);
    strip->color = kCream;
    strip->GetRectTransform()->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150});
    banner_ = strip->GetRectTransform();
    bannerButton_ = strip->GetNode().AddComponent<ui::Button>();
    bannerButton_->onClick.AddListener([this] {
        if (onBannerClicked_)
            onBannerClicked_();
    });
    AddLabel(scene, "Label", banner_.Get(), "AD  Velmora: a new look every day", 44, true, kInk)
        ->GetRectTransform()
        ->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, 0});
    // Hidden until ShowBanner; IsBannerShown reads this same active flag, so there is no separate
    // state to keep in step.
    strip->GetNode().SetActive(false);

    ui::RectTransform* full = ui::CreateUiNode(scene, "HouseAd", root);
    full->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fullScreen_ = full;
    ui::Image* backdrop = ui::CreateUiElement<ui::Image>(scene, "Backdrop", full);
    backdrop->color = Color{0.12f, 0.06f, 0.14f, 0.97f};  // takes every tap below the ad
    backdrop->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

    ui::Image* card = ui::CreateUiElement<ui::Image>(scene, "Card", full);
    card->color = kCream;
    card->GetRectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {860, 1100});
    card_ = card->GetNode().AddComponent<ui::Button>();
    // Reads request_ at tap time, so this one listener, added once, serves each later ad with that
    // ad's own callback.
    card_->onClick.AddListener([this] {
        if (showing_ && request_.onClicked)
            request_.onClicked();
    });
    title_ = AddLabel(scene, "Title", card->GetRectTransform(), "Velmora", 110, true, kRose);
    title_->GetRectTransform()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -120}, {-80, 200});
    body_ = AddLabel(scene, "Body", card->GetRectTransform(), "", 52, false, kInk);
    body_->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-120, -420});

    countdown_ = AddLabel(scene, "Countdown", full, "", 56, true, kCream);
    countdown_->GetRectTransform()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-560, 110});

    ui::Image* closeImage = ui::CreateUiElement<ui::Image>(scene, "Close", full);
    closeImage->color = kRose;
    closeImage->GetRectTransform()->Set({1, 1}, {1, 1}, {1, 1}, {-40, -50}, {240, 120});
    close_ = closeImage->GetNode().AddComponent<ui::Button>();
    close_->onClick.AddListener([this] { Close(); });
    AddLabel(scene, "Label", closeImage->GetRectTransform(), "Close", 50, true, Color::White())
        ->GetRectTransform()
        ->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    full->GetNode().SetActive(false);
}

void HouseAdView::OnApplicationPause(bool paused) {
    onApplicationPause.Invoke(paused);
}

// Refuses a second ad and a call made while the full-screen node does not exist. A request with
// zero or negative seconds completes inside this call: onCompleted, and with autoClose also
// onClosed, run before it returns true.
bool HouseAdView::ShowFullScreen(HouseAdRequest request) {
    if (showing_ || !fullScreen_)
        return false;
    request_ = std::move(request);
    showing_ = true;
    // Has to be reset before Refresh, which would otherwise show the finished state of the
    // previous ad.
    completed_ = false;
    remaining_ = request_.seconds;
    switch (request_.kind) {
        case HouseAdKind::Rewarded:
            body_->text = "Watch to the end for your reward.\nStyle every doll, win every battle.";
            break;
        case HouseAdKind::AppOpen:
            body_->text = "Welcome back!\nYour wardrobe is waiting.";
            break;
        case HouseAdKind::Interstitial:
            body_->text = "Dress up, save your looks\nand win fashion battles.";
            break;
    }
    fullScreen_->GetNode().SetActive(true);
    fullScreen_->SetAsLastSibling();
    Refresh();
    if (remaining_ <= 0)
        Complete();
    return true;
}

// Falls back to a static empty string because the result is a reference and needs something that
// outlives the call when the label is gone.
const std::string& HouseAdView::CountdownText() const {
    static const std::string kNone;
    return countdown_ ? countdown_->text : kNone;
}

void HouseAdView::Refresh() {
    const bool rewarded = request_.kind == HouseAdKind::Rewarded;
    // Rounds up so that "1s" stays until the end: 4.2 seconds left shows 5. The small subtraction
    // absorbs floating-point residue, so 3.0000000001 shows 3 and not 4.
    const int left = static_cast<int>(std::ceil(std::max(0.0, remaining_) - 1e-9));
    if (countdown_) {
        if (completed_)
            countdown_->text = rewarded ? "Reward earned!" : "";
        else
            countdown_->text = (rewarded ? "Reward in " : "Close in ") + std::to_string(left) + "s";
    }
    // A rewarded ad may be closed at any time (without the reward); the others once counted down.
    if (close_)
        close_->GetNode().SetActive(rewarded || completed_);
}

void HouseAdView::Update() {
    // Once completed_ is set the countdown stops, so Complete is not called again for an ad that
    // waits to be closed.
    if (!showing_ || completed_)
        return;
    // Unscaled time keeps the countdown running while the game's time scale is slowed or zero.
    remaining_ -= GetScene().GetTime().unscaledDeltaTime;
    if (remaining_ <= 1e-9)
        Complete();
    else
        Refresh();
}

void HouseAdView::Complete() {
    // Set first, because both the close button in Refresh and the check in Close depend on it;
    // autoClose would otherwise be refused for an interstitial.
    completed_ = true;
    Refresh();
    if (request_.onCompleted)
        request_.onCompleted();
    if (request_.autoClose)
        Close();
}

void HouseAdView::Close() {
    if (!showing_ || !(completed_ || request_.kind == HouseAdKind::Rewarded))
        return;
    // Cleared before onClosed runs, so that callback may start the next ad with ShowFullScreen.
    showing_ = false;
    if (fullScreen_)
        fullScreen_->GetNode().SetActive(false);
    // The request is moved to a local because a ShowFullScreen call from onClosed overwrites
    // request_, which would replace the callback while it is running.
    HouseAdRequest done = std::move(request_);
    request_ = {};
    if (done.onClosed)
        done.onClosed(completed_);
}

void HouseAdView::ShowBanner(BannerPosition position, std::function<void()> onClicked) {
    // Replaces the previous click handler even if the strip does not exist; the listener added in
    // Awake looks it up on each tap.
    onBannerClicked_ = std::move(onClicked);
    if (!banner_)
        return;
    if (position == BannerPosition::Top)
        banner_->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150});
    else
        banner_->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150});
    banner_->GetNode().SetActive(true);
}

void HouseAdView::HideBanner() {
    if (banner_)
        banner_->GetNode().SetActive(false);
}

bool HouseAdView::IsBannerShown() const {
    return banner_ && banner_->GetNode().ActiveSelf();
}

void HouseAdView::After(double seconds, std::function<void()> fn) {
    StartRoutine(AfterCorou(seconds, std::move(fn)));
}

// Both parameters are taken by value so the coroutine keeps its own copies across the wait;
// references could dangle by the time it resumes. The function must not be empty, since it is
// called unchecked.
engine::Routine HouseAdView::AfterCorou(double seconds, std::function<void()> fn) {
    co_await engine::WaitRealSeconds(seconds);
    fn();
}

}  // namespace TavrickSDK
