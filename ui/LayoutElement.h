#pragma once

#include "engine/Component.h"

namespace ui {

// What a child asks of the layout group it sits in. A negative value means "no opinion", so the
// group falls back to a nested group's own sizes, or to nothing. Sizes are in canvas units.
// Groups notice changes to these fields on their own (see LayoutGroup), so plain fields suffice.
class LayoutElement : public engine::Component {
  public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;  // share of the space left over, relative to the siblings'
    float flexibleHeight = -1;
    bool ignoreLayout = false;  // the group leaves this child where it is
};

}  // namespace ui
