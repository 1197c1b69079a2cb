#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Graphic.h"

namespace engine {
class RenderContext;
class RenderTarget;
class Texture;
}  // namespace engine

namespace ui {

class Image;

// Draws a stack of images covering the canvas (an opaque picture at the bottom, see-through ones
// over it) as one unblended quad: a picture of the target's pixel size, made again only when what
// the images would draw changes. A full screen that is blended costs a software rasteriser about
// as much as the rest of a frame, so a static backdrop should be paid for once.
//
// The picture is made once a change has held still for a frame; in the frame something changes
// the images draw themselves. Making it again in every frame of a fade or a slide would cost more
// than drawing them, and the frame a new background comes in is busy enough already.
//
// Its node is a sibling placed just before the images, which follow it in order without children.
// Whenever the picture would not be exact or opaque (the bottom image is not an opaque picture
// under an opaque tint or does not cover the target, something else could draw between them, no
// target can be made) the images draw themselves as usual.
class FlattenedImages : public Graphic {
  public:
    // Back to front. Replaces what was covered before.
    void Cover(std::vector<Image*> images);

    void DrawUI(UiDrawContext& context) override;
    // Whether the picture stands in for this image in the pass being drawn.
    bool Shows(const Image& image, const engine::RenderContext& render) const;

    // Whether the last draw showed the picture rather than leaving the images to draw.
    bool Cached() const { return cached_; }
    // How many times the picture has been drawn again.
    int Renders() const { return renders_; }

  private:
    // What one image would draw: when it changes, so does the picture.
    struct Look {
        bool shown = false;
        std::weak_ptr<engine::Texture> texture;  // weak: the picture must not keep a background alive
        engine::Rect spriteRect;
        float borders[4] = {};
        int type = 0;
        bool preserveAspect = false;
        float fill = 1;
        int fillMethod = 0;
        engine::Color32 color;
        engine::Affine2 toPixels;
        engine::Rect drawn;
        bool SameAs(const Look& o) const;
    };
    static Look LookOf(const Image& image, const UiDrawContext& context);
    // The images draw what the picture would hold: consecutive plain siblings after this node.
    bool InPlace() const;
    bool Opaque(const Look& bottom, int width, int height) const;
    bool EnsureTarget(engine::RenderContext& render, int width, int height);
    bool Render(UiDrawContext& context);

    std::vector<engine::Ref<Image>> images_;
    std::vector<Look> now_;    // this frame's, reused
    std::vector<Look> drawn_;  // what the picture holds
    std::vector<Look> seen_;   // the look of the last frame drawn
    bool seenValid_ = false;
    bool valid_ = false;  // drawn_ is in the picture
    std::unique_ptr<engine::RenderTarget> target_;
    int failedWidth_ = 0, failedHeight_ = 0;  // the size no target could be made for
    const engine::RenderContext* shownBy_ = nullptr;
    uint64_t shownPass_ = 0;
    bool cached_ = false;
    int renders_ = 0;
};

}  // namespace ui
