// Stage, backgrounds and avatars: the background behind the screens, the light and backdrop behind
// the doll, where each screen puts the doll, the avatar and background caches, the picture loaders
// other screens use, and the remote background configuration.
#include <spdlog/spdlog.h>

#include <string>

#include "doll/CharacterController.h"
#include "doll/UISkeletonController.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "foundation/GameServices.h"
#include "platform/Files.h"
#include "shell/BackgroundConfigJson.h"
#include "shell/GameResources.h"
#include "shell/StageContracts.h"
#include "shell/StagePictureLoader.h"
#include "shell/UIManager.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace CoreUI {

namespace {

// Pictures are numbered from 1 to this count. The preload starts one load for each number, so
// raising it needs a matching Background/<id>.jpg file.
constexpr int kBackgroundCount = 10;
// ShowPlayer recognises a parked doll by x > 15, so this must stay above that threshold and every
// placement must stay below it.
constexpr float kParkedX = 16;  // hidden: off stage to the right
// Same spot as kHome: a doll coming back from its parked place starts its next move from here.
constexpr engine::Vec3 kStandPosition{0, -5.45f, 0};

// Where one screen wants the doll. isHome goes to ShowPlayer, where it decides whether the spot
// light is on; scale is used for all three axes, and position is local to the doll's parent.
struct Placement {
    const char* layer;
    bool isHome;
    float scale;
    engine::Vec3 position;
};

void SetActive(engine::Node* node, bool active) {
    if (node)
        node->SetActive(active);
}

// Does nothing when the light is missing or its node has no RectTransform.
void SetLightAt(SimpleDoll::UISkeletonController* light, engine::Vec2 at) {
    if (!light)
        return;
    if (auto* rect = light->GetNode().GetComponent<ui::RectTransform>())
        rect->SetAnchoredPosition(at);
}

// Gives a loaded picture to whichever target asked, if it still exists.
void GiveSprite(ui::Image* target, engine::Sprite sprite) {
    target->sprite = std::move(sprite);
}
void GiveSprite(engine::SpriteRenderer* target, engine::Sprite sprite) {
    target->sprite = std::move(sprite);
}

// The file, target and act are taken by value so they live in the coroutine across the wait; the
// loader and scene are references and must outlive it. The target is a Ref because its node may be
// destroyed while the picture loads.
template <class Target>
engine::Routine LoadInto(StagePictureLoader& loader, engine::Scene& scene, std::filesystem::path file,
                         engine::Ref<Target> target, std::function<void()> act) {
    std::shared_ptr<engine::Texture> texture;
    co_await loader.LoadTexture(scene, file, &texture);
    // A failed load or a vanished target ends here without running act, so callers can't count on
    // act as a signal that the load is over.
    if (!texture || !target)
        co_return;
    // Resource pictures join the shared cache, so a later synchronous look-up finds them.
    GameResources::Put(texture->Name(), texture);
    GiveSprite(target.Get(), engine::Sprite::Whole(texture));
    // Runs right after the sprite was assigned, with no wait between, so act may read the new
    // picture back from the target. SetChoosedBG and LoadCharacterAvatarVer2 fill their caches
    // that way.
    if (act)
        act();
}

}  // namespace

// Created on first use, then shared by every load started from this hub. The member keeps it alive
// for the running routines, which hold only a reference.
StagePictureLoader& UIManager::PictureLoader() {
    if (!pictureLoader_)
        pictureLoader_ = std::make_shared<StagePictureLoader>();
    return *pictureLoader_;
}

// --- Background and lights ---

void UIManager::SetBG(const engine::Sprite& _sp) {
    if (!gameBG)
        return;
    gameBG->sprite = _sp;
    gameBG->GetNode().SetActive(true);
}

void UIManager::SetHomeBG() {
    SetBG(homeBgSp);
    SetLightAt(characterLight.Get(), {0, 0});
}

void UIManager::SetPKCompletedBG() {
    SetBG(pkCompletedSp);
}

// An id of 0 or less means the home background with the dark backdrop on. A positive id turns the
// backdrop off, moves the light 3000 units aside and shows the numbered picture, from the cache
// when it is there.
void UIManager::SetChoosedBG(int id) {
    if (id <= 0) {
        SetHomeBG();
        ShowCharacterDark();
        return;
    }
    HideCharacterDark();
    SetLightAt(characterLight.Get(), {3000, 0});
    if (!gameBG)
        return;
    if (auto it = dicBackground.find(id); it != dicBackground.end()) {
        SetBG(it->second);
        return;
    }
    // Until the load finishes the previous background stays on screen. If it fails the callback
    // never runs, nothing is cached, and the next choice of this id tries again.
    LoadImageAssetFolder(gameBG.Get(), "Background/" + std::to_string(id) + ".jpg", [this, id] {
        if (!gameBG)
            return;
        dicBackground[id] = gameBG->sprite;
        gameBG->GetNode().SetActive(true);
    });
}

engine::Sprite UIManager::GetBG() const {
    return gameBG ? gameBG->sprite : engine::Sprite{};
}

void UIManager::ShowCharacterDark() {
    SetActive(characterDark.Get(), true);
}
void UIManager::HideCharacterDark() {
    SetActive(characterDark.Get(), false);
}
void UIManager::ShowCharacterSpotLight() {
    SetActive(characterSpotLight.Get(), true);
}
void UIManager::HideCharacterSpotLight() {
    SetActive(characterSpotLight.Get(), false);
}

// --- The doll ---

void UIManager::ShowPlayer(bool isHome) {
    if (SimpleDoll::CharacterController* doll = player.Get()) {
        engine::Node& node = doll->GetNode();
        // Only a doll parked by HidePlayer is brought back. One already on stage keeps its
        // position, so the next tween starts from where it stands.
        if (node.LocalPosition().x > 15)
            node.SetLocalPosition(kStandPosition);
        node.SetActive(true);
        doll->ChangeAnimation(0, false, false);
    }
    // Set even without a doll, so the light follows the screen alone: on for home, off for every
    // other placement.
    SetActive(characterSpotLight.Get(), isHome);
}

void UIManager::HidePlayer() {
    // The node is moved away rather than deactivated; ShowPlayer undoes this by looking at x.
    if (player)
        player->GetNode().SetLocalPosition({kParkedX, 0, 0});
    HideCharacterSpotLight();
    HideSnow();
}

namespace {

// Scale and position share one duration, so they arrive together. The doll must not be null, and
// tweens already running on the node have to be killed by the caller.
void MoveDoll(SimpleDoll::CharacterController* doll, float scale, engine::Vec3 position) {
    engine::Node* node = &doll->GetNode();
    engine::Tween::Scale(node, {scale, scale, scale}, UIManager::playerDuration);
    engine::Tween::MoveLocal(node, position, UIManager::playerDuration);
}

void SetLayer(SimpleDoll::CharacterController* doll, const char* layer) {
    if (doll)
        doll->GetNode().SetLayer(engine::LayerFromName(layer));
}

// Same spot and scale as kHome, but with the spot light off.
constexpr Placement kFirstLoading{"Character", false, 1.1f, {0, -5.45f, 0}};
constexpr Placement kHome{"Character", true, 1.1f, {0, -5.45f, 0}};
constexpr Placement kBGSelection{"Character", false, 1, {0, -3.85f, 0}};
// Double size moves the doll's origin far down, from -3.9 to -14.5, to bring the head into view.
constexpr Placement kGameUpHead{"Character", false, 2, {0, -14.5f, 0}};
constexpr Placement kGameUpOther{"Character", false, 1, {0, -3.9f, 0}};
constexpr Placement kGameDown{"Character", false, 1.3f, {0, -6.25f, 0}};
constexpr Placement kComplete{"Character", false, 1, {0, -6.5f, 0}};

// Layer, show, then a fresh tween from wherever the doll is.
void Place(UIManager& hub, const Placement& p) {
    SetLayer(hub.player.Get(), p.layer);
    // Must come before the tween: it takes a parked doll back on stage, which would otherwise
    // slide in from x = 16.
    hub.ShowPlayer(p.isHome);
    if (SimpleDoll::CharacterController* doll = hub.player.Get()) {
        // An older tween left running would go on writing the same scale and position as the new
        // pair.
        engine::Tween::KillTweensOf(&doll->GetNode());
        MoveDoll(doll, p.scale, p.position);
    }
}

}  // namespace

void UIManager::SetPlayerPosInFirstLoading() {
    Place(*this, kFirstLoading);
}
void UIManager::SetPlayerPosInHome() {
    Place(*this, kHome);
}
void UIManager::SetPlayerPosInBGSelection() {
    Place(*this, kBGSelection);
}
void UIManager::SetPlayerPosInGameDown() {
    Place(*this, kGameDown);
}
void UIManager::SetPlayerPosInScoring() {
    // Built on each call because x depends on the screen's shape: with a height to width ratio of
    // 16:9 the factor is 1.3125 and x is about -2.76.
    Place(*this, {"UI", false, 0.7f, {-2.1f * GetMulPosInBattle(), -2.25f, 0}});
}
void UIManager::SetPlayerPosInComplete() {
    Place(*this, kComplete);
}

// Unlike the other placements this moves the doll only when the zoom state changes. The game
// screen says which state it wants through IsScaleUpCharacter, and its isScaleUp remembers the
// last one applied, so repeated calls don't replay the zoom effect.
void UIManager::SetPlayerPosInGameUp() {
    SetLayer(player.Get(), kGameUpOther.layer);
    ShowPlayer(false);
    auto* screen = dynamic_cast<StageZoomScreen*>(gameScr.Get());
    SimpleDoll::CharacterController* doll = player.Get();
    // Without a zoom-capable game screen or a doll there is no move, and isScaleUp stays as it
    // was, so a later call can still apply the zoom.
    if (!screen || !doll)
        return;
    engine::Tween::KillTweensOf(&doll->GetNode());
    const bool wish = screen->IsScaleUpCharacter();
    if (screen->isScaleUp == wish)
        return;
    const Placement& p = wish ? kGameUpHead : kGameUpOther;
    MoveDoll(doll, p.scale, p.position);
    doll->PlayEffect(EFFECT_CHARACTER::ZOOM_IN_OUT);
    screen->isScaleUp = wish;
}

// Is 1 on a screen 2.3333 times as high as it is wide and grows as the screen gets relatively
// wider. Both UI sizes must be non-zero.
float UIManager::GetMulPosInBattle() const {
    const float ratio = UI_Height / UI_Width;
    return 2.3333333f / ratio;
}

// --- Pictures ---

void UIManager::PreloadAvatar() {
    // Fills the cache that LoadCharacterAvatarVer2 looks in first, so these eight are shown
    // without a wait.
    for (int k = 1; k <= 8; ++k) dicAvatars[k] = GameResources::Sprite("Avatars/" + std::to_string(k));
}

// With a cached avatar act runs before this returns; otherwise it runs later from the load
// routine, and not at all if the picture can't be loaded. Callers must cope with both timings.
void UIManager::LoadCharacterAvatarVer2(ui::Image* img, int id, Action act) {
    if (!img)
        return;
    if (auto it = dicAvatars.find(id); it != dicAvatars.end()) {
        img->sprite = it->second;
        img->GetNode().SetActive(true);
        if (act)
            act();
        return;
    }
    LoadImageResources(img, "Avatars/" + std::to_string(id),
                       [this, ref = engine::Ref<ui::Image>(img), id, act = std::move(act)] {
                           if (ref)
                               dicAvatars[id] = ref->sprite;
                           if (act)
                               act();
                       });
}

void UIManager::PreloadBackground() {
    // One preload for the whole run, however often this is asked for.
    if (backgroundPreloadStarted_)
        return;
    backgroundPreloadStarted_ = true;
    StartRoutine(WaitBackgroundRemoteConfig());
}

// Waits until BackgroundRemoteConfigHandle has run, since the configuration decides which file
// each id uses. The loads are then started side by side, not one after another.
engine::Routine UIManager::WaitBackgroundRemoteConfig() {
    co_await engine::WaitUntil([this] { return isLoadBgConfigCompleted; });
    for (int id = 1; id <= kBackgroundCount; ++id) StartRoutine(LoadBackgroundAssetFolderCorou(id, nullptr));
}

// Loads one background into dicBackground. An entry marked isReplace switches the folder, so id 3
// comes from ReplaceBg/3.jpg instead of Background/3.jpg, and the first such entry wins. On
// failure nothing is cached and SetChoosedBG loads the picture on demand.
engine::Routine UIManager::LoadBackgroundAssetFolderCorou(int id, Action act) {
    std::string path = "Background/" + std::to_string(id) + ".jpg";
    for (const BackgroundConfigData& entry : bgConfigData.data) {
        if (entry.id == id && entry.isReplace) {
            path = "ReplaceBg/" + std::to_string(id) + ".jpg";
            break;
        }
    }
    const std::string file = GetFileLocationAssetFolder(path);
    if (file.empty())
        co_return;
    std::shared_ptr<engine::Texture> texture;
    co_await PictureLoader().LoadTexture(GetNode().GetScene(), file, &texture);
    if (!texture)
        co_return;
    dicBackground[id] = engine::Sprite::Whole(std::move(texture));
    if (act)
        act();
}

// The path is relative to the asset folder and includes its extension. With no target or an
// unresolved path nothing starts and act is dropped.
void UIManager::LoadImageAssetFolder(ui::Image* target, const std::string& path, Action act) {
    const std::string file = GetFileLocationAssetFolder(path);
    if (!target || file.empty())
        return;
    StartRoutine(LoadInto(PictureLoader(), GetNode().GetScene(), file, engine::Ref<ui::Image>(target),
                          std::move(act)));
}

void UIManager::LoadImageAssetFolder(engine::SpriteRenderer* target, const std::string& path, Action act) {
    const std::string file = GetFileLocationAssetFolder(path);
    if (!target || file.empty())
        return;
    StartRoutine(LoadInto(PictureLoader(), GetNode().GetScene(), file,
                          engine::Ref<engine::SpriteRenderer>(target), std::move(act)));
}

// The path has no extension: "Avatars/3" is looked up as a .png or .jpg. When neither is found the
// target keeps its sprite and act isn't run.
void UIManager::LoadImageResources(ui::Image* target, const std::string& path, Action act) {
    if (!target)
        return;
    const auto file = GameResources::ResourceFile(path, {".png", ".jpg"});
    if (!file) {
        spdlog::warn("resources: no picture '{}'", path);
        return;
    }
    StartRoutine(LoadInto(PictureLoader(), GetNode().GetScene(), *file, engine::Ref<ui::Image>(target),
                          std::move(act)));
}

void UIManager::LoadImageResources(engine::SpriteRenderer* target, const std::string& path, Action act) {
    if (!target)
        return;
    const auto file = GameResources::ResourceFile(path, {".png", ".jpg"});
    if (!file) {
        spdlog::warn("resources: no picture '{}'", path);
        return;
    }
    StartRoutine(LoadInto(PictureLoader(), GetNode().GetScene(), *file,
                          engine::Ref<engine::SpriteRenderer>(target), std::move(act)));
}

std::string UIManager::GetFileLocationAssetFolder(const std::string& path) const {
    // Paths come from other screens and, through them, from remote data: never outside the folder.
    const auto file = platform::ResolveInside(Services().files.assetDir, path);
    // Empty means the path did not resolve inside the folder; the loaders above stop on it.
    return file ? file->string() : std::string{};
}

// --- Configuration ---

void UIManager::BackgroundRemoteConfigHandle(const std::string& json) {
    // Even an empty JSON object needs two characters, so anything shorter counts as no
    // configuration.
    if (json.size() < 2) {
        spdlog::info("Background remote config null!!!");
    } else {
        const BackgroundConfigParse parsed = ParseBackgroundConfigJson(json);
        switch (parsed.status) {
            case BackgroundConfigParse::Status::Absent:
                break;
            case BackgroundConfigParse::Status::Failed:
                spdlog::error("Background remote config: {}", parsed.error);
                // Drops entries taken earlier too, so every id falls back to its Background
                // picture.
                bgConfigData = AllBackgroundConfigData{};
                break;
            case BackgroundConfigParse::Status::Parsed:
                // Only entries for this app version are kept, and they are added to those already
                // held.
                for (const BackgroundConfigData& entry : parsed.value.data)
                    if (entry.version == appVersion)
                        bgConfigData.data.push_back(entry);
                break;
        }
    }
    // Set last and on every branch: the preload reads bgConfigData once this is true, and would
    // wait forever if an empty or broken configuration left it false.
    isLoadBgConfigCompleted = true;
}

}  // namespace CoreUI
