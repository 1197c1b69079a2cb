/*
 * Draws the theme and the opponent for a battle and hands both to UIManager before the versus
 * intro is spawned. ShowVer2 resets the screen and Reveal activates it; two seconds later Step1
 * plays the clash, then two routines run side by side, one moving the highlight over the cards,
 * the other changing the opponent. They meet in OnClickStartButton, reached by a tap or by the
 * theme routine's own timeout. current_, themeChosen_, opponentId and opponentDrawn_ record how
 * far each draw has come, so an early start can finish what is still open.
 */
#include "screens/battle/RandomThemeScreen.h"
#include "screens/common/RevealBehindCover.h"
#include "screens/common/ScreenWiring.h"

#include <spdlog/spdlog.h>
#include <optional>
#include <random>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "foundation/SoundManager.h"
#include "screens/battle/PKAvatarItem.h"
#include "screens/battle/ThemeItem.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiTweens.h"

namespace CoreUI {

namespace {

using engine::Ease;
using engine::Vec2;
using engine::Vec3;

void PlayRandomSound() {
    if (CoreSound::SoundManager* sound = CoreSound::SoundManager::Instance())
        sound->PlaySound("Random", false, 1, -1);
}

// Rushes to the middle, squashes on impact, then springs back to its place beside the badge.
void Clash(ui::RectTransform* slot, Vec2 rest) {
    if (!slot)
        return;
    engine::Node* node = &slot->GetNode();
    // Only x changes on the way in: rest.y is also the starting height, so a slot runs from -725
    // to 0 and ends at -172. The steps are chained through OnComplete, giving 0.5 s rush, 0.25 s
    // squash and 0.25 s return, one second in total.
    ui::UiTween::AnchorMove(slot, {0, rest.y}, 0.5).SetEase(Ease::InQuad).OnComplete([slot, node, rest] {
        engine::Tween::Scale(node, {0.65f, 1, 1}, 0.25)
            .SetEase(Ease::OutQuart)
            .OnComplete([slot, node, rest] {
                engine::Tween::Scale(node, {1, 1, 1}, 0.2).SetEase(Ease::InQuart);
                ui::UiTween::AnchorMove(slot, rest, 0.25);
            });
    });
}

}  // namespace

// The wired_ flag keeps a repeated call from adding a second listener, which would handle one tap
// twice.
void RandomThemeScreen::Awake() {
    if (wired_)
        return;
    wired_ = true;
    if (startBtn)
        startBtn->onClick.AddListener([this] { OnClickStartButton(); });
}

// The reset comes before the reveal, so the cover never opens on the cards and names of the
// previous draw.
void RandomThemeScreen::ShowVer2() {
    SetDefault();
    RevealBehindCover(this, &RandomThemeScreen::Reveal);
}

void RandomThemeScreen::Reveal() {
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    hub->HidePlayer();
    hub->ResetItem();
    GetNode().SetActive(true);
    // The delay is run by the hub, not by this screen, so the callback holds a Ref and tests it
    // before use.
    hub->StartDelayAction(2, [self = engine::Ref<RandomThemeScreen>(this)] {
        if (self)
            self->Step1();
    });
    if (CoreSound::SoundManager* sound = CoreSound::SoundManager::Instance())
        sound->CheckAndPlayBackgroundMusic();
}

void RandomThemeScreen::SetDefault() {
    UIManager* hub = UIManager::Instance();
    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    current_ = -1;
    themeChosen_ = false;
    opponentDrawn_ = false;
    opponentId = 0;
    opponentName.clear();

    for (auto [slot, at] :
         {std::pair{leftAvatar.Get(), kLeftStart}, std::pair{rightAvatar.Get(), kRightStart}}) {
        if (ui::RectTransform* rect = RectOf(slot)) {
            // Running tweens are killed before the values are set; otherwise one left from an
            // earlier showing would go on writing over the reset position and scale.
            engine::Tween::KillTweensOf(&rect->GetNode());
            rect->SetAnchoredPosition(at);
            rect->GetNode().SetLocalScale({1, 1, 1});
        }
    }
    if (ui::RectTransform* rect = RectOf(startBtn.Get())) {
        engine::Tween::KillTweensOf(&rect->GetNode());
        rect->SetAnchoredPosition(kStartBtnAway);
        startBtn->SetInteractable(true);
    }
    if (engine::Node* badge = vsGO.Get()) {
        engine::Tween::KillTweensOf(badge);
        badge->SetLocalScale({0, 0, 0});
    }

    if (PKAvatarItem* player = leftAvatar.Get()) {
        player->Init();
        if (hub)
            hub->LoadCharacterAvatarVer2(player->myImg.Get(), db->GetAvatarId(), nullptr);
        player->ShowName(db->GetDisplayName());
    }
    if (PKAvatarItem* rival = rightAvatar.Get()) {
        rival->Init();
        rival->ShowQuestionUI();
    }
    for (const engine::Ref<ThemeItem>& card : items) {
        if (!card)
            continue;
        card->Init();
        engine::Tween::KillTweensOf(&card->GetNode());
        // At -90 degrees around y a card stands edge-on and can't be seen. RandomThemeCorou later
        // turns it to 0.
        card->GetNode().SetLocalEulerAngles({0, -90, 0});
    }

    if (!hub)
        return;
    // Replacements are matched by theme id, not by position. An entry whose id has no card gives
    // index -1, for which Card returns null, and is skipped.
    for (const BackgroundConfigData& entry : hub->bgConfigData.data) {
        if (!entry.isReplace)
            continue;
        if (ThemeItem* card = Card(IndexOfId(entry.id)))
            card->UpdateContent(entry);
    }
}

void RandomThemeScreen::Step1() {
    Clash(RectOf(leftAvatar.Get()), kLeftRest);
    Clash(RectOf(rightAvatar.Get()), kRightRest);
    if (engine::Node* badge = vsGO.Get()) {
        // The slots hit the middle at 0.5 s and are fully squashed at 0.75 s, so a delay of 0.76 s
        // lets the badge pop out just as they spring apart. It overshoots to 1.1 and settles at
        // 1.11 s.
        engine::Tween::Scale(badge, {1.1f, 1.1f, 1.1f}, 0.25).SetDelay(0.76).OnComplete([badge] {
            engine::Tween::Scale(badge, {1, 1, 1}, 0.1);
        });
    }
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    // kDrawsAfter is 1.0 s, the moment the slots reach their resting places. This callback also
    // belongs to the hub, so StopAllRoutines on this screen doesn't cancel it; the disabled button
    // tells it that the battle has started.
    hub->StartDelayAction1(kDrawsAfter, [self = engine::Ref<RandomThemeScreen>(this)] {
        // A start tapped during the clash has already settled the battle.
        if (!self || (self->startBtn && !self->startBtn->Interactable()))
            return;
        if (self->randomThemeCorou.IsRunning())
            self->StopRoutine(self->randomThemeCorou);
        self->randomThemeCorou = self->StartRoutine(self->RandomThemeCorou());
        self->StartRandomOpponent();
    });
}

// Turns the cards up, walks the highlight along a shuffled run of ids, settles the theme and then
// waits for a start. A run of n cards takes n + 1 steps of 0.15 s, so ten cards would take 1.65 s.
engine::Routine RandomThemeScreen::RandomThemeCorou() {
    std::vector<int> ids;
    for (const engine::Ref<ThemeItem>& card : items) {
        if (!card)
            continue;
        engine::Tween::Rotate(&card->GetNode(), {0, 0, 0}, 0.25, engine::RotateMode::Fast);
        ids.push_back(card->id);
    }
    const std::vector<int> run = ShuffledThemeRun(ids);
    // An empty run ends the routine here, before the start button slides in and before the
    // automatic start is armed.
    if (run.empty())
        co_return;
    current_ = IndexOfId(run.front());
    if (ThemeItem* card = Card(current_))
        card->ShowDark();
    // Together with the wait at the top of the loop this holds the first card for 0.3 s, long
    // enough for the 0.25 s turn to finish before the highlight moves.
    co_await engine::WaitSeconds(kStepTime);
    for (size_t i = 1; i < run.size(); ++i) {
        co_await engine::WaitSeconds(kStepTime);
        if (ThemeItem* card = Card(current_))
            card->HideDark();
        current_ = IndexOfId(run[i]);
        if (ThemeItem* card = Card(current_))
            card->ShowDark();
        PlayRandomSound();
    }
    co_await engine::WaitSeconds(kStepTime);
    // The last highlight is cleared first because the final index may be a different card; without
    // this two cards could stay lit.
    if (ThemeItem* card = Card(current_))
        card->HideDark();
    ChooseTheme(GetFinalBackgroundIndex(current_));
    PlayRandomSound();
    if (ui::RectTransform* rect = RectOf(startBtn.Get()))
        ui::UiTween::AnchorMove(rect, kStartBtnIn, 0.35);
    // A tap during this wait stops the routine through StopAllRoutines, so the automatic start
    // doesn't follow it.
    co_await engine::WaitSeconds(kAutoStart);
    OnClickStartButton();
}

// Makes the card at `index` the battle's theme. With no card there, themeChosen_ stays false and
// the hub keeps its theme, so OnClickStartButton will try once more.
void RandomThemeScreen::ChooseTheme(int index) {
    ThemeItem* card = Card(index);
    if (!card) {
        spdlog::warn("theme draw: no card at {}; the theme stays {}", index,
                     UIManager::Instance() ? UIManager::Instance()->themeId : 0);
        return;
    }
    current_ = index;
    card->ShowDark();
    card->HighlightDark();
    themeChosen_ = true;
    if (UIManager* hub = UIManager::Instance())
        hub->themeId = card->id;
}

int RandomThemeScreen::GetFinalBackgroundIndex(int sourceIndex) {
    const UIManager* hub = UIManager::Instance();
    if (!hub)
        return sourceIndex;
    std::vector<int> ids;
    // A missing card contributes 0 instead of being left out, which keeps positions in ids equal
    // to positions in items; the returned index depends on that.
    for (const engine::Ref<ThemeItem>& card : items) ids.push_back(card ? card->id : 0);
    return FinalThemeIndex(hub->bgConfigData.data, ids, sourceIndex);
}

void RandomThemeScreen::StartRandomOpponent() {
    const std::optional<std::string> names = GameResources::Text("Name");
    if (!names)
        spdlog::warn("opponent draw: the name list \"Name\" is missing");
    StartRoutine(RandomOpponentCorou(DrawOpponents(names ? *names : std::string())));
}

// The lineup is taken by value so that it lives in the coroutine across its waits. ids and names
// are read in parallel and need the same length.
engine::Routine RandomThemeScreen::RandomOpponentCorou(OpponentLineup lineup) {
    for (size_t i = 0; i < lineup.ids.size(); ++i) {
        ShowOpponent(lineup.ids[i], lineup.names[i]);
        if (i >= 1)
            PlayRandomSound();
        // No wait follows the last opponent, so it is committed as soon as it is shown: eight
        // opponents take seven waits, 1.05 s.
        if (i + 1 < lineup.ids.size())
            co_await engine::WaitSeconds(kStepTime);
    }
    CommitOpponent();
}

void RandomThemeScreen::ShowOpponent(int id, const std::string& name) {
    // Id and name are stored before the slot is checked, so CommitOpponent has them even when
    // there is no slot to draw in.
    opponentId = id;
    opponentName = name;
    PKAvatarItem* rival = rightAvatar.Get();
    if (!rival)
        return;
    if (UIManager* hub = UIManager::Instance())
        hub->LoadCharacterAvatarVer2(rival->myImg.Get(), id, nullptr);
    rival->ShowName(name);
}

void RandomThemeScreen::CommitOpponent() {
    opponentDrawn_ = true;
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    hub->opponentName = opponentName;
    // The cached face of the shown id: the slot's own picture may still be on its way.
    if (auto it = hub->dicAvatars.find(opponentId); it != hub->dicAvatars.end())
        hub->opponentAvatar = it->second;
    else if (rightAvatar && rightAvatar->myImg)
        hub->opponentAvatar = rightAvatar->myImg->sprite;
}

// The button's interactable state doubles as the "already started" flag: the first call clears it,
// later ones return at once, and SetDefault sets it again for the next battle.
void RandomThemeScreen::OnClickStartButton() {
    if (startBtn && !startBtn->Interactable())
        return;
    // Stopping the draws first keeps them from changing the theme or opponent after they are
    // settled below.
    StopAllRoutines();
    if (startBtn)
        startBtn->SetInteractable(false);

    // A start before the draws have ended takes what the screen shows now, so the intro and the
    // battle match it.
    if (!themeChosen_) {
        int source = current_;
        // current_ is -1 until the highlight starts, so a card is picked at random. The
        // distribution includes both ends, hence size - 1: ten cards give 0 to 9.
        if (source < 0 && !items.empty())
            source =
                std::uniform_int_distribution<int>(0, static_cast<int>(items.size()) - 1)(Extensions::Rng());
        ChooseTheme(GetFinalBackgroundIndex(source));
    }
    if (!opponentDrawn_) {
        // Id 0 means that no opponent has been shown since the reset. Otherwise the one in the
        // slot is kept, even in mid-draw.
        if (opponentId == 0) {
            const std::optional<std::string> names = GameResources::Text("Name");
            const OpponentLineup lineup = DrawOpponents(names ? *names : std::string());
            ShowOpponent(lineup.ids.front(), lineup.names.front());
        }
        CommitOpponent();
    }

    if (UIManager* hub = UIManager::Instance())
        hub->SpawnPKScreen();
}

int RandomThemeScreen::IndexOfId(int id) const {
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k] && items[k]->id == id)
            return static_cast<int>(k);
    return -1;
}

// Accepts any index, including the -1 from IndexOfId, and returns null when it is out of range or
// the slot is empty, so callers need just one check.
ThemeItem* RandomThemeScreen::Card(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size()))
        return nullptr;
    return items[static_cast<size_t>(index)].Get();
}

}  // namespace CoreUI
