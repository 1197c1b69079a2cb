#include "shell/StageBuilder.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>

#include "doll/CharacterController.h"
#include "doll/CharacterEffect.h"
#include "doll/DollAnimations.h"
#include "doll/UISkeletonController.h"
#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderTarget.h"
#include "engine/Scene.h"
#include "foundation/GameServices.h"
#include "shell/GameResources.h"
#include "shell/Stage.h"
#include "shell/UIManager.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonGraphic.h"
#include "skeleton/SkeletonRenderer.h"
#include "ui/Canvas.h"
#include "ui/FlattenedImages.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

namespace CoreUI {

namespace {

using engine::Node;

constexpr const char* kDollSkeleton = "Doll/Doll";
constexpr const char* kLightSkeleton = "Doll/CharacterLight";
constexpr float kReferenceHeight = 1920;  // canvas units the light was drawn for

// The archive picture frames the doll where background selection puts her; the gallery picture
// is the whole screen, as the main camera shows it.
constexpr float kSquareShotHalfSize = 5.4f;
constexpr engine::Vec2 kSquareShotCentre{0, 0.6f};
constexpr float kFullShotHalfHeight = 9.6f;
constexpr float kScreenWorldHeight = 2 * kFullShotHalfHeight;

// Sizes the snapshot background so that the camera it is bound to sees the stage background as
// the screen shows it around the same place.
class SnapshotBackgroundFit : public engine::Component {
  public:
    void LateUpdate() override {
        auto* rect = GetNode().GetComponent<ui::RectTransform>();
        Node* parent = GetNode().Parent();
        ui::Canvas* canvas = parent ? parent->GetComponent<ui::Canvas>() : nullptr;
        engine::Camera* camera = canvas ? canvas->camera : nullptr;
        // Only while a snapshot camera has its target, so a frame without one costs nothing more.
        if (!rect || !camera || !camera->target)
            return;
        UIManager* hub = UIManager::Instance();
        if (!hub || hub->UI_Height <= 0)
            return;
        const engine::Vec2 canvasSize = ui::Canvas::ExpandSize(static_cast<float>(camera->target->Width()),
                                                               static_cast<float>(camera->target->Height()));
        const float unitsPerWorld = canvasSize.y / (2 * camera->orthographicSize);
        // The stage background covers the screen: its size in world units.
        const float cover =
            std::max(hub->UI_Width / UIManager::true_wid, hub->UI_Height / UIManager::true_hei);
        const float worldPerCanvas = kScreenWorldHeight / hub->UI_Height;
        const engine::Vec2 world{UIManager::true_wid * cover * worldPerCanvas,
                                 UIManager::true_hei * cover * worldPerCanvas};
        const engine::Vec3 centre = camera->GetNode().LocalPosition();
        rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                  {-centre.x * unitsPerWorld, -centre.y * unitsPerWorld},
                  {world.x * unitsPerWorld, world.y * unitsPerWorld});
    }
};

// Skeletons shared by every doll while one is alive; pages come from the shared picture cache.
std::shared_ptr<skeleton::SkeletonData> LoadSkeleton(const char* name,
                                                     std::weak_ptr<skeleton::SkeletonData>& shared) {
    if (auto live = shared.lock())
        return live;
    const auto file = GameResources::ResourceFile(name, {".json"});
    if (!file) {
        spdlog::error("stage: skeleton '{}' is missing", name);
        return nullptr;
    }
    auto loaded = skeleton::SkeletonData::Load(
        *file, [](const std::filesystem::path& page) { return GameResources::FileSprite(page).texture; });
    if (!loaded) {
        spdlog::error("stage: {}", loaded.error);
        return nullptr;
    }
    shared = loaded.data;
    return loaded.data;
}

std::shared_ptr<skeleton::SkeletonData> DollSkeleton() {
    static std::weak_ptr<skeleton::SkeletonData> shared;
    return LoadSkeleton(kDollSkeleton, shared);
}

// Stretched over the whole stage canvas, whatever its size.
ui::RectTransform* FullScreen(engine::Scene& scene, const char* name, ui::RectTransform& parent) {
    ui::RectTransform* rect = ui::CreateUiNode(scene, name, &parent);
    rect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rect;
}

ui::Image* FullScreenImage(engine::Scene& scene, const char* name, ui::RectTransform& parent,
                           const engine::Sprite& sprite) {
    ui::Image* image = FullScreen(scene, name, parent)->GetNode().AddComponent<ui::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

engine::ParticleSystem* AddBurst(engine::Scene& scene, Node* parent, const char* name,
                                 const engine::Sprite& sprite, int count) {
    Node* node = scene.CreateNode(name, parent);
    node->SetLayer(engine::kLayerCharacter);
    auto* ps = node->AddComponent<engine::ParticleSystem>();
    ps->sprite = sprite;
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1;
    ps->rateOverTime = 0;
    ps->bursts = {{0, count}};
    ps->shape.kind = engine::ParticleShape::Kind::Circle;
    ps->shape.radius = 1.6f;
    ps->startLifetime = {0.6f, 1.2f};
    ps->startSpeed = {0.8f, 2.2f};
    ps->startSize = {0.25f, 0.55f};
    ps->startRotation = {0, 360};
    ps->angularVelocity = 90;
    ps->sizeOverLifetime = {1.0f, 0.2f};
    ps->colorOverLifetime = engine::ColorGradient::Of({{0, engine::Color::FromBytes(255, 240, 170)},
                                                       {0.5f, engine::Color::FromBytes(255, 160, 205)},
                                                       {1, engine::Color{1, 1, 1, 0}}});
    ps->simulationSpaceWorld = true;
    ps->sortingOrder = 20;
    return ps;
}

// The doll's effects by value: 0..3 bursts around her, 4..9 sparkles travelling along paths.
SimpleDoll::CharacterEffect* BuildEffects(engine::Scene& scene, Node& doll) {
    const engine::Sprite spark = GameResources::Sprite("Particles/spark");
    Node* effects = scene.CreateNode("Effects", &doll);
    effects->SetLayer(engine::kLayerCharacter);
    auto* effect = effects->AddComponent<SimpleDoll::CharacterEffect>();
    for (int v = 0; v <= 9; ++v) {
        Node* holder = nullptr;
        if (v <= 3) {
            holder = scene.CreateNode("Burst" + std::to_string(v), effects);
            holder->SetLocalPosition({0, v == 3 ? 7.2f : 4.2f, 0});
            AddBurst(scene, holder, "Particles", spark, v == 1 ? 40 : 24);
        } else {
            holder = scene.CreateNode("Path" + std::to_string(v), effects);
            // Face, head, feet, whole body, upper and lower body, background: where each travels.
            const float top = v == 4 ? 8.2f : v == 5 ? 1.0f : v == 8 ? 3.5f : 7.5f;
            const float bottom = v == 4 ? 6.8f : v == 5 ? 0.2f : v == 7 ? 4.0f : 0.5f;
            for (int i = 0; i < 5; ++i) {
                const float t = i / 4.0f;
                Node* wp = scene.CreateNode("wp", holder);
                wp->SetLocalPosition({(i % 2 ? 1.4f : -1.4f) * (1 - 0.3f * t), top + (bottom - top) * t, 0});
            }
        }
        holder->SetLayer(engine::kLayerCharacter);
        effect->_effects.emplace_back(holder);
    }
    Node* fire = scene.CreateNode("Fire", effects);
    AddBurst(scene, fire, "Trail", spark, 30)->rateOverTime = 40;
    effect->_fire = engine::Ref<Node>(fire);
    Node* bgFx = scene.CreateNode("BgFx", effects);
    AddBurst(scene, bgFx, "Trail", spark, 30)->rateOverTime = 40;
    effect->_bg = engine::Ref<Node>(bgFx);
    effect->_timeEffect = {1.2f, 1.0f, 1.5f, 1.2f, 1.2f, 1.5f};
    return effect;
}

void BuildSnapshotRig(engine::Scene& scene, SimpleDoll::CharacterController& doll) {
    // Both cameras see only the doll's layer; the background comes from a canvas of its own,
    // bound to whichever camera is taking the picture.
    auto makeCamera = [&](const char* name, float halfHeight, engine::Vec2 centre) {
        Node* node = scene.CreateNode(name);
        node->SetLocalPosition({centre.x, centre.y, 0});
        auto* camera = node->AddComponent<engine::Camera>();
        camera->orthographicSize = halfHeight;
        camera->cullingMask = engine::LayerBit(engine::kLayerCharacter);
        camera->backgroundColor = engine::Color::FromBytes(255, 240, 246);
        camera->SetEnabled(false);
        return camera;
    };
    doll._cameraScreenShootAva = makeCamera("SnapshotSquareCamera", kSquareShotHalfSize, kSquareShotCentre);
    doll._cameraScreenShootFull = makeCamera("SnapshotFullCamera", kFullShotHalfHeight, {0, 0});

    Node* canvasNode = scene.CreateNode("SnapshotCanvas");
    canvasNode->SetLayer(engine::kLayerCharacter);
    auto* canvas = canvasNode->AddComponent<ui::Canvas>();
    canvas->camera = doll._cameraScreenShootFull;
    canvas->sortingOrder = -100;  // behind the doll
    doll._bgCanvas = canvas;
    // The stage background, fitted so that each camera sees the part of it the screen shows there:
    // reference units are laid over the target's height, the background is the screen's height.
    auto* bg = ui::CreateUiElement<ui::Image>(scene, "SnapshotBackground", canvas->Root());
    bg->raycastTarget = false;
    bg->GetNode().AddComponent<SnapshotBackgroundFit>();
    doll._bgImg = bg;
}

}  // namespace

StageObjects BuildStage(engine::Scene& scene, ui::RectTransform& stageCanvasRoot, UIManager& hub) {
    StageObjects stage;

    // Back to front: background, backdrop, light, spot light.
    // The background covers the canvas keeping its shape (cropped at the sides or the top); the
    // backdrop and spot light stretch, so the spot's pool stays at the doll's feet.
    // Its picture comes when the home screen first shows (the loading screen covers it until then).
    // The background and the backdrop over it change only when a screen sets them, so they are
    // drawn as one opaque picture made again when either changes.
    auto* flattened =
        FullScreen(scene, "Backdrop", stageCanvasRoot)->GetNode().AddComponent<ui::FlattenedImages>();
    flattened->raycastTarget = false;
    stage.gameBG = FullScreenImage(scene, "GameBG", stageCanvasRoot, {});
    const float cover = std::max(hub.UI_Width / UIManager::true_wid, hub.UI_Height / UIManager::true_hei);
    stage.gameBG->GetNode().GetComponent<ui::RectTransform>()->Set(
        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
        {UIManager::true_wid * cover, UIManager::true_hei * cover});

    ui::Image* dark =
        FullScreenImage(scene, "CharacterDark", stageCanvasRoot, GameResources::Sprite("UI/Stage/dark"));
    stage.characterDark = &dark->GetNode();
    stage.characterDark->SetActive(false);
    flattened->Cover({stage.gameBG, dark});

    static std::weak_ptr<skeleton::SkeletonData> lightData;
    if (auto data = LoadSkeleton(kLightSkeleton, lightData)) {
        ui::RectTransform* rect = ui::CreateUiNode(scene, "CharacterLight", &stageCanvasRoot);
        rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 1100});
        auto* graphic = rect->GetNode().AddComponent<skeleton::SkeletonGraphic>(data);
        // The light keeps its size next to the doll, which grows with the canvas height.
        graphic->unitsPerPixel = hub.UI_Height / kReferenceHeight;
        graphic->raycastTarget = false;
        stage.characterLight = rect->GetNode().AddComponent<SimpleDoll::UISkeletonController>();
        stage.characterLight->characterUI = graphic;
    }

    ui::Image* spot = FullScreenImage(scene, "CharacterSpotLight", stageCanvasRoot,
                                      GameResources::Sprite("UI/Stage/spotlight"));
    stage.characterSpotLight = &spot->GetNode();
    stage.characterSpotLight->SetActive(false);

    // Parked off stage until the loading screen places her.
    stage.player = BuildDoll(scene, nullptr, "Player", true);
    if (stage.player) {
        stage.player->GetNode().SetLocalPosition({Stage::kParkedX, 0, 0});
        stage.player->GetNode().SetLocalScale({1.1f, 1.1f, 1.1f});
    }

    if (stage.player)
        BuildSnapshotRig(scene, *stage.player);

    hub.gameBG = engine::Ref<ui::Image>(stage.gameBG);
    hub.characterDark = engine::Ref<engine::Node>(stage.characterDark);
    hub.characterLight = engine::Ref<SimpleDoll::UISkeletonController>(stage.characterLight);
    hub.characterSpotLight = engine::Ref<engine::Node>(stage.characterSpotLight);
    hub.player = engine::Ref<SimpleDoll::CharacterController>(stage.player);
    return stage;
}

SimpleDoll::CharacterController* BuildDoll(engine::Scene& scene, Node* parent, const char* name,
                                           bool stored) {
    auto data = DollSkeleton();
    if (!data)
        return nullptr;
    Node* node = scene.CreateNode(name, parent);
    node->SetLayer(engine::kLayerCharacter);
    auto* renderer = node->AddComponent<skeleton::SkeletonRenderer>(data);
    renderer->sortingOrder = 10;
    auto* doll = node->AddComponent<SimpleDoll::CharacterController>();
    doll->isGetDataMain = stored;
    doll->tracks = SimpleDoll::Tool::DollAnimationTracks();
    doll->_characterEffect = BuildEffects(scene, *node);
    return doll;
}

SimpleDoll::CharacterController* BuildOpponentDoll(engine::Scene& scene, engine::Node* parent) {
    return BuildDoll(scene, parent, "Opponent", false);
}

}  // namespace CoreUI
