#pragma once
// The shell's hub: one component for the whole run, and the one door the screens go through. It
// keeps the canvas size, the first loading, the touch feedback, the delayed actions and the values
// that connect the screens; the rest of its work is done by focused parts it forwards to:
//   SpawnManager + SpawnRules   the Spawn… operations (UIManagerSpawn.cpp)
//   Stage                       background, lights, snow and where the doll stands
//   PictureCache                avatars, backgrounds, picture loads, background configuration
//   Notices                     toast, no-ads notice, ad-break gate
//   ArchiveFiles                archived looks and the gallery (UIManagerArchive.cpp)
//   TransitionUI                the transition cover (UIManagerTransition.cpp)
// The fields those parts own stay reachable here under their own names.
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
#include "shell/Notices.h"
#include "shell/PictureCache.h"
#include "shell/ScreenContracts.h"
#include "shell/SpawnRegistry.h"
#include "shell/Stage.h"
#include "ui/Canvas.h"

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

  private:
    // Declared first: the fields below refer into them.
    PictureCache pictures_{*this};
    Stage stage_{pictures_};
    Notices notices_{*this};

  public:
    // Canvas size in reference units.
    float UI_Width = ui::kReferenceWidth, UI_Height = ui::kReferenceHeight;
    static constexpr float true_wid = ui::kReferenceWidth, true_hei = ui::kReferenceHeight;
    static constexpr float playerDuration = Stage::kPlayerDuration;

    // Scene content (set by the scene builder).
    engine::Ref<engine::Node>& noadsGO = notices_.noadsGO;
    engine::Ref<DoubleVFXController> touchVfx;
    engine::Ref<SingleVFXController>& snowVfx = stage_.snowVfx;
    engine::Ref<TransitionUI> transitionUI;
    engine::Ref<ui::Image>& gameBG = stage_.gameBG;
    engine::Sprite& homeBgSp = stage_.homeBgSp;
    engine::Sprite& pkCompletedSp = stage_.pkCompletedSp;
    engine::Ref<SimpleDoll::CharacterController>& player = stage_.player;
    engine::Ref<ui::RectTransform> highestParent;
    engine::Ref<LoadingScreen> loadingScr;
    engine::Ref<ui::Text>& notiTxt = notices_.notiTxt;
    engine::Ref<SimpleDoll::UISkeletonController>& characterLight = stage_.characterLight;
    engine::Ref<engine::Node>& characterDark = stage_.characterDark;
    engine::Ref<engine::Node>& characterSpotLight = stage_.characterSpotLight;
    engine::Ref<ui::Canvas> highestCanvas;
    engine::Ref<SpamAds::SpamAdsController>& spamAds = notices_.spamAds;
    std::string defaultItems;  // one outfit string per line
    std::shared_ptr<engine::Texture> defaultArchiveTex;

    // Values that connect the screens.
    engine::Sprite opponentAvatar;
    std::string opponentName;
    int themeId = 0;
    int selectedThemeId = 0;
    int editArchiveId = 0;
    bool isFirstLoading = false;
    bool& isLoadBgConfigCompleted = pictures_.isLoadBgConfigCompleted;
    AllBackgroundConfigData& bgConfigData = pictures_.bgConfigData;
    std::map<int, engine::Sprite>& dicAvatars = pictures_.dicAvatars;
    std::map<int, engine::Sprite>& dicBackground = pictures_.dicBackground;
    std::shared_ptr<engine::Texture> thumbnailTexture;
    engine::RoutineHandle& noadsCorou = notices_.noadsCorou;
    engine::RoutineHandle& showNotiCorou = notices_.showNotiCorou;
    // The version remote background entries are kept for: the project's VERSION.
    std::string& appVersion = pictures_.appVersion;

    // The rectangle pointer positions are converted into (the touch effect's parent).
    ui::RectTransform* rectTransform() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- Shell and start-up ---
    void SetupPlatform();
    // The canvas size for the renderer's output, or for screenBeforeRenderer while there is none.
    void MultiScreenUI();
    engine::PixelSize screenBeforeRenderer;
    void EndFirstLoading() override;
    void OnShowHomeScreen();
    void ShuffleItemAtHome();
    // One line of defaultItems, drawn uniformly; the last piece may be empty when the text ends in
    // a line feed (QuickSetItem then keeps the doll as it is). The loading screen draws the same way.
    std::string DrawDefaultItem() const;
    // Uploads the doll's atlas pages, one a frame from the next frame on, then runs `done`: a page
    // is a large upload, and all of them in one frame would stall the loading screen. After them,
    // one a frame, the pictures start-up loaded before the renderer and nothing has drawn yet.
    void UploadDollPagesThen(Action done);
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
    void SetHighestParent(engine::Node* go);
    engine::Vec2 GetRectPositionMouse(engine::Vec3 mousePos) const;
    std::vector<SimpleDoll::Tool::ItemPtr> GetItemUse(std::string_view categoryName) const;

    // --- Notices ---
    void ShowNotification(const std::string& value, float duration) {
        notices_.ShowNotification(value, duration);
    }
    void HideNotification() {
        notices_.HideNotification();
    }
    void ShowNoAdsAvailable() {
        notices_.ShowNoAdsAvailable();
    }
    void HideNoAds() {
        notices_.HideNoAds();
    }
    void ShowSpamAds(int time) {
        notices_.ShowSpamAds(time, isFirstLoading);
    }
    void HideSpamAds() override {
        notices_.HideSpamAds();
    }

    // Forwarded to the player's doll; nothing happens without one.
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

    // --- Stage ---
    void SetBG(const engine::Sprite& _sp) {
        stage_.SetBG(_sp);
    }
    void SetHomeBG() {
        stage_.SetHomeBG();
    }
    void SetPKCompletedBG() {
        stage_.SetPKCompletedBG();
    }
    void SetChoosedBG(int id) {
        stage_.SetChoosedBG(id);
    }
    engine::Sprite GetBG() const {
        return stage_.GetBG();
    }
    void ShowCharacterDark() {
        stage_.ShowCharacterDark();
    }
    void HideCharacterDark() {
        stage_.HideCharacterDark();
    }
    void ShowCharacterSpotLight() {
        stage_.ShowCharacterSpotLight();
    }
    void HideCharacterSpotLight() {
        stage_.HideCharacterSpotLight();
    }
    void ShowSnow() {
        stage_.ShowSnow();
    }
    void HideSnow() {
        stage_.HideSnow();
    }
    void ShowPlayer(bool isHome) {
        stage_.ShowPlayer(isHome);
    }
    void HidePlayer() {
        stage_.HidePlayer();
    }
    void SetPlayerPosInFirstLoading() {
        stage_.SetPlayerPosInFirstLoading();
    }
    void SetPlayerPosInHome() {
        stage_.SetPlayerPosInHome();
    }
    void SetPlayerPosInBGSelection() {
        stage_.SetPlayerPosInBGSelection();
    }
    void SetPlayerPosInGameUp() {
        stage_.SetPlayerPosInGameUp(gameScr.Get());
    }
    void SetPlayerPosInGameDown() {
        stage_.SetPlayerPosInGameDown();
    }
    void SetPlayerPosInScoring() {
        stage_.SetPlayerPosInScoring(GetMulPosInBattle());
    }
    void SetPlayerPosInComplete() {
        stage_.SetPlayerPosInComplete();
    }
    float GetMulPosInBattle() const;

    // --- Pictures and the background configuration ---
    void PreloadAvatar() {
        pictures_.PreloadAvatar();
    }
    void LoadCharacterAvatarVer2(ui::Image* img, int id, Action act) {
        pictures_.LoadCharacterAvatarVer2(img, id, std::move(act));
    }
    void PreloadBackground() {
        pictures_.PreloadBackground();
    }
    void LoadImageAssetFolder(ui::Image* target, const std::string& path, Action act) {
        pictures_.LoadImageAssetFolder(target, path, std::move(act));
    }
    void LoadImageAssetFolder(engine::SpriteRenderer* target, const std::string& path, Action act) {
        pictures_.LoadImageAssetFolder(target, path, std::move(act));
    }
    void LoadImageResources(ui::Image* target, const std::string& path, Action act) {
        pictures_.LoadImageResources(target, path, std::move(act));
    }
    void LoadImageResources(engine::SpriteRenderer* target, const std::string& path, Action act) {
        pictures_.LoadImageResources(target, path, std::move(act));
    }
    // Empty (logged) when path would leave the asset folder.
    std::string GetFileLocationAssetFolder(const std::string& path) const {
        return pictures_.GetFileLocationAssetFolder(path);
    }
    void BackgroundRemoteConfigHandle(const std::string& json) override {
        pictures_.BackgroundRemoteConfigHandle(json);
    }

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
    // Escape and Enter (UIManagerKeys.cpp).
    void HandleKeys();
    void DelaySeconds(float time, Action act);
    void DelayFrames(int frame, Action act);
    void UploadDollPagesAfter(int frames, Action done);
    void UploadDeferredPicturesAfter(int frames);
};

}  // namespace CoreUI
