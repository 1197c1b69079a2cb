#pragma once

namespace engine {
class Scene;
}
namespace platform {
class Application;
class PreferenceStore;
}  // namespace platform

namespace demo {

// A small scene that shows window, input, text, sound and timing at work until the game's own
// screens replace it: sprites on a tween chain, a counter driven by a routine, a sound on click.
bool BuildDemoScene(engine::Scene& scene, platform::Application& app, platform::PreferenceStore& prefs);

}  // namespace demo
