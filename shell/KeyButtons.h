#pragma once
// What the keyboard presses on the screen or popup in front: Escape its back button, Enter its main
// button. Null where it has none; the key then does nothing there (a popup with no way out keeps
// Escape from reaching the screen behind it).
namespace ui {
class Button;
}

namespace CoreUI {

class KeyButtons {
  public:
    virtual ~KeyButtons() = default;
    virtual ui::Button* BackButton() const { return nullptr; }
    virtual ui::Button* MainButton() const { return nullptr; }
};

}  // namespace CoreUI
