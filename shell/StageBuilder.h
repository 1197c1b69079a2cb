#pragma once
// The stage of the game's scene: the full-screen background, the dark backdrop, the light and the
// spot light behind the doll (on the stage canvas, behind every screen), and the player's doll
// (a world object on layer "Character"). Also the opponent's doll, built under a given parent.
namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
namespace SimpleDoll {
class CharacterController;
class UISkeletonController;
}  // namespace SimpleDoll

namespace CoreUI {

class UIManager;

struct StageObjects {
    ui::Image* gameBG = nullptr;
    engine::Node* characterDark = nullptr;
    SimpleDoll::UISkeletonController* characterLight = nullptr;  // null when its skeleton is missing
    engine::Node* characterSpotLight = nullptr;
    SimpleDoll::CharacterController* player = nullptr;  // null (logged) when the doll is missing
};

// Builds the stage under the stage canvas's root (laid out for the hub's UI_Width x UI_Height) and
// the player's doll at the scene root, parked off stage, and sets the hub's stage fields: gameBG,
// homeBgSp, pkCompletedSp, characterDark, characterLight, characterSpotLight, player.
// Needs GameResources bound and Services().files set.
StageObjects BuildStage(engine::Scene& scene, ui::RectTransform& stageCanvasRoot, UIManager& hub);

// A doll with her effects, named `name`, under `parent` (the scene root when null), on layer
// "Character"; `stored` makes her load and save the player's outfit. Null (logged) when the doll's
// skeleton is missing.
SimpleDoll::CharacterController* BuildDoll(engine::Scene& scene, engine::Node* parent, const char* name,
                                           bool stored);
// A doll that wears what it is given (no stored outfit).
SimpleDoll::CharacterController* BuildOpponentDoll(engine::Scene& scene, engine::Node* parent);

}  // namespace CoreUI
