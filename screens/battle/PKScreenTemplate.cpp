// The versus intro's template, in reference units. Back to front: the two diagonal background
// halves (each drawn at twice its picture's size), the light and the emblem in the middle, then the
// two halves that slide apart at the end, the left with the player's slot and the V, the right with
// the opponent's slot and the S, and the collision burst on top.
#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "screens/battle/PKAvatarItem.h"
#include "screens/battle/PKScreen.h"
#include "screens/common/TemplateKit.h"
#include "shell/GameResources.h"
#include "shell/TripleVFXController.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"
#include "ui/UiParticleEffect.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

constexpr Vec2 kHalfSize{1500, 2400};
constexpr float kSlotSize = 380;

// A contestant: ring and face, and the name on a pill in a group that fades.
PKAvatarItem* Slot(const std::string& name, ui::RectTransform* parent, Vec2 at, ui::CanvasGroup*& nameGroup) {
    ui::RectTransform* rect = Node(name, parent, {0.5f, 0.5f}, at, {kSlotSize, kSlotSize});
    auto* slot = rect->GetNode().AddComponent<PKAvatarItem>();
    Decor(name + "Backing", rect, "UI/Avatar/mask", {0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize})->color =
        engine::Color::FromBytes(246, 214, 236);
    slot->questionGO = engine::Ref<engine::Node>(
        &Decor(name + "Question", rect, "UI/Avatar/question", {0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize})
             ->GetNode());
    slot->myImg =
        Picture(Node(name + "Avatar", rect, {0.5f, 0.5f}, {0, 0}, {kSlotSize * 0.68f, kSlotSize * 0.68f}),
                engine::Sprite{});
    Decor(name + "Ring", rect, "UI/Avatar/frame", {0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize});
    ui::RectTransform* plate = Node(name + "Plate", rect, {0.5f, 0}, {0, -40}, {420, 86});
    nameGroup = plate->GetNode().AddComponent<ui::CanvasGroup>();
    SlicedPicture(plate, Sliced("UI/Panel/toast", 50, 50, 50, 50));
    slot->nameTxt = Label(name + "Name", plate, "", 50, engine::Color::White());
    return slot;
}

// The system is added before its UI drawer, which takes it over when it wakes (the template is
// built inactive).
engine::ParticleSystem* Burst(ui::RectTransform* parent, const char* name, const char* sprite, int count) {
    ui::RectTransform* rect = ui::CreateUiNode(parent->GetScene(), name, parent);
    engine::ParticleSystem& ps = *rect->GetNode().AddComponent<engine::ParticleSystem>();
    rect->GetNode().AddComponent<ui::UiParticleEffect>();
    ui::UiEffects::ConfigureTouchFeedback(ps, GameResources::Sprite(sprite));
    ps.useUnscaledTime = false;
    ps.duration = 0.8f;
    ps.bursts = {{0, count}};
    ps.shape.radius = 40;
    ps.startLifetime = {0.5f, 0.8f};
    ps.startSpeed = {500, 1100};
    ps.startSize = {40, 90};
    ps.startRotation = {0, 360};
    ps.maxParticles = count;
    return &ps;
}

TripleVFXController* CollisionBurst(ui::RectTransform* root) {
    ui::RectTransform* rect = Node("PKBurst", root, {0.5f, 0.5f}, {-4, 0}, {100, 100});
    auto* vfx = rect->GetNode().AddComponent<TripleVFXController>();
    // The flash: one impact star that swells and fades where the two meet.
    engine::ParticleSystem& flash = *Burst(rect, "PKBurstFlash", "UI/Versus/burst", 1);
    flash.shape.radius = 1;
    flash.startSpeed = {0, 0};
    flash.startSize = {520, 560};
    flash.startLifetime = {0.4f, 0.4f};
    flash.sizeOverLifetime = {0.6f, 1.3f};
    flash.colorOverLifetime = engine::ColorGradient::Of(
        {{0, engine::Color::White()}, {0.6f, engine::Color::White()}, {1, {1, 1, 1, 0}}});
    vfx->ps1 = Burst(rect, "PKBurstStars", "Particles/star", 18);
    vfx->ps2 = Burst(rect, "PKBurstSparks", "Particles/spark", 30);
    vfx->ps3 = &flash;
    rect->GetNode().SetActive(false);
    return vfx;
}

}  // namespace

PKScreen* BuildPKScreen(engine::Node* parent) {
    ui::RectTransform* root = CreateScreenRoot(parent, "PKScreen");
    if (!root)
        return nullptr;
    auto* screen = root->GetNode().AddComponent<PKScreen>();

    ui::RectTransform* left = Node("PKLeftBG", root, {0.5f, 0.5f}, PKScreen::kLeftBGStart, kHalfSize);
    Picture(left, "UI/Versus/left", true);
    screen->leftBGRect = left;
    ui::RectTransform* right = Node("PKRightBG", root, {0.5f, 0.5f}, PKScreen::kRightBGStart, kHalfSize);
    Picture(right, "UI/Versus/right", true);
    screen->rightBGRect = right;

    screen->lightImg = Decor("PKLight", root, "UI/Versus/light", {0.5f, 0.5f}, {0, 40}, {1200, 1200});
    screen->vsBG = Decor("PKEmblem", root, "UI/Versus/emblem", {0.5f, 0.5f}, {0, 20}, {480, 480});

    ui::RectTransform* leftHalf = Node("PKLeftFinal", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    ui::RectTransform* rightHalf = Node("PKRightFinal", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    screen->leftFinal = leftHalf;
    screen->rightFinal = rightHalf;

    ui::CanvasGroup* leftName = nullptr;
    ui::CanvasGroup* rightName = nullptr;
    screen->leftAvatar = Slot("PKPlayer", leftHalf, PKScreen::kPlayerStart, leftName);
    screen->rightAvatar = Slot("PKOpponent", rightHalf, PKScreen::kOpponentStart, rightName);
    screen->leftName = leftName;
    screen->rightName = rightName;
    screen->vRect = Node("PKLetterV", leftHalf, {0.5f, 0.5f}, PKScreen::kVStart, {260, 260});
    Picture(screen->vRect.Get(), "UI/Versus/letter_v");
    screen->sRect = Node("PKLetterS", rightHalf, {0.5f, 0.5f}, PKScreen::kSStart, {260, 260});
    Picture(screen->sRect.Get(), "UI/Versus/letter_s");

    screen->vsVfx = CollisionBurst(root);
    return screen;
}

}  // namespace CoreUI
