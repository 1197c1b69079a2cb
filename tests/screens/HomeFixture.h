#pragma once
// Small worlds for the home screen's parts: the test doll (tests/doll) with the hub in front of it,
// a reference-sized UI root, and a scripted ad mediation SDK behind the real ad facade.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/MediationManager.h"
#include "sdk/SdkServices.h"
#include "shell/UIManager.h"
#include "tests/doll/DollFixture.h"
#include "tests/support/FakeMediation.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

namespace hometest {

// The doll, the hub (player = the doll, a no-ads notice) and the ad facade, started; a UI root of
// the reference size to build under.
struct PartsWorld : dolltest::Fixture {
    testsupport::FakeMediation ads;
    CoreUI::UIManager* hub = nullptr;
    engine::Node* noAds = nullptr;
    ui::RectTransform* root = nullptr;

    PartsWorld() {
        TavrickSDK::Sdk().mediation = &ads;
        noAds = scene.CreateNode("NoAds");
        engine::Node* hubNode = scene.CreateNode("Hub");
        hubNode->SetActive(false);
        hub = hubNode->AddComponent<CoreUI::UIManager>();
        hub->player = doll;
        hub->noadsGO = noAds;
        hubNode->SetActive(true);
        TavrickSDK::MediationManager::Instance();
        root = ui::CreateUiNode(scene, "Root", nullptr);
        root->SetSizeDelta({1080, 1920});
        Steps(3);
    }
    void Seconds(double s) { Steps(static_cast<int>(s * 60 + 0.5)); }
    bool NoAdsShown() const { return noAds->ActiveSelf(); }
};

}  // namespace hometest
