/*
 * Feeds hand-built SDL events to Input and reads back the pointer, key, text and wheel state.
 * BeginFrame opens a frame by dropping what lasts only one frame, such as presses, releases, text
 * and wheel movement, while held states carry over. HandleEvent then applies events in order and
 * takes the window size, which touch positions need.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Input.h"

using engine::Input;
using engine::Key;
using engine::Vec2;

namespace {

// A which of 0 stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID makes the event one that
// SDL synthesised from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, unlike the mouse's pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

}  // namespace

TEST(Input, MousePressHoldReleaseEdges) {
    Input in;
    in.BeginFrame();
    in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), 100, 100);
    EXPECT_TRUE(in.PointerPressed());
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_EQ(in.PointerPosition(), (Vec2{10, 20}));
    in.BeginFrame();
    EXPECT_FALSE(in.PointerPressed());
    EXPECT_TRUE(in.PointerHeld());
    in.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 30, 40), 100, 100);
    EXPECT_TRUE(in.PointerReleased());
    EXPECT_FALSE(in.PointerHeld());
}

TEST(Input, ATapWithinOneFrameKeepsBothEdges) {
    Input in;
    in.BeginFrame();
    in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), 100, 100);
    // The release arrives before anyone has polled the press, so it must clear only the held
    // state; otherwise a quick tap would go unnoticed.
    in.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 5, 5), 100, 100);
    EXPECT_TRUE(in.PointerPressed());
    EXPECT_TRUE(in.PointerReleased());
    EXPECT_FALSE(in.PointerHeld());
}

TEST(Input, TouchIsTakenOnceAndOnlyTheFirstFingerCounts) {
    Input in;
    in.BeginFrame();
    in.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), 200, 400);
    // SDL's synthetic mouse copy of the same touch is ignored.
    in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID), 200, 400);
    in.HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), 200, 400);
    // 0.5 * 200 and 0.25 * 400 give (100, 100). Had the second finger counted, the pointer would
    // be at (180, 360).
    EXPECT_EQ(in.PointerPosition(), (Vec2{100, 100}));
    in.BeginFrame();
    in.HandleEvent(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), 200, 400);
    EXPECT_TRUE(in.PointerHeld()) << "a second finger lifting does not release the pointer";
    in.HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), 200, 400);
    EXPECT_TRUE(in.PointerReleased());
    // The lifting finger also moves the pointer: 0.5 * 400 puts y at 200.
    EXPECT_EQ(in.PointerPosition(), (Vec2{100, 200}));
}

TEST(Input, KeysAndTextLastOneFrame) {
    Input in;
    in.BeginFrame();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    in.HandleEvent(key, 1, 1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL delivers text in a fixed-size array inside the event, hence the bounded copy.
    SDL_strlcpy(text.text.text, "hé", sizeof(text.text.text));
    in.HandleEvent(text, 1, 1);
    EXPECT_TRUE(in.KeyPressed(Key::Escape));
    EXPECT_FALSE(in.KeyPressed(Key::F11));
    EXPECT_EQ(in.Text(), "hé");
    in.BeginFrame();
    EXPECT_FALSE(in.KeyPressed(Key::Escape));
    EXPECT_TRUE(in.Text().empty());
}

TEST(Input, WheelAddsUpOverAFramePreciseAndUnflipped) {
    auto wheel = [](float x, float y, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        // The cast to whole steps drops fractions, so -0.5 becomes 0 here and survives only in
        // preciseY.
        e.wheel.x = static_cast<Sint32>(x);
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.preciseX = x;
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        e.wheel.mouseX = 30;
        e.wheel.mouseY = 40;
        return e;
    };
    Input in;
    in.BeginFrame();
    in.HandleEvent(wheel(0, -1, SDL_MOUSEWHEEL_NORMAL), 100, 100);
    in.HandleEvent(wheel(0.25f, -0.5f, SDL_MOUSEWHEEL_NORMAL), 100, 100);  // a touchpad's fractions
    in.HandleEvent(wheel(0, 1, SDL_MOUSEWHEEL_FLIPPED), 100, 100);         // natural scrolling
    in.HandleEvent(wheel(0, 5, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), 100, 100);
    // Vertically -1 - 0.5 - 1 = -2.5: the flipped event's +1 counts as -1, and the 5 from the
    // touch mouse is ignored.
    EXPECT_EQ(in.Wheel(), (Vec2{0.25f, -2.5f}));
    EXPECT_EQ(in.PointerPosition(), (Vec2{30, 40})) << "the wheel turns where the mouse is";
    in.BeginFrame();
    EXPECT_EQ(in.Wheel(), Vec2{});
}

TEST(Input, ShiftIsHeldFromItsPressToItsRelease) {
    auto key = [](Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    };
    Input in;
    // Pressed before the first BeginFrame, so the held state has to survive the start of a frame.
    in.HandleEvent(key(SDL_KEYDOWN, SDLK_LSHIFT), 1, 1);
    in.BeginFrame();
    EXPECT_TRUE(in.ShiftHeld()) << "held across frames";
    in.HandleEvent(key(SDL_KEYUP, SDLK_LSHIFT), 1, 1);
    EXPECT_FALSE(in.ShiftHeld());
    // Either Shift key counts.
    in.HandleEvent(key(SDL_KEYDOWN, SDLK_RSHIFT), 1, 1);
    EXPECT_TRUE(in.ShiftHeld());
}
