#include "ui/Graphic.h"

#include "engine/Node.h"
#include "ui/RectTransform.h"

namespace ui {

RectTransform* Graphic::GetRectTransform() const {
    if (!rect_)
        rect_ = GetNode().GetComponent<RectTransform>();
    return rect_;
}

engine::Color32 Graphic::DrawColor(const UiDrawContext& context) const {
    engine::Color c = color * tint;
    c.a *= context.alpha;
    return engine::ToColor32(c);
}

void Graphic::CornersToPixels(const UiDrawContext& context, const engine::Rect& local,
                              engine::Vec2 out[4]) const {
    const engine::Affine2 m = context.canvasToPixels * GetNode().WorldMatrix();
    out[0] = m.Apply({local.x, local.y});
    out[1] = m.Apply({local.x, local.yMax()});
    out[2] = m.Apply({local.xMax(), local.yMax()});
    out[3] = m.Apply({local.xMax(), local.y});
}

}  // namespace ui
