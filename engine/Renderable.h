#pragma once

#include "engine/Component.h"

namespace engine {

class RenderContext;

// A component that draws. Cameras draw the renderables of the layers they see, ordered by
// sortingOrder and then by the order they became enabled; overlays draw after every camera.
class Renderable : public Component {
  public:
    int sortingOrder = 0;
    bool overlay = false;        // drawn in screen space after all cameras (canvases)
    bool drawnByParent = false;  // skipped by cameras: an owner (a UI canvas) draws it in its own order
    class Camera* camera = nullptr;  // when set, only this camera draws it (a canvas bound to a camera)

    virtual void Draw(RenderContext& context) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
