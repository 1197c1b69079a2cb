#pragma once
// Layout helpers shared by the settings, rating and no-internet templates: a full-screen backdrop,
// a cream panel that zooms, a ribbon title and a round close button, in reference units.
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace CoreUI {

class BasePopupController;

namespace popupkit {

inline const engine::Color kPlum = engine::Color::FromBytes(92, 38, 84);

struct Frame {
    ui::RectTransform* root = nullptr;     // stretched over the parent, inactive
    ui::RectTransform* content = nullptr;  // the panel that zooms, centred
    ui::Image* shadow = nullptr;
    ui::Button* close = nullptr;
};

// Root `prefix`, with `prefix`Shadow, `prefix`Content (`prefix`Panel, `prefix`Header with
// `prefix`Title) and `prefix`CloseBtn. Null when there is no scene to build in.
Frame BuildFrame(engine::Node* parent, const std::string& prefix, engine::Vec2 panelSize,
                 const std::string& title);
// Hands the frame's parts to the popup's base.
void Bind(BasePopupController& popup, const Frame& frame);

ui::RectTransform* Node(const std::string& name, ui::RectTransform* parent, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size);
ui::Image* Picture(ui::RectTransform* rect, std::string_view sprite, bool hits = false);
ui::Image* Sliced(ui::RectTransform* rect, std::string_view sprite, float left, float right, float top,
                  float bottom, bool hits = false);
ui::Text* Label(const std::string& name, ui::RectTransform* parent, const std::string& value, float size,
                engine::Color colour);

}  // namespace popupkit
}  // namespace CoreUI
