/*
 * Fills the comment cards and restarts the column's scroll on each Show. Compliments are drawn
 * independently, so cards can share one, while the shared sprite list is reshuffled in place
 * before each card.
 */
#include "screens/battle/BattleCommentsController.h"

#include <random>
#include <string>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "foundation/Extensions.h"
#include "screens/battle/CommentItem.h"
#include "ui/RectTransform.h"
#include "ui/UiTweens.h"

namespace CoreUI {

void BattleCommentsController::Show() {
    std::uniform_int_distribution<size_t> pick(0, comments.size() - 1);
    for (const engine::Ref<CommentItem>& item : items) {
        const std::string text(comments[pick(Extensions::Rng())]);
        Extensions::Shuffle(lstSp);
        if (item)
            item->Show(text, lstSp);
    }
    ui::RectTransform* column = layout.Get();
    if (!column)
        return;
    engine::Tween::KillTweensOf(&column->GetNode());
    column->SetAnchoredPosition(kLayoutStart);
    column->GetNode().SetActive(true);
    // The column covers 5760 units in 30 seconds, a steady 192 per second.
    ui::UiTween::AnchorMove(column, kLayoutEnd, kScrollTime).SetEase(engine::Ease::Linear);
}

}  // namespace CoreUI
