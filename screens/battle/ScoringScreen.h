#pragma once
// The battle's judging, on timers only: the panels slide in, a three-second countdown runs, both
// dolls strike a pose, the audience comments scroll by, sparks fly from the audience to the score
// labels, both scores count up while the tug bar shows the player's share, and the result opens
// 12.5 s after the screen did. No input.
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "screens/battle/BattleScore.h"
#include "shell/ScreenContracts.h"

namespace ui {
class RectTransform;
}

namespace CoreUI {

class BattleCommentsController;
class BattleInfoUIController;
class GradingVFXMovement;
class SingleVFXController;

class ScoringScreen : public ScoringScreenBase {
  public:
    static constexpr float maxBarWid = 962;
    static constexpr float kBarHeight = 78;
    static constexpr float kCommentsShare = 0.178f;
    static constexpr double kCommentsTime = 0.5;
    static constexpr float kSparksAfter = 0.51f;
    static constexpr float kSparkDuration = 1;
    static constexpr float kCountAfter = 3;
    static constexpr float kCountTime = 3.25f;
    static constexpr float kResultAfterCount = 6;

    // Set on the template.
    engine::Ref<BattleInfoUIController> battleInfo;
    engine::Ref<BattleCommentsController> comments;
    engine::Ref<ui::RectTransform> playerPointRect;
    engine::Ref<ui::RectTransform> commentsRect;
    engine::Ref<SingleVFXController> emojiVfx;
    std::vector<engine::Ref<GradingVFXMovement>> leftGrading, rightGrading;
    engine::Ref<ui::RectTransform> tempRect;
    engine::Ref<ui::RectTransform> effectsRect;
    std::vector<engine::Ref<ui::RectTransform>> leftGradingParent, rightGradingParent;
    engine::Ref<ui::RectTransform> leftPointRect, rightPointRect;
    engine::Ref<SingleVFXController> leftGradingVFX, rightGradingVFX;

    int bonusPlayerPoint = 0;
    // As counted so far (written by the score labels).
    int playerPoint = 0, opponentPoint = 0;
    float commectsHei = 0;

    void Show(int bonusPoint) override;
    void CalculatePoint();
    int RandomOpponentPoint();
    void UpdatePlayerPointRect();
    void GradingEffect(float duration);
    void PlayGradingVFX();
    void PlayerWin();
    void OpponentWin();
    void SetDefaultImg() {}

    // This judging's scores, once drawn (zero before).
    const BattleScores& Scores() const { return scores_; }
    bool IsJudged() const { return judged_; }

  private:
    void LaunchSide(const std::vector<engine::Ref<ui::RectTransform>>& markers,
                    const std::vector<engine::Ref<GradingVFXMovement>>& sparks, ui::RectTransform* target,
                    float duration, bool left);
    // Where `rect` is, in the sparks' layer.
    engine::Vec2 InEffects(ui::RectTransform* rect);
    void End(bool isWin);
    void HideEffects();

    BattleScores scores_;
    bool judged_ = false;
    int run_ = 0;
};

// The screen's template under `parent` (the screens' container), inactive, with the component on
// its root.
ScoringScreen* BuildScoringScreen(engine::Node* parent);

}  // namespace CoreUI
