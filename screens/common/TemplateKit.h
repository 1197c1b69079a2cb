#pragma once
// The layout helpers every screen and popup template builds with, in reference units: nodes
// anchored in their parent, pictures, labels, the screen's root under the spawner's parent, and the
// standard popup frame (backdrop, zooming panel, title ribbon, close button).
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Texture.h"
#include "ui/Text.h"

namespace engine {
class Node;
}  // namespace engine
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui

namespace CoreUI {

class BasePopupController;

namespace templatekit {

// The text colour of the cream panels.
inline constexpr engine::Color kPlum = engine::Color::FromBytes(92, 38, 84);

// The root of a screen or popup, inactive until it is shown: stretched over the parent when the
// parent is a rectangle, else the size of the hub's canvas under it. Null when there is no scene
// to build in.
ui::RectTransform* CreateScreenRoot(engine::Node* parent, const std::string& name);

// A sprite with nine-slice borders, in pixels.
engine::Sprite Sliced(std::string_view name, float left, float right, float top, float bottom);

// A node whose anchor is a single point of the parent.
ui::RectTransform* Node(const std::string& name, ui::RectTransform* parent, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f});
// A node stretched over the whole parent.
ui::RectTransform* Fill(const std::string& name, ui::RectTransform* parent);

// The rect's picture, drawn whole. Pictures let taps through unless `hits`.
ui::Image* Picture(ui::RectTransform* rect, engine::Sprite sprite, bool hits = false);
ui::Image* Picture(ui::RectTransform* rect, std::string_view sprite, bool hits = false);
// The same, nine-sliced by the sprite's borders.
ui::Image* SlicedPicture(ui::RectTransform* rect, engine::Sprite sprite, bool hits = false);
// A picture on a node of its own that lets taps through.
ui::Image* Decor(const std::string& name, ui::RectTransform* parent, std::string_view sprite,
                 engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

// A counter drawn over `plate`: the dark counter plate, an icon at its left end and the number, light
// on the plate, in the rest. The nodes are `prefix` + "Icon" and `prefix` + "Text".
struct CounterLayout {
    engine::Vec2 iconAt;  // from the plate's left middle
    float iconSize;
    float textShift;   // the number's box, moved right of the icon
    float textShrink;  // and narrowed by
    float fontSize;
};
struct CounterParts {
    ui::Text* number;
    ui::RectTransform* icon;  // where flying rewards land
};
CounterParts CounterPlate(const std::string& prefix, ui::RectTransform* plate, std::string_view iconSprite,
                          const CounterLayout& layout);

// Bold text, vertically centred, that lets taps through: over the whole of `at`, or on a node of its
// own stretched over `parent`.
ui::Text* Label(ui::RectTransform* at, const std::string& value, float size, engine::Color colour,
                ui::Text::HorizontalAlign align = ui::Text::HorizontalAlign::Center);
ui::Text* Label(const std::string& name, ui::RectTransform* parent, const std::string& value, float size,
                engine::Color colour, ui::Text::HorizontalAlign align = ui::Text::HorizontalAlign::Center);

// The full-screen backdrop of a popup: it takes every tap that misses the panel, so nothing behind
// the popup reacts. Starts transparent; the popup fades it in.
ui::Image* Backdrop(const std::string& name, ui::RectTransform* root);
// The cream panel, over the whole of `at` or on a node of its own stretched over `content`; it takes
// the taps that land on it.
ui::Image* Panel(ui::RectTransform* at);
ui::Image* Panel(const std::string& name, ui::RectTransform* content);

struct Frame {
    ui::RectTransform* root = nullptr;     // stretched over the parent, inactive
    ui::RectTransform* content = nullptr;  // the panel that zooms, centred
    ui::Image* shadow = nullptr;
    ui::Button* close = nullptr;
};

// Root `prefix`, with `prefix`Shadow, `prefix`Content (`prefix`Panel, `prefix`Header with
// `prefix`Title) and `prefix`CloseBtn. Null parts when there is no scene to build in.
Frame BuildFrame(engine::Node* parent, const std::string& prefix, engine::Vec2 panelSize,
                 const std::string& title);
// Hands the frame's parts to the popup's base.
void Bind(BasePopupController& popup, const Frame& frame);

}  // namespace templatekit
}  // namespace CoreUI
