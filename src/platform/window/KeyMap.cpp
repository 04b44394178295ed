/*
 * Translates SDL key codes to Key values, by offset for letters, digits and function keys and by a
 * switch for the rest.
 */
#include "platform/window/KeyMap.h"

namespace sw {

Key KeyFromSdl(SDL_Keycode code) {
    // The offset works because SDL numbers these codes in sequence: SDLK_c - SDLK_a is 2, giving
    // Key::A + 2. Key must keep A to Z consecutive and in the same order, and likewise Num0 to
    // Num9 and F1 to F12.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::AppBack;
        case SDLK_RETURN:
        // The keypad's Enter is folded into the main one, so the receiver cannot tell them apart.
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::Minus;
        case SDLK_EQUALS:
        // Keypad plus reports Equals, pairing with Minus above.
        case SDLK_KP_PLUS:
            return Key::Equals;
        // Unlisted codes become Key::Unknown, and PumpEvents still pushes them to the input.
        default:
            return Key::Unknown;
    }
}

}  // namespace sw
