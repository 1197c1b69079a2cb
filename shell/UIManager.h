#pragma once
// The shell's hub: canvas size, first loading, live screens, the stage, the transition cover,
// notices, delayed actions, archive files. One component for the whole run.
//
// Its operations are split over several sources by concern:
//   UIManager.cpp         creation, start, first loading, delayed actions, toast, notices, touch
//   UIManagerSpawn.cpp    the Spawn… operations over SpawnManager
//   UIManagerStage.cpp    stage, backgrounds, avatars, background configuration
//   UIManagerArchive.cpp  archive files and the gallery
//   UIManagerTransition.cpp  the transition cover entry points
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "doll/CatalogRecords.h"
#include "doll/CharacterEffect.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "foundation/Singleton.h"
#include "sdk/SdkHost.h"
#include "shell/BackgroundConfigData.h"
#include "shell/LiveScreens.h"
#include "shell/ScreenContracts.h"
#include "shell/SpawnRegistry.h"

namespace SimpleDoll {
class CharacterController;
class UISkeletonController;
}  // namespace SimpleDoll
namespace engine {
class Node;
class Renderable;
class SpriteRenderer;
}  // namespace engine
namespace ui {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace ui
namespace SpamAds {
class SpamAdsController;
}
class TripleVFXController;

namespace CoreUI {

class TransitionUI;
class LoadingScreen;
class SingleVFXController;
class DoubleVFXController;

// The live-screen fields (homeScr … opponent) come from LiveScreens.
class UIManager : public TSingleton<UIManager>, public LiveScreens, public TavrickSDK::SdkHost {
  public:
    using Action = std::function<void()>;

    UIManager();

    // Canvas size in reference units.
    float UI_Width = 1080, UI_Height = 1920;
    static constexpr float true_wid = 1080, true_hei = 1920;
    static constexpr float playerDuration = 0.5f;

    // Scene content (set by the scene builder).
    engine::Ref<engine::Node> noadsGO;
    engine::Ref<DoubleVFXController> touchVfx;
    engine::Ref<SingleVFXController> snowVfx;
    engine::Ref<TransitionUI> transitionUI;
    engine::Ref<ui::Image> gameBG;
    engine::Sprite homeBgSp;
    engine::Sprite pkCompletedSp;
    engine::Ref<SimpleDoll::CharacterController> player;
    engine::Ref<ui::RectTransform> highestParent;
    engine::Ref<LoadingScreen> loadingScr;
    engine::Ref<ui::Text> notiTxt;
    engine::Ref<SimpleDoll::UISkeletonController> characterLight;
    engine::Ref<engine::Node> characterDark;
    engine::Ref<engine::Node> characterSpotLight;
    engine::Ref<ui::Canvas> highestCanvas;
    engine::Ref<SpamAds::SpamAdsController> spamAds;
    std::string defaultItems;  // one outfit string per line
    std::shared_ptr<engine::Texture> defaultArchiveTex;

    // Values that connect the screens.
    engine::Sprite opponentAvatar;
    std::string opponentName;
    int themeId = 0;
    int selectedThemeId = 0;
    int editArchiveId = 0;
    bool isFirstLoading = false;
    bool isLoadBgConfigCompleted = false;
    AllBackgroundConfigData bgConfigData;
    std::map<int, engine::Sprite> dicAvatars;
    std::map<int, engine::Sprite> dicBackground;
    std::shared_ptr<engine::Texture> thumbnailTexture;
    engine::RoutineHandle noadsCorou{};
    engine::RoutineHandle showNotiCorou{};

    // The rectangle pointer positions are converted into (the touch effect's parent).
    ui::RectTransform* rectTransform() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- Shell and start-up ---
    void SetupPlatform();
    void MultiScreenUI();
    void EndFirstLoading() override;
    void OnShowHomeScreen();
    void ShuffleItemAtHome();
    // One line of defaultItems, drawn uniformly; the last piece may be empty when the text ends in
    // a line feed (QuickSetItem then keeps the doll as it is). The loading screen draws the same way.
    std::string DrawDefaultItem() const;
    // Seconds (any floating-point argument) or frame ends (any integer argument); 0 or less runs act
    // at once. The number in the name means nothing: all five are the same operation.
    template <std::integral T>
    void StartDelayAction(T frame, Action act) {
        DelayFrames(static_cast<int>(frame), std::move(act));
    }
#define VELMORA_DELAY_ACTION(name)                              \
    template <std::floating_point T>                            \
    void name(T time, Action act) {                             \
        DelaySeconds(static_cast<float>(time), std::move(act)); \
    }                                                           \
    template <std::integral T>                                  \
    void name(T frame, Action act) {                            \
        DelayFrames(static_cast<int>(frame), std::move(act));   \
    }
    VELMORA_DELAY_ACTION(StartDelayAction1)
    VELMORA_DELAY_ACTION(StartDelayAction2)
    VELMORA_DELAY_ACTION(StartDelayAction3)
    VELMORA_DELAY_ACTION(StartDelayAction4)
    VELMORA_DELAY_ACTION(StartDelayAction5)
#undef VELMORA_DELAY_ACTION
    void ShowNotification(const std::string& value, float duration);
    void HideNotification();
    void ShowNoAdsAvailable();
    void HideNoAds();
    void ShowSpamAds(int time);
    void HideSpamAds() override;
    void SetHighestParent(engine::Node* go);
    engine::Vec2 GetRectPositionMouse(engine::Vec3 mousePos) const;
    void ShowSnow();
    void HideSnow();
    std::vector<SimpleDoll::Tool::ItemPtr> GetItemUse(std::string_view categoryName) const;

    // Forwarded to the player's doll.
    void PlayEffect(EFFECT_CHARACTER effectType);
    void ChangeAnimation(int index, bool backToIdle, bool isLoop);
    void ChangeItem(const SimpleDoll::Tool::ItemData& item);
    void RemoveItem(const SimpleDoll::Tool::ItemData& item);
    void SaveDataMain();
    void RandomAllItem();
    std::string GetDataAllItem() const;
    void QuickSetItem(const std::string& combinedSkins);
    void ResetItem();
    void ReloadItem();

    // --- Spawning screens and popups (arguments reach the instance's Show) ---
    void SpawnHomeScreen();
    void SpawnGameScreen(int _editArchiveId);
    void SpawnSettingsPopup();
    void SpawnBGSelectionScreen();
    void SpawnArchivesScreen();
    void SpawnPKScreen();
    void SpawnRandomThemeScreen();
    void SpawnHintPopup(int themeId);
    void SpawnDailyBonusPopup();
    void SpawnLeaderBoardPopup();
    void SpawnPKCompletedScreen(bool isWin);
    void SpawnScoringScreen(int bonusPoint);
    void SpawnAvatarsPopup();
    void SpawnConfirmPopup(int deleteId);
    void SpawnRateView();
    void SpawnBuyItemPopup(int _cost, Action _completedAct);
    void SpawnOpponent();
    // A released instance stops being live at once, not only when it is freed at the frame's end.
    void ForgetInstance(const engine::Node* instance);

    // --- Transition cover ---
    void ShowTransition(Action act1, Action act2, float timeWait);
    void HideTransition(Action act);

    // --- Stage, backgrounds and avatars ---
    // (declared by the stage's source; see UIManagerStage.cpp)
    void SetBG(const engine::Sprite& _sp);
    void SetHomeBG();
    void SetPKCompletedBG();
    void SetChoosedBG(int id);
    engine::Sprite GetBG() const;
    void ShowCharacterDark();
    void HideCharacterDark();
    void ShowCharacterSpotLight();
    void HideCharacterSpotLight();
    void ShowPlayer(bool isHome);
    void HidePlayer();
    void SetPlayerPosInFirstLoading();
    void SetPlayerPosInHome();
    void SetPlayerPosInBGSelection();
    void SetPlayerPosInGameUp();
    void SetPlayerPosInGameDown();
    void SetPlayerPosInScoring();
    void SetPlayerPosInComplete();
    float GetMulPosInBattle() const;
    void PreloadAvatar();
    void LoadCharacterAvatarVer2(ui::Image* img, int id, Action act);
    void PreloadBackground();
    void LoadImageAssetFolder(ui::Image* target, const std::string& path, Action act);
    void LoadImageAssetFolder(engine::SpriteRenderer* target, const std::string& path, Action act);
    void LoadImageResources(ui::Image* target, const std::string& path, Action act);
    void LoadImageResources(engine::SpriteRenderer* target, const std::string& path, Action act);
    // Empty (logged) when path would leave the asset folder.
    std::string GetFileLocationAssetFolder(const std::string& path) const;
    void BackgroundRemoteConfigHandle(const std::string& json) override;
    // The version remote background entries are kept for: the project's VERSION.
    std::string appVersion;

  private:
    engine::Routine WaitBackgroundRemoteConfig();
    engine::Routine LoadBackgroundAssetFolderCorou(int id, Action act);
    std::shared_ptr<class StagePictureLoader> pictureLoader_;  // worker threads, started on first use
    StagePictureLoader& PictureLoader();
    bool backgroundPreloadStarted_ = false;

  public:
    // --- Archive files and gallery ---
    void SaveToArchives(std::function<void(bool)> act, int bgId);
    void SaveToGallery(std::function<void(bool)> act);
    std::string GetScreenshotPath(int id) const;
    std::string GetThumbnailPath(int id) const;
    void DeleteArchiveFile(int id);
    engine::Sprite LoadSpriteByPath(const std::string& path);
    bool CheckFileExist(const std::string& folder, const std::string& fileName) const;
    void DeleteFile(const std::string& folder, const std::string& fileName);
    // False when the picture could not be encoded or written.
    bool SaveTexturesToJpg(const std::shared_ptr<engine::Texture>& texture, int id);

    // SdkHost
    bool IsFirstLoading() const override {
        return isFirstLoading;
    }
    void InitCatalog(const std::string& itemDataJson) override;

  private:
    void DelaySeconds(float time, Action act);
    void DelayFrames(int frame, Action act);
};

}  // namespace CoreUI
