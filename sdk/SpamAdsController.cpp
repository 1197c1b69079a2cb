/*
 * Announces an interstitial with a sliding countdown banner and then requests it. ShowIfDue checks
 * the conditions and calls Show, which resets the banner and starts CountdownCorou; that routine
 * updates the text, slides the banner out and asks MediationManager for the ad. The root node
 * stays active until Hide, and its active state is what IsShown reports.
 */
#include "sdk/SpamAdsController.h"

#include <string>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Scene.h"
#include "foundation/Config.h"
#include "foundation/DataBaseManager.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/Interstitials.h"
#include "sdk/MediationManager.h"
#include "sdk/SdkHost.h"
#include "sdk/SdkServices.h"
#include "sdk/TK_Config.h"
#include "sdk/TK_Data.h"
#include "sdk/TK_Utils.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"
#include "ui/UiTweens.h"

namespace SpamAds {

using TavrickSDK::TK_Utils;

SpamAdsController* SpamAdsController::Create(engine::Scene& scene, ui::RectTransform* parent) {
    ui::RectTransform* root = ui::CreateUiNode(scene, "SpamAds", parent);
    root->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

    ui::Image* banner = ui::CreateUiElement<ui::Image>(scene, "Banner", root);
    banner->color = engine::Color::FromBytes(233, 84, 133);
    banner->raycastTarget = false;
    ui::RectTransform* rect = banner->GetRectTransform();
    // Anchored to the parent's left edge by its own left side: 225 wide at x -225, the banner ends
    // exactly at that edge. At SHOWN_POSITION, x -20, 205 of its width is in view.
    rect->Set({0, 0.72f}, {0, 0.72f}, {0, 0.5f}, HIDDEN_POSITION, {225, 90});

    ui::Text* text = ui::CreateUiElement<ui::Text>(scene, "Countdown", rect);
    text->fontSize = 36;
    text->bold = true;
    text->horizontalAlign = ui::Text::HorizontalAlign::Center;
    text->verticalAlign = ui::Text::VerticalAlign::Middle;
    text->raycastTarget = false;
    // Stretched over the banner but 20 narrower and shifted 10 right, so the text spans 20 to 225
    // and avoids the 20 that stay outside the edge when shown.
    text->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-20, 0});

    ui::Text* mark = ui::CreateUiElement<ui::Text>(scene, "AdIcon", rect);
    mark->text = "AD";
    mark->fontSize = 30;
    mark->bold = true;
    mark->color = engine::Color::FromBytes(255, 236, 120);
    mark->raycastTarget = false;
    mark->GetRectTransform()->Set({1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {8, 0}, {60, 60});

    auto* controller = root->GetNode().AddComponent<SpamAdsController>();
    controller->myRect = rect;
    controller->myTxt = text;
    controller->icon = &mark->GetNode();
    mark->GetNode().SetActive(false);
    root->GetNode().SetActive(false);
    return controller;
}

bool SpamAdsController::IsShown() const {
    return GetNode().ActiveSelf();
}

void SpamAdsController::SetCount(int count) {
    if (ui::Text* text = myTxt.Get())
        text->text = "Ads in " + std::to_string(count) + "s";
}

void SpamAdsController::Show(int time) {
    TK_Utils::Log("__________________________SPAM ADS: " + std::to_string(time) + "s");
    // Show may be called while a countdown runs, so the old routine and slide are stopped first;
    // otherwise two routines would write the text and each would request an ad.
    StopRoutine(countdown_);
    if (ui::RectTransform* rect = myRect.Get())
        engine::Tween::KillTweensOf(&rect->GetNode());
    SetCount(time);
    if (ui::RectTransform* rect = myRect.Get())
        rect->SetAnchoredPosition(HIDDEN_POSITION);
    if (engine::Node* mark = icon.Get())
        mark->SetActive(false);
    GetNode().SetActive(true);
    if (ui::RectTransform* rect = myRect.Get())
        ui::UiTween::AnchorMove(rect, SHOWN_POSITION, SLIDE_SECONDS);
    countdown_ = StartRoutine(CountdownCorou(time));
}

engine::Routine SpamAdsController::CountdownCorou(int time) {
    int count = time;
    // For time 3 the text goes 3, 2, 1, 0 in one-second steps, and the request follows 0.5 s after
    // the 0. A time of 0 or less goes straight to the slide out.
    while (count > 0) {
        co_await engine::WaitSeconds(1.0);
        count -= 1;
        SetCount(count);
    }
    if (engine::Node* mark = icon.Get())
        mark->SetActive(true);
    if (ui::RectTransform* rect = myRect.Get())
        ui::UiTween::AnchorMove(rect, HIDDEN_POSITION, SLIDE_SECONDS);
    // Longer than the 0.25 s slide, so the banner is out of view before the ad is requested.
    co_await engine::WaitSeconds(REQUEST_DELAY_SECONDS);
    if (auto* facade = TavrickSDK::MediationManager::FindInstance())
        facade->ShowInterstitials(false, nullptr);
}

void SpamAdsController::Hide() {
    StopRoutine(countdown_);
    if (ui::RectTransform* rect = myRect.Get())
        engine::Tween::KillTweensOf(&rect->GetNode());
    // Makes IsShown false, which lets ShowIfDue open the next countdown.
    GetNode().SetActive(false);
}

bool SpamAdsController::IsInterstitialDue() {
    TavrickSDK::MediationManager* facade = TavrickSDK::MediationManager::FindInstance();
    TavrickSDK::Interstitials* inter = facade ? facade->InterAd() : nullptr;
    if (!inter || !inter->IsInit())
        return false;
    // A key that is not in the defaults asset reads as 0, which leaves no interval to wait for.
    const int interval = TavrickSDK::TK_Data::GetIntData(TavrickSDK::TK_Config::REMOTE_ADS_INTER_TIME);
    TavrickSDK::AdMediationSdk* sdk = TavrickSDK::Sdk().mediation;
    // The epsilon lets a time a hair under the interval count as reached.
    return inter->TimeInter() + TavrickSDK::Interstitials::TIME_EPSILON >= static_cast<double>(interval) &&
           sdk && sdk->IsInterstitialReady();
}

void SpamAdsController::ShowIfDue(int time) {
    TavrickSDK::SdkHost* host = TavrickSDK::Sdk().host;
    if (host && host->IsFirstLoading())
        return;
    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    // The check passes once the stored count reaches FIRST_AD_TAB_CHANGE - 1; without a database
    // manager no countdown opens.
    if (!db || db->GetAmountClickTab() + 1 < CONFIG::FIRST_AD_TAB_CHANGE)
        return;
    if (!IsInterstitialDue() || IsShown())
        return;
    Show(time);
}

}  // namespace SpamAds
