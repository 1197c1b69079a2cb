#pragma once

namespace engine {
class Scene;
}
namespace platform {
class Application;
}

namespace demo {

// The UI toolkit at work over the demo scene: buttons, a list of 10,000 rows, a text input, a
// slider and a popup that fades and zooms. Replaced by the game's own screens.
bool BuildUiGallery(engine::Scene& scene, platform::Application& app);

}  // namespace demo
