/*
 * Fills one comment with its text, icons and a random reaction count, and activates the node last,
 * so it is not shown half filled.
 */
#include "screens/battle/CommentItem.h"

#include <random>

#include "engine/Node.h"
#include "foundation/Extensions.h"
#include "screens/battle/ReactIcon.h"
#include "ui/Text.h"

namespace CoreUI {

void CommentItem::Show(const std::string& value, const std::vector<engine::Sprite>& sprites) {
    if (commentTxt)
        commentTxt->text = value;
    // Ends with the shorter list: three icons and two sprites fill the first two. An empty icon
    // reference still uses up its sprite.
    for (size_t j = 0; j < icons.size() && j < sprites.size(); ++j)
        if (ReactIcon* icon = icons[j].Get())
            icon->Show(sprites[j]);
    const int reacts = std::uniform_int_distribution<int>(kMinReacts, kMaxReacts)(Extensions::Rng());
    if (reactTxt)
        reactTxt->text = std::to_string(reacts);
    GetNode().SetActive(true);
}

}  // namespace CoreUI
