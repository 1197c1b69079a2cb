/*
 * Lays out the archives screen for the canvas, slides its parts in and leads back home. Show
 * computes the sizes first and hands Reveal to RevealBehindCover; Reveal then sets the hub's
 * background, starts the slides and activates the node. The grid's rows take their cell size and
 * gap from the values MultiScreen stores here.
 */
#include "screens/archives/ArchivesScreen.h"
#include "screens/common/RevealBehindCover.h"
#include "screens/common/ScreenWiring.h"

#include <array>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "screens/archives/ArchivesScroller.h"
#include "screens/common/LeaveForHome.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/RecyclingListView.h"
#include "ui/UiTweens.h"

namespace CoreUI {

namespace {}  // namespace

void ArchivesScreen::Awake() {
    // Without a back button `wired_` stays false, so a later call can still add the listener.
    if (wired_ || !backBtn)
        return;
    wired_ = true;
    backBtn->onClick.AddListener([this] { OnClickBackButton(); });
}

void ArchivesScreen::Show() {
    // Must come before Reveal: the slide starts from `archivesHei`, and the grid loads its rows
    // when the node becomes active.
    MultiScreen();
    RevealBehindCover(this, &ArchivesScreen::Reveal);
}

void ArchivesScreen::Reveal() {
    if (UIManager* hub = UIManager::Instance()) {
        hub->SetHomeBG();
        hub->HideCharacterDark();
        hub->HidePlayer();
    }
    TransitionEffectUI();
    GetNode().SetActive(true);
}

void ArchivesScreen::MultiScreen() {
    const UIManager* hub = UIManager::Instance();
    const float width = hub ? hub->UI_Width : UIManager::true_wid;
    const float height = hub ? hub->UI_Height : UIManager::true_hei;
    const float k = width / UIManager::true_wid;
    archivesHei = height - kTopHeight;
    if (ui::RectTransform* area = archivesRect.Get()) {
        area->SetSizeDelta({width, archivesHei});
        area->SetAnchoredPosition({0, 0});
    }
    cellSize = k * kCellSize;
    gap = k * 90;
    ArchivesScroller* grid = archivesScroll.Get();
    if (ui::RecyclingListView* list = grid ? grid->scroller.Get() : nullptr) {
        list->spacing = k * 150;
        // Centres the two cells and their gap. At k = 1 they take 2 * 366 + 90 = 822 units, and
        // the left padding is half of the remaining width, cut to whole units.
        list->padding = {static_cast<float>(static_cast<int>((width - 2 * cellSize - gap) / 2)), 0, 40, 150};
    }
}

void ArchivesScreen::TransitionEffectUI() {
    struct Slide {
        ui::RectTransform* rect;
        engine::Vec2 from, to;
    };
    // The grid starts its own full height below its place.
    const std::array<Slide, 3> slides = {{
        {RectOf(backBtn.Get()), {-120, -250}, {73, -250}},
        {archivesRect.Get(), {0, -archivesHei}, {0, 0}},
        {bannerRect.Get(), {0, 65}, {0, -250}},
    }};
    for (const Slide& s : slides)
        if (s.rect)
            engine::Tween::KillTweensOf(&s.rect->GetNode());
    for (const Slide& s : slides) {
        if (!s.rect)
            continue;
        s.rect->SetAnchoredPosition(s.from);
        ui::UiTween::AnchorMove(s.rect, s.to, kMoveTime);
    }
}

void ArchivesScreen::ReloadData() {
    if (ArchivesScroller* grid = archivesScroll.Get())
        grid->Init();
}

void ArchivesScreen::OnClickBackButton() {
    LeaveForHome(this, false);
}

}  // namespace CoreUI
