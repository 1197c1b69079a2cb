#pragma once
// The whole game booted headless (tests/support/harness), up to the home screen.
#include <string>

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "screens/home/HomeScreen.h"
#include "sdk/AnalyticsManager.h"
#include "shell/UIManager.h"
#include "tests/support/harness/GameHarness.h"

namespace hometest {

struct HomeWorld {
    testsupport::GameHarness game;
    bool booted = false;

    explicit HomeWorld(int tutorialStep = 2, testsupport::HarnessOptions options = {}) : game(options) {
        booted = game.Boot();
        if (booted) {
            Db().SetTutId(tutorialStep);
            // Today's daily bonus was seen already, so it does not pop over the home screen.
            Db().SetShowedDailyBosnus(Services().Today());
        }
    }

    DataCore::DataBaseManager& Db() { return *DataCore::DataBaseManager::Instance(); }
    CoreUI::UIManager& Hub() { return game.Hub(); }
    CoreUI::HomeScreen* Home() { return dynamic_cast<CoreUI::HomeScreen*>(game.Hub().homeScr.Get()); }
    bool HomeActive() {
        CoreUI::HomeScreen* home = Home();
        return home && home->GetNode().ActiveInHierarchy();
    }
    // Steps through the first loading up to the moment the home screen is revealed (made active
    // under the cover).
    bool ReachHome() {
        return booted && game.StepUntil([this] { return HomeActive(); }, 12);
    }
    engine::Node* Find(const std::string& name) { return game.Scene().FindNode(name); }
    // Analytics events so far (no analytics service runs in the harness, so they stay queued).
    const std::vector<std::string>& Events() {
        return TavrickSDK::AnalyticsManager::Instance()->PendingEvents();
    }
};

}  // namespace hometest
