#pragma once
// The whole game headless up to home, with the settings and rating popups registered, the
// connectivity watch on the topmost canvas, and openers that record instead of opening.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "foundation/SoundManager.h"
#include "platform/Openers.h"
#include "screens/settings/NativeUtils.h"
#include "screens/settings/RateView.h"
#include "screens/settings/SettingsPopupController.h"
#include "screens/settings/SystemCheck.h"
#include "shell/GameScript.h"
#include "shell/SpawnManager.h"
#include "shell/TransitionUI.h"
#include "tests/screens/HomeWorld.h"
#include "ui/Canvas.h"

namespace settingstest {

struct RecordingUrlOpener final : platform::UrlOpener {
    std::vector<std::string> opened;
    bool OpenUrl(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
};

struct RecordingNetworkOpener final : platform::NetworkSettingsOpener {
    enum class Outcome { Opens, Fails, Throws };
    Outcome outcome = Outcome::Opens;
    int calls = 0;
    bool OpenNetworkSettings() override {
        ++calls;
        if (outcome == Outcome::Throws)
            throw std::runtime_error("no settings app");
        return outcome == Outcome::Opens;
    }
};

struct SettingsWorld : hometest::HomeWorld {
    RecordingUrlOpener urls;
    RecordingNetworkOpener wifi;
    SystemCheck* check = nullptr;

    explicit SettingsWorld(testsupport::HarnessOptions options = {}) : HomeWorld(2, options) {
        NativeUtils::SetUrlOpener(&urls);
        NativeUtils::SetNetworkSettingsOpener(&wifi);
        if (!booted)
            return;
        // The game registers the popups and builds the connectivity watch with its scene.
        check = game.Scene().FindObjectOfType<SystemCheck>();
        booted = check != nullptr;
    }
    ~SettingsWorld() {
        NativeUtils::SetUrlOpener(nullptr);
        NativeUtils::SetNetworkSettingsOpener(nullptr);
    }

    // Home settled (cover gone, buttons arrived).
    bool ReachSettledHome() {
        return ReachHome() && game.StepUntil([this] { return !Hub().transitionUI->IsLoading(); }, 3) &&
               game.StepUntil([this] { return game.CanTap("HomeSettingBtn"); }, 3);
    }
    // Opens the settings from home and waits out the zoom.
    CoreUI::SettingsPopupController* OpenSettings() {
        if (!game.Tap("HomeSettingBtn"))
            return nullptr;
        game.StepSeconds(0.3);
        return dynamic_cast<CoreUI::SettingsPopupController*>(Hub().settingsPop.Get());
    }
    RateView* OpenRateView() {
        Hub().SpawnRateView();
        game.StepSeconds(0.3);
        return dynamic_cast<RateView*>(Hub().rateView.Get());
    }
    // A tap where the battle button is (on its own canvas): whether it reached the button, which
    // starts the cover.
    bool BattleButtonTakesATap() {
        const auto pixel = CoreUI::FindTapTarget(game.Scene(), "HomeBattleBtn");
        if (!pixel)
            return false;
        game.TapPixel(*pixel);
        game.StepFrames(2);
        return Hub().transitionUI->IsLoading();
    }
    bool Playing(const std::string& id) { return CoreSound::SoundManager::Instance()->CheckPlayingSound(id); }
    std::string Shot(const std::string& name) {
        return (testsupport::GameHarness::BuildDir() / "test-output" / (name + ".png")).string();
    }
};

}  // namespace settingstest
