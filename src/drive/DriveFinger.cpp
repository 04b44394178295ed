/*
 * Turns gestures into pointer, key and text events pushed into the shared sw::Input queue, then
 * runs host frames for the game to take them in. An event is pushed before the frame that should
 * see it, and a release gets a frame of its own. The answers add up the frames that really ran,
 * fewer than asked once the host's Frame() gives false.
 */
#include "drive/DriveFinger.h"

#include "platform/input/Input.h"

namespace Mirvane::drive {
namespace {

void Push(sw::PointerPhase phase, sw::Vector2 at) {
    // The primary pointer, as the window delivers a mouse button or the first finger.
    sw::Input::Instance().PushPointer(phase, sw::kMousePointerId, at);
}

}  // namespace

int Finger::Frames(int n) {
    int ran = 0;
    while (ran < n && host_.Frame())
        ++ran;
    return ran;
}

int Finger::Tap(sw::Vector2 at) {
    return Hold(at, 1);
}

int Finger::Hold(sw::Vector2 at, int frames) {
    Push(sw::PointerPhase::Down, at);
    int ran = Frames(frames);
    Push(sw::PointerPhase::Up, at);
    return ran + Frames(1);
}

int Finger::Drag(sw::Vector2 from, sw::Vector2 to, int frames) {
    Push(sw::PointerPhase::Down, from);
    int ran = Frames(1);
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 to `frames` puts the last move at `to`: with 4 frames t is 0.25, 0.5,
        // 0.75, 1.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Push(sw::PointerPhase::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        ran += Frames(1);
    }
    Push(sw::PointerPhase::Up, to);
    return ran + Frames(1);
}

int Finger::Key(sw::Key key) {
    sw::Input::Instance().PushKey(key, true);
    int ran = Frames(1);
    sw::Input::Instance().PushKey(key, false);
    return ran + Frames(1);
}

int Finger::Type(const std::string& utf8) {
    sw::Input::Instance().PushText(utf8);
    return Frames(1);
}

}  // namespace Mirvane::drive
