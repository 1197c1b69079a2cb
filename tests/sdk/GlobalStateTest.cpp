#include <gtest/gtest.h>

#include "tests/sdk/SdkFixture.h"

using namespace sdktest;

// A run of the game leaves quit marks, flags, listeners and services behind; the one reset puts
// all of them back, so the next world starts as a new process would.
TEST(SdkGlobalState, OneResetClearsQuitMarksFlagsListenersAndServices) {
    SdkWorld w;
    w.PlayerPastTheGates();
    w.StartSdk();
    w.Step(3);
    ASSERT_TRUE(AnalyticsManager::IsReady());
    MediationManager::IsSkipResumeAds = true;
    MediationManager::onAdsStateChange.AddListener([](bool) {});
    AnalyticsManager::onAnalyticsInitSuccess.AddListener([] {});

    w.scene.reset();  // the managers are destroyed: the quit marks are set
    engine::Scene next;
    engine::Scene::SetCurrent(&next);
    EXPECT_EQ(MediationManager::Instance(), nullptr) << "nothing is created during teardown";

    ResetGlobalState();
    EXPECT_FALSE(AnalyticsManager::IsReady());
    EXPECT_FALSE(MediationManager::IsSkipResumeAds);
    EXPECT_FALSE(MediationManager::IsShowingAds());
    EXPECT_EQ(MediationManager::onAdsStateChange.ListenerCount(), 0u);
    EXPECT_EQ(AnalyticsManager::onAnalyticsInitSuccess.ListenerCount(), 0u);
    EXPECT_EQ(Sdk().mediation, nullptr);
    EXPECT_EQ(Sdk().host, nullptr);
    EXPECT_FALSE(SDKManager::Exists());

    engine::Scene::SetCurrent(&next);
    MediationManager* again = MediationManager::Instance();
    ASSERT_NE(again, nullptr) << "the quit mark is gone";
    EXPECT_EQ(&again->GetScene(), &next);
    ResetGlobalState();
}
