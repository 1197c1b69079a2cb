#include "shell/GameScene.h"

#include <spdlog/spdlog.h>
#include <span>
#include <string>

#include "doll/CategoryController.h"
#include "doll/CharacterController.h"
#include "doll/ItemDataJson.h"
#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/DataBaseManager.h"
#include "foundation/SoundManager.h"
#include "platform/Files.h"
#include "sdk/SpamAdsController.h"
#include "shell/DoubleVFXController.h"
#include "shell/GameResources.h"
#include "shell/LoadingScreen.h"
#include "shell/PictureCache.h"
#include "shell/SingleVFXController.h"
#include "shell/SpawnManager.h"
#include "shell/StageBuilder.h"
#include "shell/TransitionUI.h"
#include "shell/UIManager.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace CoreUI {

namespace {

using engine::Node;
using engine::Vec2;

ui::RectTransform* Stretch(ui::RectTransform* rect) {
    rect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rect;
}

ui::Canvas* MakeCanvas(engine::Scene& scene, const char* name, engine::Camera* camera, int layer, int order) {
    Node* node = scene.CreateNode(name);
    node->SetLayer(layer);
    auto* canvas = node->AddComponent<ui::Canvas>();
    canvas->camera = camera;
    canvas->sortingOrder = order;
    return canvas;
}

ui::RectTransform* Container(engine::Scene& scene, const char* name, ui::RectTransform* parent) {
    return Stretch(ui::CreateUiNode(scene, name, parent));
}

// The toast's pill follows its text: shown with it, at its scale, a little less opaque.
class ToastPill : public engine::Component {
  public:
    engine::Ref<ui::Text> text;
    engine::Ref<ui::Image> pill;
    void LateUpdate() override {
        if (!text || !pill)
            return;
        const bool shown = text->GetNode().ActiveSelf();
        if (pill->GetNode().ActiveSelf() != shown)
            pill->GetNode().SetActive(shown);
        pill->color.a = 0.85f * text->color.a;
        pill->GetNode().SetLocalScale(text->GetNode().LocalScale());
    }
};

ui::Text* BuildToast(engine::Scene& scene, ui::RectTransform* parent) {
    ui::RectTransform* holder = ui::CreateUiNode(scene, "Toast", parent);
    holder->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -420}, {760, 130});
    auto* pill = ui::CreateUiElement<ui::Image>(scene, "ToastPill", holder);
    Stretch(pill->GetNode().GetComponent<ui::RectTransform>());
    pill->sprite = GameResources::Sprite("UI/Panel/toast");
    pill->type = ui::Image::Type::Sliced;
    pill->raycastTarget = false;
    auto* text = ui::CreateUiElement<ui::Text>(scene, "NotiTxt", holder);
    Stretch(text->GetNode().GetComponent<ui::RectTransform>());
    text->fontSize = 46;
    text->bold = true;
    text->horizontalAlign = ui::Text::HorizontalAlign::Center;
    text->verticalAlign = ui::Text::VerticalAlign::Middle;
    text->raycastTarget = false;
    auto* follow = holder->GetNode().AddComponent<ToastPill>();
    follow->text = text;
    follow->pill = pill;
    return text;
}

Node* BuildNoAdsNotice(engine::Scene& scene, ui::RectTransform* parent) {
    auto* pill = ui::CreateUiElement<ui::Image>(scene, "NoAdsNotice", parent);
    pill->GetNode().GetComponent<ui::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                           {820, 150});
    pill->sprite = GameResources::Sprite("UI/Panel/toast");
    pill->type = ui::Image::Type::Sliced;
    pill->raycastTarget = false;
    auto* text =
        ui::CreateUiElement<ui::Text>(scene, "NoAdsText", pill->GetNode().GetComponent<ui::RectTransform>());
    Stretch(text->GetNode().GetComponent<ui::RectTransform>());
    text->text = "No ads available right now.\nPlease try again later.";
    text->fontSize = 40;
    text->horizontalAlign = ui::Text::HorizontalAlign::Center;
    text->verticalAlign = ui::Text::VerticalAlign::Middle;
    text->raycastTarget = false;
    return &pill->GetNode();
}

// The hub's own pieces: the stage behind everything, the loading screen, the transition cover.
void BuildShellParts(engine::Scene& scene, UIManager& hub, ui::RectTransform& stage,
                     ui::RectTransform& loading, ui::RectTransform& transition) {
    BuildStage(scene, stage, hub);
    hub.loadingScr = BuildLoadingScreen(loading);
    hub.transitionUI = BuildTransitionUI(transition);
}

}  // namespace

bool BuildCatalog(engine::Scene& scene) {
    const auto itemData = GameResources::Text("Data/ItemData");
    const auto reference = GameResources::Text("Data/CategoryReference");
    if (!itemData || !reference) {
        spdlog::error("scene: the wardrobe data is missing from {}", Services().files.resourceDir.string());
        return false;
    }
    // The shipped wardrobe is what every later catalog falls back to: without it there is no game.
    std::string error;
    if (!SimpleDoll::Tool::ParseItemDataJson(*itemData, &error)) {
        spdlog::error("scene: the item data Data/ItemData in {} does not parse: {}",
                      Services().files.resourceDir.string(), error);
        return false;
    }
    Node* node = scene.CreateNode("CategoryController");
    node->SetActive(false);
    auto* catalog = node->AddComponent<SimpleDoll::CategoryController>();
    catalog->_dataDefault = *itemData;
    if (auto parsed = SimpleDoll::Tool::ParseItemDataJson(*reference))
        catalog->_categoryData = std::move(*parsed);
    node->SetActive(true);
    return true;
}

UIManager* BuildGameScene(engine::Scene& scene, engine::PixelSize screen) {
    // Cameras: the main one sees the stage, the doll and the screens; the UI one draws on top.
    auto* mainCamera = scene.CreateNode("Main Camera")->AddComponent<engine::Camera>();
    mainCamera->backgroundColor = engine::Color::FromBytes(255, 240, 246);
    mainCamera->cullingMask =
        engine::LayerBit(engine::kLayerDefault) | engine::LayerBit(engine::kLayerCharacter);
    auto* uiCamera = scene.CreateNode("UI Camera")->AddComponent<engine::Camera>();
    uiCamera->depth = 1;
    uiCamera->clearFlags = engine::CameraClear::Nothing;
    uiCamera->cullingMask = engine::LayerBit(engine::kLayerUI);

    if (!BuildCatalog(scene))
        return nullptr;
    DataCore::DataBaseManager::Instance();
    CoreSound::SoundManager::Instance();

    ui::Canvas* stageCanvas =
        MakeCanvas(scene, "StageCanvas", mainCamera, engine::kLayerDefault, SortingOrder::kStage);
    ui::Canvas* loadingCanvas =
        MakeCanvas(scene, "LoadingCanvas", mainCamera, engine::kLayerDefault, SortingOrder::kLoading);
    ui::Canvas* screenCanvas =
        MakeCanvas(scene, "ScreenCanvas", mainCamera, engine::kLayerDefault, SortingOrder::kScreens);
    ui::Canvas* popupCanvas =
        MakeCanvas(scene, "PopupCanvas", uiCamera, engine::kLayerUI, SortingOrder::kPopups);
    ui::Canvas* transitionCanvas =
        MakeCanvas(scene, "TransitionCanvas", uiCamera, engine::kLayerUI, SortingOrder::kTransition);
    ui::Canvas* highestCanvas =
        MakeCanvas(scene, "HighestCanvas", uiCamera, engine::kLayerUI, SortingOrder::kHighest);

    // The hub stays inactive until its fields are set, so its creation sees them.
    Node* hubNode = scene.CreateNode("UIManager");
    hubNode->SetActive(false);
    auto* hub = hubNode->AddComponent<UIManager>();
    hub->highestCanvas = highestCanvas;
    hub->screenBeforeRenderer = screen;
    hub->defaultItems = GameResources::Text("Data/PresetOutfits").value_or("");
    if (auto archive = GameResources::Sprite("Archive/default"); archive.texture)
        hub->defaultArchiveTex = archive.texture;

    // Spawner and its containers: screens under the snow, popups on their own canvas.
    Node* spawnerNode = scene.CreateNode("SpawnManager");
    auto* spawner = spawnerNode->AddComponent<SpawnManager>();
    ui::RectTransform* screenRoot = screenCanvas->Root();
    hub->snowVfx = BuildSnow(*Container(scene, "Snow", screenRoot));
    spawner->screenTrans = &Container(scene, "Screens", screenRoot)->GetNode();
    spawner->popupTrans = &Container(scene, "Popups", popupCanvas->Root())->GetNode();
    spawner->assetTrans = scene.CreateNode("Assets");
    spawner->SetTemplate(SpawnKind::Opponent, [&scene](Node* parent) -> Node* {
        SimpleDoll::CharacterController* doll = BuildOpponentDoll(scene, parent);
        return doll ? &doll->GetNode() : nullptr;
    });

    // The stage and the loading screen are laid out from the canvas size, so it is known first (the
    // hub's creation computes it again, with the cover built).
    hub->MultiScreenUI();
    BuildShellParts(scene, *hub, *stageCanvas->Root(), *loadingCanvas->Root(), *transitionCanvas->Root());

    // The highest canvas: ad break, toast, no-ads notice, touch feedback on top of all.
    ui::RectTransform* highest = highestCanvas->Root();
    hub->highestParent = Container(scene, "Highest", highest);
    hub->spamAds = SpamAds::SpamAdsController::Create(scene, highest);
    hub->notiTxt = BuildToast(scene, highest);
    hub->noadsGO = BuildNoAdsNotice(scene, highest);
    hub->touchVfx = BuildTouchFeedback(*Container(scene, "Touch", highest));
    return hub;
}

std::vector<std::filesystem::path> BootPictures(const platform::FileLocations& files) {
    // In the order they are first needed: the scene's build and the loading screen's first frame,
    // then the avatars and backgrounds of the loading's next frames, then the doll's atlas pages
    // (uploaded one a frame from the second; the doll steps in once they are up).
    static constexpr std::string_view kFirstAssets[] = {"Background/loading.jpg"};
    static constexpr std::string_view kResources[] = {
        "UI/Loading/logo",     "UI/Transition/cover", "UI/Stage/dark",
        "Doll/CharacterLight", "Archive/default",     "UI/Stage/spotlight",
    };
    static constexpr std::string_view kLaterAssets[] = {"Background/home.jpg", "Background/result.jpg"};
    std::vector<std::filesystem::path> pictures;
    auto assets = [&](std::span<const std::string_view> names) {
        for (std::string_view name : names)
            if (auto file = platform::ResolveInside(files.assetDir, name))
                pictures.push_back(std::move(*file));
    };
    assets(kFirstAssets);
    for (std::string_view name : kResources)
        if (auto file = platform::FindResource(files.resourceDir, name, {".png", ".jpg"}))
            pictures.push_back(std::move(*file));
    // The avatars the hub caches in the loading's third frame.
    for (int k = 1; k <= PictureCache::kPreloadedAvatarCount; ++k)
        if (auto file = platform::FindResource(files.resourceDir, "Avatars/" + std::to_string(k), {".png"}))
            pictures.push_back(std::move(*file));
    assets(kLaterAssets);
    // Every page of the doll's atlas (Doll, Doll2, Doll3, ...): as many as the wardrobe needs.
    for (int page = 1;; ++page) {
        auto file = platform::FindResource(
            files.resourceDir, page == 1 ? "Doll/Doll" : "Doll/Doll" + std::to_string(page), {".png"});
        if (!file)
            break;
        pictures.push_back(std::move(*file));
    }
    return pictures;
}

}  // namespace CoreUI
