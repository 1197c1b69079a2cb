/*
 * Sets the background, lights, snow and doll behind the current screen. Most placements go through
 * Place, which sets the layer, shows the doll, stops its running tweens and starts a move to the
 * new scale and position. The dress-up zoom takes its own path, because it depends on a flag kept
 * on the screen. The scene objects are held by references that may be empty, and calls on an
 * absent one are skipped.
 */
#include "shell/Stage.h"

#include <algorithm>

#include "doll/CharacterController.h"
#include "doll/UISkeletonController.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "shell/GameResources.h"
#include "shell/PictureCache.h"
#include "shell/ScreenContracts.h"
#include "shell/SingleVFXController.h"
#include "shell/StageContracts.h"
#include "skeleton/SkeletonRenderer.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace CoreUI {

namespace {

constexpr engine::Vec3 kStandPosition{0, -5.45f, 0};
// The light stands behind the doll at home and far off stage in front of any other background.
constexpr engine::Vec2 kLightAtHome{0, 0};
constexpr engine::Vec2 kLightAway{3000, 0};

void SetActive(engine::Node* node, bool active) {
    if (node)
        node->SetActive(active);
}

void SetLightAt(SimpleDoll::UISkeletonController* light, engine::Vec2 at) {
    if (!light)
        return;
    if (auto* rect = light->GetNode().GetComponent<ui::RectTransform>())
        rect->SetAnchoredPosition(at);
}

void MoveDoll(SimpleDoll::CharacterController* doll, float scale, engine::Vec3 position) {
    engine::Node* node = &doll->GetNode();
    engine::Tween::Scale(node, {scale, scale, scale}, Stage::kPlayerDuration);
    engine::Tween::MoveLocal(node, position, Stage::kPlayerDuration);
}

void SetLayer(SimpleDoll::CharacterController* doll, const char* layer) {
    if (doll)
        doll->GetNode().SetLayer(engine::LayerFromName(layer));
}

}  // namespace

const Stage::Placement Stage::kFirstLoading{"Character", false, 1.1f, kStandPosition};
// Differs from the first loading only in isHome, which turns on the spot light, so going from one
// to the other leaves the doll in place.
const Stage::Placement Stage::kHome{"Character", true, 1.1f, kStandPosition};
const Stage::Placement Stage::kBGSelection{"Character", false, 1, {0, -3.85f, 0}};
// Doubling the scale also raises the head, so the doll is set much lower. A point 7.5 up the doll
// lands at 2 * 7.5 - 14.5 = 0.5, against 7.5 - 3.9 = 3.6 in the unzoomed placement.
const Stage::Placement Stage::kGameUpHead{"Character", false, 2, {0, -14.5f, 0}};
const Stage::Placement Stage::kGameUpOther{"Character", false, 1, {0, -3.9f, 0}};
const Stage::Placement Stage::kGameDown{"Character", false, 1.3f, {0, -6.25f, 0}};
const Stage::Placement Stage::kComplete{"Character", false, 1, {0, -6.5f, 0}};

// --- Background and lights ---

void Stage::SetBG(const engine::Sprite& _sp) {
    if (!gameBG)
        return;
    gameBG->sprite = _sp;
    gameBG->GetNode().SetActive(true);
}

const engine::Sprite& Stage::HomePicture() {
    // An empty texture means not loaded yet. A picture set beforehand is kept, and a failed load
    // is tried again on the next call.
    if (!homeBgSp.texture)
        homeBgSp = GameResources::AssetSprite("Background/home.jpg");
    return homeBgSp;
}

const engine::Sprite& Stage::ResultPicture() {
    if (!pkCompletedSp.texture)
        pkCompletedSp = GameResources::AssetSprite("Background/result.jpg");
    return pkCompletedSp;
}

bool Stage::UploadDollPage() {
    const auto* renderer = player ? player->GetNode().GetComponent<skeleton::SkeletonRenderer>() : nullptr;
    // Without a doll there is nothing to wait for, so false lets a caller that loops on the result
    // finish.
    if (!renderer)
        return false;
    const skeleton::SkeletonData& data = renderer->GetSkeleton().Data();
    data.LoadPendingPage();
    // Checked after the upload, so with three pages pending successive calls return true, true,
    // false.
    return std::any_of(data.Pages().begin(), data.Pages().end(),
                       [](const auto& page) { return page.pending; });
}

void Stage::SetHomeBG() {
    SetBG(HomePicture());
    SetLightAt(characterLight.Get(), kLightAtHome);
}

// Changes only the picture; the light and the backdrop stay as the previous screen left them.
void Stage::SetPKCompletedBG() {
    SetBG(ResultPicture());
}

void Stage::SetChoosedBG(int id) {
    // SetHomeBG does not touch the backdrop, so it is switched on here and off again for a chosen
    // background.
    if (id <= 0) {
        SetHomeBG();
        ShowCharacterDark();
        return;
    }
    HideCharacterDark();
    SetLightAt(characterLight.Get(), kLightAway);
    pictures_.ShowBackground(gameBG.Get(), id);
}

engine::Sprite Stage::GetBG() const {
    return gameBG ? gameBG->sprite : engine::Sprite{};
}

void Stage::ShowCharacterDark() {
    SetActive(characterDark.Get(), true);
}
void Stage::HideCharacterDark() {
    SetActive(characterDark.Get(), false);
}
void Stage::ShowCharacterSpotLight() {
    SetActive(characterSpotLight.Get(), true);
}
void Stage::HideCharacterSpotLight() {
    SetActive(characterSpotLight.Get(), false);
}

void Stage::ShowSnow() {
    // The cast selects the node overload, since a bare nullptr would fit both forms of Play. Null
    // keeps the snow under its own parent.
    if (snowVfx)
        snowVfx->Play(static_cast<engine::Node*>(nullptr), true);
}

void Stage::HideSnow() {
    if (snowVfx)
        snowVfx->GetNode().SetActive(false);
}

// --- The doll ---

void Stage::ShowPlayer(bool isHome) {
    if (SimpleDoll::CharacterController* doll = player.Get()) {
        engine::Node& node = doll->GetNode();
        // A parked doll stands at x 16, past the limit of 15. It jumps back to the standing place
        // first, so that the tween that follows does not slide it in from the side.
        if (node.LocalPosition().x > kOffStageX)
            node.SetLocalPosition(kStandPosition);
        node.SetActive(true);
        doll->ChangeAnimation(0, false, false);
    }
    SetActive(characterSpotLight.Get(), isHome);
}

void Stage::HidePlayer() {
    // The doll is moved away rather than deactivated, and ShowPlayer recognises a hidden doll by
    // this position.
    if (player)
        player->GetNode().SetLocalPosition({kParkedX, 0, 0});
    HideCharacterSpotLight();
    HideSnow();
}

void Stage::Place(const Placement& p) {
    SetLayer(player.Get(), p.layer);
    ShowPlayer(p.isHome);
    if (SimpleDoll::CharacterController* doll = player.Get()) {
        // An earlier move may still be running and would pull the doll against the new one.
        engine::Tween::KillTweensOf(&doll->GetNode());
        MoveDoll(doll, p.scale, p.position);
    }
}

void Stage::SetPlayerPosInFirstLoading() {
    Place(kFirstLoading);
}
void Stage::SetPlayerPosInHome() {
    Place(kHome);
}
void Stage::SetPlayerPosInBGSelection() {
    Place(kBGSelection);
}
void Stage::SetPlayerPosInGameDown() {
    Place(kGameDown);
}
void Stage::SetPlayerPosInScoring(float mulPosInBattle) {
    // The factor scales only the sideways offset: 1 puts the doll at x -2.1, 1.5 at -3.15. This is
    // the one placement on the UI layer.
    Place({"UI", false, 0.7f, {-2.1f * mulPosInBattle, -2.25f, 0}});
}
void Stage::SetPlayerPosInComplete() {
    Place(kComplete);
}

void Stage::SetPlayerPosInGameUp(GameScreenBase* gameScreen) {
    SetLayer(player.Get(), kGameUpOther.layer);
    ShowPlayer(false);
    // Gives null both for a null screen and for one that cannot zoom; the doll is then shown but
    // not moved.
    auto* screen = dynamic_cast<StageZoomScreen*>(gameScreen);
    SimpleDoll::CharacterController* doll = player.Get();
    if (!screen || !doll)
        return;
    engine::Tween::KillTweensOf(&doll->GetNode());
    const bool wish = screen->IsScaleUpCharacter();
    if (screen->isScaleUp == wish)
        return;
    const Placement& p = wish ? kGameUpHead : kGameUpOther;
    MoveDoll(doll, p.scale, p.position);
    doll->PlayEffect(EFFECT_CHARACTER::ZOOM_IN_OUT);
    // Remembered on the screen, so a repeated call with the same wish does not play the zoom and
    // its effect again.
    screen->isScaleUp = wish;
}

}  // namespace CoreUI
