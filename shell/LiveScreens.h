#pragma once
// The hub's weak references to the live screens, popups and opponent doll: empty until spawned and
// again once released. The spawner fills them through the kinds' table (SpawnRegistry).
#include "engine/Ref.h"
#include "shell/ScreenContracts.h"

namespace SimpleDoll {
class CharacterController;
}

namespace CoreUI {

struct LiveScreens {
    engine::Ref<HomeScreenBase> homeScr;
    engine::Ref<GameScreenBase> gameScr;
    engine::Ref<SettingsPopupBase> settingsPop;
    engine::Ref<BGSelectionScreenBase> bgSelectionScr;
    engine::Ref<ArchivesScreenBase> archivesScr;
    engine::Ref<PKScreenBase> pkScr;
    engine::Ref<RandomThemeScreenBase> randThemeScr;
    engine::Ref<HintPopupBase> hintPop;
    engine::Ref<DailyBonusPopupBase> dailyPop;
    engine::Ref<RankingPopupBase> leaderboardPop;
    engine::Ref<PKCompletedScreenBase> pkCompletedScr;
    engine::Ref<ScoringScreenBase> scoringScr;
    engine::Ref<AvatarsPopupBase> avatarsPop;
    engine::Ref<ConfirmPopupBase> confirmPop;
    engine::Ref<RateViewBase> rateView;
    engine::Ref<BuyItemPopupBase> buyItemPop;
    engine::Ref<SimpleDoll::CharacterController> opponent;
};

}  // namespace CoreUI
