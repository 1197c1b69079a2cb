/*
 * Submits its sprite with the node's world matrix, skipping colours whose alpha is not positive.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Node.h"
#include "engine/RenderContext.h"

namespace engine {

void SpriteRenderer::Draw(RenderContext& context) {
    if (color.a <= 0)
        return;
    context.DrawSprite(sprite, GetNode().WorldMatrix(), color, flipX, flipY);
}

}  // namespace engine
