#pragma once
#include <string>
// A finger and a keyboard for a session: every touch and key goes into the real input queue,
// as the window would deliver it, and is dispatched by the frames that follow. A tap is a press
// in one frame and the release in the next.
#include "drive/DriveHost.h"
#include "platform/input/InputEvents.h"

namespace Mirvane::drive {

class Finger {
public:
    explicit Finger(DriveHost& host) : host_(host) {}

    // Each answers the frames it ran.
    int Tap(sw::Vector2 at);
    // Pressed for `frames` frames, then released.
    int Hold(sw::Vector2 at, int frames);
    // Pressed at `from`, moved in a straight line to `to` over `frames` frames, released.
    int Drag(sw::Vector2 from, sw::Vector2 to, int frames);
    int Key(sw::Key key);
    // Text as a keyboard composes it, into whatever field has the focus.
    int Type(const std::string& utf8);

private:
    int Frames(int n);

    DriveHost& host_;
};

}  // namespace Mirvane::drive
