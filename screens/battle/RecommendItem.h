#pragma once
// One recommended item of the hint popup: the item's thumbnail.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Image;
}

namespace CoreUI {

class RecommendItem : public engine::Component {
  public:
    // Set on the template.
    engine::Ref<ui::Image> icon;

    // Shows the thumbnail of item key `itemName`. A key that is not a plain name (it may come from
    // remote configuration) is refused and logged, and the slot stays hidden.
    void Init(const std::string& itemName);
};

}  // namespace CoreUI
