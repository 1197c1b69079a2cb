#pragma once
// One reaction icon under an audience comment.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace ui {
class Image;
}

namespace CoreUI {

class ReactIcon : public engine::Component {
  public:
    // Set on the template.
    engine::Ref<ui::Image> img;

    void Show(const engine::Sprite& icon);
};

}  // namespace CoreUI
