/*
 * Turns SDL events into one primary pointer, a set of key bits, typed text and wheel movement for
 * the current frame. HandleEvent sorts each event and passes pointer and key changes to the same
 * methods a script can call directly. Pressed, released, keys, text and wheel build up until
 * BeginFrame clears them, while position, held state, owning finger and shift carry over.
 * BeginFrame therefore has to run before a frame's events are handled, or it would wipe them.
 */
#include "engine/Input.h"

#include <SDL.h>

namespace engine {

// Held state is left alone, so a drag lasting many frames reports a press only in its first one.
void Input::BeginFrame() {
    pressed_ = false;
    released_ = false;
    keys_ = 0;
    text_.clear();
    wheel_ = {};
}

// A second press while held moves the pointer but raises no new press. A press and release within
// one frame leave both flags set and held false, so a quick click is not lost.
void Input::PointerDown(Vec2 position) {
    position_ = position;
    if (held_)
        return;
    held_ = true;
    pressed_ = true;
}

void Input::PointerMove(Vec2 position) {
    position_ = position;
}

// A release with no press before it, such as a button let go after being pressed elsewhere, only
// updates the position.
void Input::PointerUp(Vec2 position) {
    position_ = position;
    if (!held_)
        return;
    held_ = false;
    released_ = true;
}

// One bit per key: F11 has value 1, so it sets 1 << 1 = 2. Repeats within a frame merge into the
// same bit.
void Input::KeyDown(Key key) {
    keys_ |= 1u << static_cast<unsigned>(key);
}

void Input::HandleEvent(const SDL_Event& e, int windowWidth, int windowHeight) {
    switch (e.type) {
        // Touches also arrive as synthetic mouse events: take each press once, from the touch.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                PointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_FINGERDOWN:
            // The first finger down owns the pointer, and others are ignored until it lifts.
            if (finger_ < 0) {
                finger_ = e.tfinger.fingerId;
                // SDL gives touch positions as fractions of the window: x 0.25 in a window 800
                // wide becomes 200.
                PointerDown({e.tfinger.x * windowWidth, e.tfinger.y * windowHeight});
            }
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == finger_)
                PointerMove({e.tfinger.x * windowWidth, e.tfinger.y * windowHeight});
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId == finger_) {
                // Frees the pointer for the next finger that goes down; a finger already resting
                // on the screen does not take over.
                finger_ = -1;
                PointerUp({e.tfinger.x * windowWidth, e.tfinger.y * windowHeight});
            }
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID)
                break;
#if SDL_VERSION_ATLEAST(2, 0, 18)
            Vec2 notches{e.wheel.preciseX, e.wheel.preciseY};  // fractions from touchpads
#else
            Vec2 notches{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
#endif
            // A flipped wheel reports reversed values, so both axes are negated to keep one sign
            // convention.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                notches = notches * -1.0f;
#if SDL_VERSION_ATLEAST(2, 26, 0)
            // The wheel turns where the mouse is, even before it has moved in this window.
            position_ = {static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)};
#endif
            AddWheel(notches);
            break;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_LSHIFT || e.key.keysym.sym == SDLK_RSHIFT)
                shift_ = false;
            break;
        // SDL's key repeats are not filtered out, so a held Backspace sets its bit again in later
        // frames.
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_LSHIFT:
                case SDLK_RSHIFT:
                    shift_ = true;
                    break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    KeyDown(Key::Escape);
                    break;
                case SDLK_F11:
                    KeyDown(Key::F11);
                    break;
                case SDLK_BACKSPACE:
                    KeyDown(Key::Backspace);
                    break;
                case SDLK_DELETE:
                    KeyDown(Key::Delete);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    KeyDown(Key::Return);
                    break;
                case SDLK_LEFT:
                    KeyDown(Key::Left);
                    break;
                case SDLK_RIGHT:
                    KeyDown(Key::Right);
                    break;
                case SDLK_HOME:
                    KeyDown(Key::Home);
                    break;
                case SDLK_END:
                    KeyDown(Key::End);
                    break;
                default:
                    break;
            }
            break;
        case SDL_TEXTINPUT:
            // Appends, because several text events can arrive in one frame.
            text_ += e.text.text;
            break;
        default:
            break;
    }
}

}  // namespace engine
