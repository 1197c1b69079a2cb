#include "ui/Graphic.h"

#include <cmath>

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
    // An upright quad lands on whole pixels: SDL's software copy truncates a rect's position and
    // size separately, which opens one-pixel seams between neighbours (nine-slice pieces above all).
    if (out[0].x == out[1].x && out[1].y == out[2].y && out[2].x == out[3].x && out[3].y == out[0].y)
        for (int i = 0; i < 4; ++i) out[i] = {std::round(out[i].x), std::round(out[i].y)};
}

}  // namespace ui
