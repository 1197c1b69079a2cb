#pragma once
// The whole game booted headless for the saving-looks flow: scripted ads that count interstitial
// requests and end rewarded videos on demand, recorded attribution events and gallery saves, and
// helpers that walk home -> dressing -> background selection -> archives.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "doll/CharacterController.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "platform/GallerySaver.h"
#include "screens/archives/ArchivesDoubleItem.h"
#include "screens/archives/ArchivesItem.h"
#include "screens/archives/ArchivesScreen.h"
#include "screens/archives/ArchivesScroller.h"
#include "screens/archives/BGSelectionItem.h"
#include "screens/archives/BGSelectionScreen.h"
#include "screens/archives/ConfirmPopup.h"
#include "screens/dressup/GameScreen.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/AttributionSdk.h"
#include "sdk/MediationManager.h"
#include "sdk/SdkServices.h"
#include "shell/ArchiveFiles.h"
#include "shell/TransitionUI.h"
#include "shell/UIManager.h"
#include "tests/support/FakeMediation.h"
#include "tests/support/harness/GameHarness.h"
#include "ui/Button.h"
#include "ui/Canvas.h"

namespace savelook {

using DataCore::DataBaseManager;

struct Attribution final : TavrickSDK::AttributionSdk {
    std::vector<std::string> events;
    void SetHost(const std::string&, const std::string&) override {}
    void SendEvent(const std::string& name, const TavrickSDK::StringMap&) override { events.push_back(name); }
    void StartAdRevenue() override {}
    void LogAdRevenue(const std::string&, const std::string&, double, const std::string&,
                      const TavrickSDK::StringMap&) override {}
};

struct Gallery final : platform::GallerySaver {
    int saves = 0;
    bool SaveJpeg(std::string_view, std::string_view, std::span<const uint8_t>) override {
        ++saves;
        return true;
    }
};

struct World {
    testsupport::FakeMediation ads;  // outlive the game
    Attribution attribution;
    Gallery gallery;
    testsupport::GameHarness game;
    bool booted = false;

    explicit World(testsupport::HarnessOptions options = {},
                   const std::function<void(World&)>& beforeBoot = {})
        : game(options) {
        if (beforeBoot)
            beforeBoot(*this);
        booted = game.Boot();
        if (!booted)
            return;
        ads.rewardedAvailable = true;
        TavrickSDK::Sdk().mediation = &ads;
        TavrickSDK::Sdk().attribution = &attribution;
        TavrickSDK::MediationManager::Instance();
        CoreUI::SetGallerySaver(&gallery);
        Db().SetTutId(2);
        Db().SetShowedDailyBosnus(Services().Today());
        // Interstitials are due at once, so every request reaches the ad SDK.
        game.Prefs().SetInt("ads_interval", 0);
        Db().SetAmountClickTab(2);
    }
    ~World() { CoreUI::SetGallerySaver(nullptr); }

    DataBaseManager& Db() { return *DataBaseManager::Instance(); }
    CoreUI::UIManager& Hub() { return game.Hub(); }
    CoreUI::BGSelectionScreen* BG() {
        return dynamic_cast<CoreUI::BGSelectionScreen*>(Hub().bgSelectionScr.Get());
    }
    CoreUI::ArchivesScreen* Archives() {
        return dynamic_cast<CoreUI::ArchivesScreen*>(Hub().archivesScr.Get());
    }
    CoreUI::ConfirmPopup* Confirm() { return dynamic_cast<CoreUI::ConfirmPopup*>(Hub().confirmPop.Get()); }
    CoreUI::BGSelectionItem* Item(int id) {
        return BG() ? BG()->items[static_cast<size_t>(id)].Get() : nullptr;
    }
    bool Live(const engine::Component* c) { return c && c->GetNode().ActiveInHierarchy(); }
    bool Covered() { return Hub().transitionUI && Hub().transitionUI->IsLoading(); }

    bool ReachHome() {
        return booted && game.StepUntil([this] { return Live(Hub().homeScr.Get()) && !Covered(); }, 12) &&
               game.StepUntil([this] { return game.CanTap("HomeAvatarBtn"); }, 3);
    }
    // Free dressing from home, then take a shot; true once background selection has arrived.
    bool OpenBackgrounds() {
        if (!ReachHome() || !game.Tap("HomeAvatarBtn"))
            return false;
        return DressedToBackgrounds();
    }
    bool DressedToBackgrounds() {
        if (!game.StepUntil([this] { return Live(Hub().gameScr.Get()) && !Covered(); }, 6))
            return false;
        game.StepSeconds(1);
        if (!game.Tap("GameTakeAShotBtn"))
            return false;
        game.StepSeconds(1);
        return Live(BG());
    }
    // Save from background selection; true once the archives are up and uncovered.
    bool Save() {
        if (!game.Tap("BGSaveBtn"))
            return false;
        return game.StepUntil([this] { return Live(Archives()) && !Covered(); }, 4) &&
               (game.StepSeconds(0.6), true);
    }
    // Home's archives button; true once the grid is up.
    bool OpenArchivesFromHome() {
        if (!ReachHome() || !game.Tap("HomeCharacterBtn"))
            return false;
        const bool up = game.StepUntil([this] { return Live(Archives()) && !Covered(); }, 4);
        game.StepSeconds(0.6);
        return up;
    }

    // Rows of the grid as shown: each slot's archive id, 0 for a hidden slot.
    std::vector<std::pair<int, int>> Rows() {
        std::vector<std::pair<int, int>> out;
        CoreUI::ArchivesScreen* screen = Archives();
        if (!screen || !screen->archivesScroll)
            return out;
        std::vector<ui::CellView*> views = screen->archivesScroll->scroller->ActiveCellViews();
        for (ui::CellView* view : views) {
            auto* row = dynamic_cast<CoreUI::ArchivesDoubleItem*>(view);
            if (!row || !row->GetNode().ActiveSelf())
                continue;
            auto idOf = [](const engine::Ref<CoreUI::ArchivesItem>& item) {
                return item && item->GetNode().ActiveSelf() ? item->myId : 0;
            };
            out.emplace_back(idOf(row->leftItem), idOf(row->rightItem));
        }
        return out;
    }

    // Looks 1..n saved earlier: their thumbnails, outfits and backgrounds (outfit "" keeps the doll's).
    void SeedLooks(int n, const std::string& outfit = {}) {
        const CoreUI::ArchiveFiles files = CoreUI::ArchiveFiles::FromServices();
        engine::Picture picture;
        picture.width = picture.height = 16;
        for (int id = 1; id <= n; ++id) {
            picture.rgb.assign(16 * 16 * 3, static_cast<uint8_t>(id * 20));
            files.WriteJpeg(files.ThumbnailPath(id), picture);
            Db().SetArchivesFullItem(id, outfit.empty() ? Hub().GetDataAllItem() : outfit);
            Db().SetArchivesBackgroundId(id, id % 11);
        }
        Db().SetAmountSavedArchives(n);
    }

    // The rewarded ad asked for ends, paid or not; its callback arrives on the main thread.
    void FinishAd(bool earned) {
        if (earned && ads.rewarded.onAdRewarded)
            ads.rewarded.onAdRewarded();
        if (ads.rewarded.onAdClosed)
            ads.rewarded.onAdClosed();
        game.StepFrames(2);
    }
    void Screenshot(const std::string& name) {
        game.Screenshot(testsupport::GameHarness::BuildDir() / "test-output" / (name + ".png"));
    }
};

}  // namespace savelook
