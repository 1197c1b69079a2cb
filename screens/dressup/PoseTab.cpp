/*
 * Folds a list of pose buttons open and shut by animating the height of a masked rectangle, and
 * tracks which pose is marked. Unfolding refreshes the cells before the list grows; folding
 * switches the node off once the height reaches zero. Both directions share one tween, so each
 * kills the other's before starting. A cell reports its choice back through UpdateSelected.
 */
#include "screens/dressup/PoseTab.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "screens/common/TemplateKit.h"
#include "screens/dressup/PoseItemController.h"
#include "shell/GameResources.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

namespace CoreUI {

void PoseTab::ScaleUp() {
    // Cell k stands for pose k + 1. Running Init on each unfold picks up unlocks and selections
    // made since the last one.
    for (size_t k = 0; k < items.size(); ++k)
        if (PoseItemController* item = items[k].Get())
            item->Init(static_cast<int>(k) + 1);
    sizeTween_.Kill();  // a fold still running would hide the list when it ends
    // Flattened before it is activated, so the list cannot appear at an old height before the
    // tween starts.
    SetHeight(0);
    GetNode().SetActive(true);
    sizeTween_ = engine::Tween::Value(this, 0, maxHei, duration, [this](float h) { SetHeight(h); });
}

void PoseTab::ScaleDown() {
    sizeTween_.Kill();
    const float h = myRect ? myRect->SizeDelta().y : 0;
    // The time is scaled by the height left, so folding keeps one speed: a list caught half open
    // closes in half of duration. This needs a maxHei above zero.
    sizeTween_ = engine::Tween::Value(this, h, 0, h / maxHei * duration, [this](float v) { SetHeight(v); });
    sizeTween_.OnComplete([this] { GetNode().SetActive(false); });
}

void PoseTab::UpdateSelected(int id) {
    if (id < 1 || id == currentPoseId)
        return;
    // Item gives null for an index outside the list, so a current id without a cell, such as 0,
    // simply has nothing to unmark.
    if (PoseItemController* old = Item(currentPoseId - 1))
        old->HideSelected();
    currentPoseId = id;
    if (PoseItemController* now = Item(id - 1))
        now->ShowSelected();
}

bool PoseTab::IsOpen() const {
    return GetNode().ActiveSelf();
}

void PoseTab::SetHeight(float h) {
    if (myRect)
        myRect->SetSizeDelta({wid, std::max(0.0f, h)});
}

PoseItemController* PoseTab::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size()))
        return nullptr;
    return items[static_cast<size_t>(index)].Get();
}

using templatekit::Sliced;

PoseTab* BuildPoseTab(ui::RectTransform& parent, const std::string& namePrefix) {
    engine::Scene& scene = parent.GetNode().GetScene();
    ui::RectTransform* rect = ui::CreateUiNode(scene, namePrefix + "Tab", &parent);
    rect->GetNode().SetActive(false);  // wired when first unfolded
    // With the pivot on the top edge and a height of 0, the list unfolds downwards from a fixed
    // line.
    rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {PoseTab::wid, 0});
    auto* bg = rect->GetNode().AddComponent<ui::Image>();
    bg->sprite = Sliced("UI/Panel/card", 40, 40, 40, 40);
    bg->type = ui::Image::Type::Sliced;
    // Clips the cells to the current height; without it they would all show in full from the first
    // frame.
    rect->GetNode().AddComponent<ui::RectMask>();
    auto* tab = rect->GetNode().AddComponent<PoseTab>();
    tab->myRect = rect;

    constexpr int kPoses = 3;
    constexpr float kCell = 136, kGap = 10, kTop = 12;
    for (int k = 0; k < kPoses; ++k) {
        const std::string name = namePrefix + "Item" + std::to_string(k + 1);
        ui::RectTransform* cell = ui::CreateUiNode(scene, name, rect);
        // Cells hang from the top edge, so they stay still while the height changes. Their tops
        // are at 12, 158 and 304 units, and the last ends at 440, the least height that shows all
        // three.
        cell->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(kTop + k * (kCell + kGap))}, {kCell, kCell});
        auto* picture = cell->GetNode().AddComponent<ui::Image>();
        picture->sprite = GameResources::Sprite("UI/Pose/" + std::to_string(k + 1));
        auto* button = cell->GetNode().AddComponent<ui::Button>();

        ui::RectTransform* selected = ui::CreateUiNode(scene, name + "Selected", cell);
        selected->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {8, 8});
        auto* mark = selected->GetNode().AddComponent<ui::Image>();
        mark->sprite = Sliced("UI/Panel/selection", 56, 56, 56, 56);
        mark->type = ui::Image::Type::Sliced;
        // The mark covers the whole cell and must let taps through to the button beneath; the ad
        // badge does the same.
        mark->raycastTarget = false;

        ui::RectTransform* ad = ui::CreateUiNode(scene, name + "Ad", cell);
        ad->Set({1, 1}, {1, 1}, {1, 1}, {6, 6}, {72, 54});
        auto* badge = ad->GetNode().AddComponent<ui::Image>();
        badge->sprite = GameResources::Sprite("UI/Badge/ad");
        badge->raycastTarget = false;

        auto* item = cell->GetNode().AddComponent<PoseItemController>();
        // The link back to the tab lets Init compare its number with currentPoseId. The order of
        // adding to items fixes the pose numbers, so it must match the pictures.
        item->tab = tab;
        item->myBtn = button;
        item->adsGO = &ad->GetNode();
        item->selectedGO = &selected->GetNode();
        item->backToIdle = false;  // a chosen pose is held
        tab->items.emplace_back(item);
    }
    return tab;
}

}  // namespace CoreUI
