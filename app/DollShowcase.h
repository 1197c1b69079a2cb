#pragma once

namespace engine {
class Scene;
}
namespace platform {
class Application;
}

namespace demo {

// The doll on a background before the game's screens exist: dressed in a random preset outfit and
// idling; a tap on her draws a random outfit with its effect and a pose, and she says something.
bool BuildDollShowcase(engine::Scene& scene, platform::Application& app);

}  // namespace demo
