#pragma once
// The events of the pointer model. Mouse and touch are both pointers; positions are in
// drawable pixels with the origin at the top-left corner of the window, y pointing down.
#include <cstdint>

#include "platform/math/Vector.h"

namespace sw {

enum class PointerPhase : uint8_t { Down, Move, Up, Cancel };
enum class PointerKind : uint8_t { Mouse, Touch };

// The mouse is pointer 0; touches take the lowest free id from 1 up.
constexpr int kMousePointerId = 0;

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = kMousePointerId;
    PointerKind kind = PointerKind::Mouse;
    Vector2 position;
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where this pointer went down
};

enum class ZoomSource : uint8_t { Wheel, Pinch };

// scale > 1 zooms in (things look bigger), < 1 zooms out; a camera divides its size by it.
struct ZoomEvent {
    float scale = 1;
    Vector2 center;
    ZoomSource source = ZoomSource::Wheel;
};

// The keys the game and its tools use. Anything else arrives as Unknown.
enum class Key : uint8_t {
    Unknown,
    Escape,
    AppBack,  // a phone's back button
    Enter,
    Space,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Minus,
    Equals,
    Count
};

struct KeyEvent {
    Key key = Key::Unknown;
    bool down = true;
    bool repeat = false;
};

}  // namespace sw
