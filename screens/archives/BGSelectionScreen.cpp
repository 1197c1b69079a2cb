/*
 * Drives background selection from opening to leaving. Show resets the tiles, marks the hub's
 * selected theme and starts the slide-in; after that OnClickBgItem moves the mark and passes the
 * choice to the hub, and the save button stores the look with the current tile's id. The selection
 * lives in two places, currentItem here and selectedThemeId on the hub, and both must change
 * together. Gallery and archive saves finish in callbacks, which hold a Ref to the screen and test
 * it first.
 */
#include "screens/archives/BGSelectionScreen.h"
#include "screens/common/ScreenWiring.h"

#include <spdlog/spdlog.h>

#include <array>
#include <random>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "foundation/SoundManager.h"
#include "screens/archives/BGSelectionItem.h"
#include "screens/archives/CameraFrame.h"
#include "screens/dressup/PoseTab.h"
#include "sdk/MediationManager.h"
#include "sdk/TK_Config.h"
#include "sdk/TK_Data.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiTweens.h"

namespace CoreUI {

namespace {

using DataCore::DataBaseManager;
using engine::Vec2;

void SetInteractable(const engine::Ref<ui::Button>& button, bool on) {
    if (button)
        button->SetInteractable(on);
}

}  // namespace

void BGSelectionScreen::Awake() {
    if (wired_)
        return;
    wired_ = true;
    WireButton(backBtn, this, &BGSelectionScreen::OnClickBackButton);
    WireButton(downloadBtn, this, &BGSelectionScreen::OnClickDownloadButton);
    WireButton(saveBtn, this, &BGSelectionScreen::OnClickSaveButton);
    WireButton(poseBtn, this, &BGSelectionScreen::OnClickPoseButton);
}

void BGSelectionScreen::Show() {
    SetInteractable(downloadBtn, true);
    SetInteractable(saveBtn, true);

    UIManager* hub = UIManager::Instance();
    for (size_t i = 0; i < items.size(); ++i) {
        BGSelectionItem* item = items[i].Get();
        if (!item)
            continue;
        const int id = static_cast<int>(i);
        item->Init(id);
        // Replacement thumbnails are looked up only until the first Show has finished. Init leaves
        // the picture alone, so they stay in place on later shows.
        if (!isUpdateContentCompleted && hub) {
            for (const BackgroundConfigData& entry : hub->bgConfigData.data)
                if (entry.id == id && entry.isReplace) {
                    item->UpdateContent();
                    break;
                }
        }
    }

    // An archive under edit, id 1 or more, brings its own stored background and overwrites the
    // hub's selection; otherwise the earlier selection stands.
    if (hub && hub->editArchiveId >= 1)
        hub->selectedThemeId = DataBaseManager::Instance()->GetArchivesBackgroundId(hub->editArchiveId);
    const int chosen = hub ? hub->selectedThemeId : 0;
    // Init has already put the tiles back to their normal look, so dropping the old reference
    // leaves no second mark behind. If the chosen id is outside the strip, currentItem stays empty
    // and a save falls back to background 0.
    currentItem.Reset();
    if (chosen >= 0 && chosen < static_cast<int>(items.size()) && items[static_cast<size_t>(chosen)]) {
        currentItem = items[static_cast<size_t>(chosen)];
        currentItem->SetChoosedUI();
    } else {
        spdlog::warn("background selection: no background {} in the strip", chosen);
    }

    if (bgScroll)
        bgScroll->ScrollToStart();
    if (poseTab)
        poseTab->GetNode().SetActive(false);
    TransitionEffectUI();
    if (poseTab)
        poseTab->currentPoseId = 1;
    GetNode().SetActive(true);
    isUpdateContentCompleted = true;
}

void BGSelectionScreen::TransitionEffectUI() {
    ui::RectTransform* back = RectOf(backBtn.Get());
    ui::RectTransform* download = RectOf(downloadBtn.Get());
    ui::RectTransform* save = RectOf(saveBtn.Get());
    ui::RectTransform* pose = RectOf(poseBtn.Get());
    ui::RectTransform* strip = RectOf(bgScroll.Get());
    // Tweens left on these nodes from an earlier opening are killed before the start positions are
    // set, or they could pull the parts away from them.
    for (ui::RectTransform* rect : {back, download, save, pose, strip})
        if (rect)
            engine::Tween::KillTweensOf(&rect->GetNode());

    const UIManager* hub = UIManager::Instance();
    const float width = hub ? hub->UI_Width : UIManager::true_wid;
    struct Slide {
        ui::RectTransform* rect;
        Vec2 from, to;
    };
    if (strip)
        strip->SetSizeDelta({width, kStripHeight});
    if (back)
        back->SetAnchoredPosition({73, -250});
    // The end points repeat the positions given in the template, so a change there belongs here
    // too. Download, for example, rises from y -300 to -7, and the strip enters from one full
    // width to the right.
    const std::array<Slide, 4> slides = {{
        {download, {-180, -300}, {-180, -7}},
        {save, {180, -300}, {180, -7}},
        {strip, {width, 0}, {0, 0}},
        {pose, {153, 760}, {-107, 760}},
    }};
    for (const Slide& s : slides) {
        if (!s.rect)
            continue;
        s.rect->SetAnchoredPosition(s.from);
        ui::UiTween::AnchorMove(s.rect, s.to, kMoveTime);
    }
    if (camFrame)
        camFrame->Effect();
    if (UIManager* h = UIManager::Instance())
        h->SetPlayerPosInBGSelection();
}

void BGSelectionScreen::OnClickBgItem(BGSelectionItem& item) {
    // A tap on the tile already chosen stops here, so it replays neither the effect nor the voice.
    if (currentItem && item.id == currentItem->id)
        return;
    UIManager* hub = UIManager::Instance();
    if (hub)
        hub->selectedThemeId = item.id;
    // The old tile has to be unmarked before currentItem is replaced, as that is the only link to
    // it.
    if (currentItem)
        currentItem->SetNormalUI();
    item.SetChoosedUI();
    currentItem = engine::Ref<BGSelectionItem>(&item);
    if (hub) {
        hub->SetChoosedBG(item.id);
        hub->PlayEffect(EFFECT_CHARACTER::VFX_BG);
    }
    PlayVoice();
}

void BGSelectionScreen::PlayVoice() {
    if (DataBaseManager::Instance()->GetSoundStatus() != 1)
        return;
    CoreSound::SoundManager* sound = CoreSound::SoundManager::Instance();
    if (!currentVoicce.empty())
        sound->StopSound(currentVoicce);
    // Both ends are included, so the name runs from Voice1 to Voice11. It is kept in currentVoicce
    // so that the next choice can stop this line before starting its own.
    const int n = std::uniform_int_distribution<int>(1, kVoiceLines)(Extensions::Rng());
    currentVoicce = "Voice" + std::to_string(n);
    sound->PlaySound(currentVoicce, false, 1, -1);
}

void BGSelectionScreen::OnClickPoseButton() {
    if (!poseTab)
        return;
    if (poseTab->IsOpen())
        poseTab->ScaleDown();
    else
        poseTab->ScaleUp();
}

void BGSelectionScreen::OnClickDownloadButton() {
    UIManager* hub = UIManager::Instance();
    if (!hub || !downloadBtn || !downloadBtn->IsInteractable())
        return;
    // The button stays off until the callback, which turns it on again whether or not the picture
    // was saved.
    downloadBtn->SetInteractable(false);
    hub->SaveToGallery([self = engine::Ref<BGSelectionScreen>(this)](bool) {
        if (self)
            SetInteractable(self->downloadBtn, true);
    });
}

void BGSelectionScreen::OnClickSaveButton() {
    UIManager* hub = UIManager::Instance();
    if (!hub || !saveBtn || !saveBtn->IsInteractable())
        return;
    // Unlike the download button, this one comes back only after a failed save or at the next
    // Show, so one opening cannot store the same look twice.
    saveBtn->SetInteractable(false);
    const int bgId = currentItem ? currentItem->id : 0;
    hub->SaveToArchives(
        [self = engine::Ref<BGSelectionScreen>(this)](bool success) {
            if (self)
                self->OnSaved(success);
            else if (success)
                spdlog::warn("background selection: a look was saved after the screen went");
        },
        bgId);
}

void BGSelectionScreen::OnSaved(bool success) {
    if (!success) {
        SetInteractable(saveBtn, true);
        return;
    }
    if (auto* ads = TavrickSDK::MediationManager::Instance())
        ads->ShowInterstitials(false, nullptr);
    DataBaseManager* db = DataBaseManager::Instance();
    // The count is stored before the hub is needed. With 4 stored and a remote threshold of 5,
    // this save makes it 5 and the rating view is due, provided the rate status is 0 and the popup
    // flag is on.
    const int completed = db->GetCountCompletedProcess() + 1;
    db->SetCountCompletedProcess(completed);
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    // The delayed call captures nothing and fetches the hub again, so it does not depend on this
    // screen still being there.
    if (db->GetRateViewStatus() == 0 &&
        completed >= TavrickSDK::TK_Data::GetIntData(TavrickSDK::TK_Config::REMOTE_RATING_LOCATION) &&
        TavrickSDK::TK_Data::GetBoolData(TavrickSDK::TK_Config::REMOTE_RATING_POPUP))
        hub->StartDelayAction1(kRatingDelay, [] {
            if (UIManager* h = UIManager::Instance())
                h->SpawnRateView();
        });
    hub->SpawnArchivesScreen();
}

void BGSelectionScreen::OnClickBackButton() {
    GetNode().SetActive(false);
    GetNode().SetAsFirstSibling();
    if (UIManager* hub = UIManager::Instance())
        hub->SpawnGameScreen(hub->editArchiveId);
}

}  // namespace CoreUI
