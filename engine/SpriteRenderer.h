#pragma once

#include "engine/Math.h"
#include "engine/Renderable.h"
#include "engine/Texture.h"

namespace engine {

// Draws a sprite placed by its node's world transform, seen by the cameras of the node's layer.
// A sprite without a texture is a flat quad of its rect's size in `color`.
class SpriteRenderer : public Renderable {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s, Color c = Color::White()) : sprite(std::move(s)), color(c) {}

    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Draw(RenderContext& context) override;
};

}  // namespace engine
