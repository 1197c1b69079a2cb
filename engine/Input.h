#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

union SDL_Event;

namespace engine {

enum class Key : uint8_t { Escape, F11, Backspace, Delete, Return, Left, Right, Home, End, Count };

// Primary pointer (first mouse button or first touch) and the few keys the game uses.
// Positions are output pixels (window points times the display density), origin top-left.
class Input {
  public:
    void BeginFrame();
    void HandleEvent(const SDL_Event& event, int windowWidth, int windowHeight);

    // Also called by tests to script a pointer.
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void KeyDown(Key key);
    void AddText(const std::string& utf8) { text_ += utf8; }
    // Wheel notches: x to the right, y away from the player (up the page).
    void AddWheel(Vec2 notches) { wheel_ += notches; }
    void SetShiftHeld(bool held) { shift_ = held; }
    // A key's effect is taken (a focused field ended editing on Enter): nobody else acts on it.
    void UseKey(Key key) { keys_ &= ~(1u << static_cast<unsigned>(key)); }

    bool PointerPressed() const { return pressed_; }  // went down this frame
    bool PointerHeld() const { return held_; }
    bool PointerReleased() const { return released_; }  // went up this frame
    Vec2 PointerPosition() const { return position_; }
    bool KeyPressed(Key key) const { return keys_ & (1u << static_cast<unsigned>(key)); }
    const std::string& Text() const { return text_; }  // text typed this frame
    Vec2 Wheel() const { return wheel_; }              // wheel turned this frame
    bool ShiftHeld() const { return shift_; }

  private:
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    Vec2 position_{};
    int64_t finger_ = -1;  // touch finger that owns the pointer
    uint32_t keys_ = 0;
    std::string text_;
    Vec2 wheel_{};
    bool shift_ = false;
};

}  // namespace engine
