/*
 * Gives the icon's image, when one is set, a new sprite and activates the node.
 */
#include "screens/battle/ReactIcon.h"

#include "engine/Node.h"
#include "ui/Image.h"

namespace CoreUI {

void ReactIcon::Show(const engine::Sprite& icon) {
    if (img)
        img->sprite = icon;
    GetNode().SetActive(true);
}

}  // namespace CoreUI
