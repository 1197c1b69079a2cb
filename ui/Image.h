#pragma once

#include "engine/Ref.h"
#include "engine/Texture.h"
#include "ui/Graphic.h"

namespace ui {

class FlattenedImages;

// A sprite (or a flat colour when it has none) filling its rectangle.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    engine::Sprite sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;  // Simple: fit the sprite inside the rect, centred
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // Filled: 0..1 from the left (or bottom)
    // Set when a cached picture may stand in for this image: the canvas's walk then leaves it to
    // the picture in the passes the picture is shown.
    engine::Ref<FlattenedImages> flattenedBy;

    void DrawUI(UiDrawContext& context) override;
    // Draws the image even where a cached picture stands in for it (into that picture).
    void DrawImage(UiDrawContext& context);
    // The rectangle actually covered, in the node's local space.
    engine::Rect DrawnRect() const;

  private:
    void DrawQuad(UiDrawContext& context, const engine::Rect& local, const engine::Rect& uv);
    void DrawSliced(UiDrawContext& context, const engine::Rect& local);
    // A large, partly clear picture drawn as the strips of cells that show; false (nothing drawn)
    // when it does not stand upright on the screen.
    bool DrawCovered(UiDrawContext& context, const engine::Rect& local,
                     const engine::AlphaCoverage& coverage);
};

}  // namespace ui
