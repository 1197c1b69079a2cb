#pragma once
// Builds the game's one scene: cameras, the stage, the canvases and their containers, the
// managers, the loading screen, the transition cover, the notices and the effects. The screen
// templates come from the layer above (RegisterScreenTemplates), so this knows no screen.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Scene;
}
namespace platform {
struct FileLocations;
}

namespace CoreUI {

class UIManager;

// Draw order, back to front: stage canvas, the doll (layer "Character"), screens canvas, world
// objects on layer "UI", popups canvas, transition cover, the highest canvas (toast, notices,
// touch feedback).
namespace SortingOrder {
inline constexpr int kStage = -100;
inline constexpr int kLoading = -50;
inline constexpr int kScreens = 100;
inline constexpr int kPopups = 100;  // on the UI camera, above its world objects
inline constexpr int kTransition = 200;
inline constexpr int kHighest = 300;
}  // namespace SortingOrder

// The hub, its fields set and not yet started; null (logged) when a resource the scene cannot
// do without is missing. Call before the first frame, with GameResources bound. Built before the
// renderer exists (start-up), the stage and loading screen are laid out for `screen`, the size
// the renderer will draw (only its shape counts); with a renderer, for the renderer's.
UIManager* BuildGameScene(engine::Scene& scene, engine::PixelSize screen = {});

// The wardrobe catalog: the shipped item data filtered by the shipped reference list. False
// (logged) when the data is missing.
bool BuildCatalog(engine::Scene& scene);

// The large pictures the scene's build and its first frames load, to decode ahead of them (while
// the renderer starts) with engine::PicturePrefetch.
std::vector<std::filesystem::path> BootPictures(const platform::FileLocations& files);

}  // namespace CoreUI
