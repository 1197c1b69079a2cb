/*
 * Runs the hub that the screens and the layers below share. Awake sizes the canvas and fills the
 * port callbacks, Start shows the loading screen and spreads the preloading over later frames, and
 * Update answers presses with an effect and a sound. The port callbacks look the hub up on each
 * call, so they give an empty answer or do nothing when there is none. Calls about the doll go to
 * the player and are skipped while it is null.
 */
#include "shell/UIManager.h"

#include <spdlog/spdlog.h>

#include <random>
#include <string>

#include "doll/CategoryController.h"
#include "doll/CharacterController.h"
#include "doll/UISkeletonController.h"
#include "engine/NodeTweens.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "foundation/GamePorts.h"
#include "foundation/SoundManager.h"
#include "sdk/SpamAdsController.h"
#include "shell/DoubleVFXController.h"
#include "shell/GameResources.h"
#include "shell/LoadingScreen.h"
#include "shell/SingleVFXController.h"
#include "shell/TransitionUI.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiTweens.h"

namespace CoreUI {

namespace {

// Splits the text at newlines and draws one piece with equal chance. There is at least one piece
// even for empty text, so the range 0 to size - 1 is valid. "a\nb" gives two pieces; a trailing
// newline adds an empty piece that can be drawn too.
std::string RandomLine(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(Extensions::Rng())];
}

// Calls act unchecked, and an empty std::function throws when called, so DelaySeconds filters out
// empty actions first.
engine::Routine WaitThenRun(float seconds, std::function<void()> act) {
    co_await engine::WaitSeconds(seconds);
    act();
}

// Counts frame ends, the current frame's included: started in the middle of a frame, 1 runs act at
// the end of that frame and 2 at the end of the next.
engine::Routine WaitFrameEndsThenRun(int frames, std::function<void()> act) {
    for (int i = 0; i < frames; ++i) co_await engine::WaitEndOfFrame();
    act();
}

}  // namespace

UIManager::UIManager() {
    appVersion = VELMORA_VERSION;
}

// The parent of the touch effect, whose space GetRectPositionMouse converts into. Null when there
// is no effect or it has no parent.
ui::RectTransform* UIManager::rectTransform() const {
    DoubleVFXController* vfx = touchVfx.Get();
    if (!vfx || !vfx->GetNode().Parent())
        return nullptr;
    return vfx->GetNode().Parent()->GetComponent<ui::RectTransform>();
}

void UIManager::Awake() {
    TSingleton<UIManager>::Awake();
    SetupPlatform();
    MultiScreenUI();
    if (noadsGO)
        noadsGO->SetActive(false);
    if (touchVfx)
        touchVfx->GetNode().SetActive(false);
    HideNotification();
    isLoadBgConfigCompleted = false;
    bgConfigData = AllBackgroundConfigData{};
    // What the layers below reach through the hub.
    GamePorts& ports = Ports();
    ports.openDailyBonus = [] {
        if (UIManager* hub = UIManager::Instance())
            hub->SpawnDailyBonusPopup();
    };
    ports.isBattleContext = [] {
        UIManager* hub = UIManager::Instance();
        if (!hub)
            return false;
        // Generic because the screens have different types. A null screen counts as not shown, and
        // so does one whose parent is inactive.
        auto shown = [](const auto& screen) { return screen && screen->GetNode().ActiveInHierarchy(); };
        return shown(hub->randThemeScr) || shown(hub->pkScr) || shown(hub->scoringScr) ||
               shown(hub->pkCompletedScr) || (shown(hub->gameScr) && hub->themeId >= 1);
    };
    ports.stageBackground = [] {
        UIManager* hub = UIManager::Instance();
        return hub ? hub->GetBG() : engine::Sprite{};
    };
    ports.canvasSize = [] {
        UIManager* hub = UIManager::Instance();
        return hub ? engine::Vec2{hub->UI_Width, hub->UI_Height} : engine::Vec2{};
    };
}

void UIManager::Start() {
    HideSpamAds();
    if (loadingScr)
        loadingScr->Show();
    StartDelayAction(2, [this] {
        PreloadAvatar();
        PreloadBackground();
        // The light is null when its skeleton is missing.
        if (characterLight)
            characterLight->PlayAnimationLooped("animation", 0);
    });
    // One full-screen upload a frame, behind the loading screen.
    StartDelayAction(3, [this] { stage_.HomePicture(); });
    StartDelayAction(4, [this] { stage_.ResultPicture(); });
}

void UIManager::UploadDollPagesThen(Action done) {
    UploadDollPagesAfter(2, std::move(done));
}

// Reschedules itself with a delay of 1 for as long as UploadDollPage returns true. With two true
// answers and then false, three steps run, and the third calls done.
void UIManager::UploadDollPagesAfter(int frames, Action done) {
    // At the end of the frame after this one: the current frame may be the first, which waits for
    // nothing it does not show.
    StartDelayAction(frames, [this, done = std::move(done)] {
        if (stage_.UploadDollPage()) {
            // The captured done is const in this lambda, so each round passes on a copy.
            UploadDollPagesAfter(1, done);
            return;
        }
        if (done)
            done();
        // Starts only after the last doll page and done, so the deferred pictures never delay the
        // doll.
        UploadDeferredPicturesAfter(1);
    });
}

void UIManager::UploadDeferredPicturesAfter(int frames) {
    StartDelayAction(frames, [this] {
        if (GameResources::UploadDeferred())
            UploadDeferredPicturesAfter(1);
    });
}

void UIManager::SetupPlatform() {
    // Nothing to set here: the platform loop runs at 60 frames a second without vertical sync, and
    // the engine reports only the primary pointer, so multi-touch is off by construction.
}

// Takes the renderer's output size, or screenBeforeRenderer while there is no renderer. If either
// side is not positive, the design size true_wid x true_hei stands in, so the canvas is never
// computed from an empty window.
void UIManager::MultiScreenUI() {
    engine::Vec2 screen{true_wid, true_hei};
    const engine::Renderer* renderer = engine::Renderer::Current();
    const engine::PixelSize out = renderer ? renderer->OutputSize() : screenBeforeRenderer;
    if (out.width > 0 && out.height > 0)
        screen = {static_cast<float>(out.width), static_cast<float>(out.height)};
    const engine::Vec2 size = ui::Canvas::ExpandSize(screen.x, screen.y, true_wid, true_hei);
    UI_Width = size.x;
    UI_Height = size.y;
    // This also parks the cover beyond the right edge and hides it, so a call during a transition
    // uncovers the screen.
    if (transitionUI)
        transitionUI->MultiScreen(UI_Width, UI_Height);
}

void UIManager::EndFirstLoading() {
    if (loadingScr)
        loadingScr->EndFirstLoading();
}

void UIManager::OnShowHomeScreen() {
    ShowSnow();
    if (homeScr)
        homeScr->Show();
    if (player)
        player->PlayEffect(EFFECT_CHARACTER::APPEARANCE);
}

// Reloads the doll when the database has character items; otherwise dresses her in one random line
// of defaultItems.
void UIManager::ShuffleItemAtHome() {
    if (!player)
        return;
    if (!DataCore::DataBaseManager::Instance()->GetItemCharacter().empty()) {
        player->ReloadItem();
        return;
    }
    player->QuickSetItem(DrawDefaultItem());
}

std::string UIManager::DrawDefaultItem() const {
    return RandomLine(defaultItems);
}

// A zero or negative time runs act inside this call, before it returns, so the caller's state must
// already be ready for it. An empty act is dropped.
void UIManager::DelaySeconds(float time, Action act) {
    if (!act)
        return;
    if (time <= 0) {
        act();
        return;
    }
    StartRoutine(WaitThenRun(time, std::move(act)));
}

// Follows the same rules as DelaySeconds: zero or less runs act at once, and an empty act is
// ignored.
void UIManager::DelayFrames(int frame, Action act) {
    if (!act)
        return;
    if (frame <= 0) {
        act();
        return;
    }
    StartRoutine(WaitFrameEndsThenRun(frame, std::move(act)));
}

void UIManager::Update() {
    // Touch feedback on every press anywhere, the loading screen included.
    HandleKeys();
    // Keys are handled before this point because the return below ends the update in frames
    // without a press.
    engine::Input& input = GetNode().GetScene().GetInput();
    if (!input.PointerPressed())
        return;
    if (DoubleVFXController* vfx = touchVfx.Get()) {
        const engine::Vec2 at =
            GetRectPositionMouse({input.PointerPosition().x, input.PointerPosition().y, 0});
        if (auto* rect = vfx->GetNode().GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition(at);
        // Set whether or not the effect has a rectangle, so a plain node lands on the press too.
        vfx->GetNode().SetLocalPosition({at.x, at.y, 0});
        // The cast selects the overload that takes a node; null leaves the parent unspecified.
        vfx->Play(static_cast<engine::Node*>(nullptr), false, false);
    }
    CoreSound::SoundManager::Instance()->PlaySound("Tap", false, 1, -1);
}

// Turns window pixels into a canvas point, then applies the inverse world matrix of the effect's
// parent. If that parent is only shifted by (100, 50), canvas point (300, 250) becomes (200, 200).
// Without a canvas the pixels come back unchanged, and without a parent rectangle the canvas point
// does; z is ignored.
engine::Vec2 UIManager::GetRectPositionMouse(engine::Vec3 mousePos) const {
    ui::Canvas* canvas = highestCanvas.Get();
    ui::RectTransform* rect = rectTransform();
    if (!canvas)
        return {mousePos.x, mousePos.y};
    const engine::Vec2 canvasPoint = canvas->PixelToCanvas({mousePos.x, mousePos.y});
    if (!rect)
        return canvasPoint;
    return rect->GetNode().WorldMatrix().Inverse().Apply(canvasPoint);
}

// Gives 1 when the canvas is 2.3333 times as tall as wide and more on a squatter one: 1080 x 1920
// has ratio 1.7778 and gives 1.3125. UI_Width and UI_Height must not be zero.
float UIManager::GetMulPosInBattle() const {
    const float ratio = UI_Height / UI_Width;
    return 2.3333333f / ratio;
}

void UIManager::SetHighestParent(engine::Node* go) {
    if (go && highestParent)
        go->SetParent(&highestParent->GetNode(), true);
}

// Leaves out null entries and items with an empty item or category name, so callers can use each
// result unchecked. Empty when there is no doll.
std::vector<SimpleDoll::Tool::ItemPtr> UIManager::GetItemUse(std::string_view categoryName) const {
    std::vector<SimpleDoll::Tool::ItemPtr> worn;
    if (!player)
        return worn;
    for (SimpleDoll::Tool::ItemPtr& item : player->GetItemUse(categoryName))
        if (item && !item->itemName.empty() && !item->categoryName.empty())
            worn.push_back(std::move(item));
    return worn;
}

void UIManager::InitCatalog(const std::string& itemDataJson) {
    SimpleDoll::CategoryController::Init(itemDataJson);
}

// Forwarded to the player's doll.
void UIManager::PlayEffect(EFFECT_CHARACTER effectType) {
    if (player)
        player->PlayEffect(effectType);
}
void UIManager::ChangeAnimation(int index, bool backToIdle, bool isLoop) {
    if (player)
        player->ChangeAnimation(index, backToIdle, isLoop);
}
void UIManager::ChangeItem(const SimpleDoll::Tool::ItemData& item) {
    if (player)
        player->ChangeItem(item);
}
void UIManager::RemoveItem(const SimpleDoll::Tool::ItemData& item) {
    if (player)
        player->RemoveItem(item);
}
void UIManager::SaveDataMain() {
    if (player)
        player->SaveDataMain();
}
void UIManager::RandomAllItem() {
    if (player)
        player->RandomAllItem();
}
// Without a doll the answer is an empty string.
std::string UIManager::GetDataAllItem() const {
    return player ? player->GetDataAllItem() : std::string{};
}
void UIManager::QuickSetItem(const std::string& combinedSkins) {
    if (player)
        player->QuickSetItem(combinedSkins);
}
void UIManager::ResetItem() {
    if (player)
        player->ResetItem();
}
void UIManager::ReloadItem() {
    if (player)
        player->ReloadItem();
}

}  // namespace CoreUI
