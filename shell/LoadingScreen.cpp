#include "shell/LoadingScreen.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "shell/GameResources.h"
#include "shell/LoadingText.h"
#include "shell/UIManager.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace CoreUI {

namespace {

// Keeps a picture of the reference aspect covering its parent whatever the window's shape.
class CoverParent : public engine::Component {
  public:
    engine::Vec2 pictureSize{ui::kReferenceWidth, ui::kReferenceHeight};
    void LateUpdate() override { Fit(); }
    void Fit() {
        auto* rect = GetNode().GetComponent<ui::RectTransform>();
        ui::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
        if (!parent)
            return;
        const engine::Vec2 room = parent->Size();
        const float s = std::max(room.x / pictureSize.x, room.y / pictureSize.y);
        rect->SetSizeDelta({pictureSize.x * s, pictureSize.y * s});
    }
};

}  // namespace

void LoadingScreen::Show() {
    UIManager* hub = UIManager::Instance();
    ending_ = false;
    if (hub) {
        hub->isFirstLoading = true;
        hub->HidePlayer();
    }
    GetNode().SetActive(true);
    countTimeHide = kLoadingSeconds;
    if (!hub)
        return;
    std::string outfit = hub->DrawDefaultItem();
    // Neither is in the first frame: the doll steps in once her pictures are up, a few frames in,
    // and home is built behind the loading screen in the frame after.
    hub->UploadDollPagesThen([outfit = std::move(outfit)] {
        UIManager* h = UIManager::Instance();
        if (!h)
            return;
        h->QuickSetItem(outfit);
        h->SetPlayerPosInFirstLoading();
        h->StartDelayAction(1, [] {
            if (UIManager* later = UIManager::Instance())
                later->SpawnHomeScreen();
        });
    });
}

void LoadingScreen::Hide() {
    GetNode().SetActive(false);
}

void LoadingScreen::EndFirstLoading() {
    // The closing cover is already on its way: a second start would restart its slide.
    if (ending_)
        return;
    countTimeHide = 0;
    DelayToHide();
}

void LoadingScreen::Update() {
    if (countTimeHide <= 0)
        return;
    countTimeHide -= static_cast<float>(GetScene().GetTime().deltaTime);
    // At or below zero: an exact zero must end the loading too, or it would never end.
    if (countTimeHide <= 0) {
        countTimeHide = 0;
        DelayToHide();
    }
}

void LoadingScreen::DelayToHide() {
    ending_ = true;
    auto covered = [self = engine::Ref<LoadingScreen>(this)] {
        spdlog::info("======> act 2 loading");
        if (self)
            self->Hide();
        UIManager* hub = UIManager::Instance();
        if (!hub)
            return;
        hub->SetHomeBG();
        hub->SetPlayerPosInHome();
        hub->ShuffleItemAtHome();
        hub->OnShowHomeScreen();
        hub->isFirstLoading = false;
    };
    UIManager* hub = UIManager::Instance();
    if (!hub) {
        covered();
        return;
    }
    hub->ShowTransition([] { spdlog::info("======> act 1 loading"); }, std::move(covered), 1.0f);
}

LoadingScreen* BuildLoadingScreen(ui::RectTransform& parent) {
    engine::Scene& scene = parent.GetScene();
    ui::RectTransform* root = ui::CreateUiNode(scene, "LoadingScreen", &parent);
    root->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

    auto* bg = ui::CreateUiElement<ui::Image>(scene, "Background", root);
    bg->sprite = GameResources::AssetSprite("Background/loading.jpg");
    bg->GetRectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                {ui::kReferenceWidth, ui::kReferenceHeight});
    bg->GetNode().AddComponent<CoverParent>()->Fit();

    // The doll stands in the middle column (feet at y -545, head near y 390), so the logo sits
    // above her and the caption below her feet.
    auto* logo = ui::CreateUiElement<ui::Image>(scene, "Logo", root);
    logo->sprite = GameResources::Sprite("UI/Loading/logo");
    logo->raycastTarget = false;
    logo->GetRectTransform()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -90}, {900, 400});

    auto* caption = ui::CreateUiElement<ui::Text>(scene, "LoadingTxt", root);
    caption->text = std::string(LoadingText::kFrames[0]);
    caption->fontSize = 72;
    caption->bold = true;
    caption->color = engine::Color::FromBytes(110, 48, 96);
    caption->raycastTarget = false;
    caption->horizontalAlign = ui::Text::HorizontalAlign::Left;
    caption->verticalAlign = ui::Text::VerticalAlign::Middle;
    // Left-aligned from a fixed start so the word does not shift as the dots come and go.
    caption->GetRectTransform()->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 230}, {440, 110});
    caption->GetNode().AddComponent<LoadingText>()->loadingTxt = caption;

    auto* screen = root->GetNode().AddComponent<LoadingScreen>();
    root->GetNode().SetActive(false);
    return screen;
}

}  // namespace CoreUI
