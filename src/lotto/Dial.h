#pragma once
// The power-ball panel's dial: segments with a house share each, and the swinging pointer.
// The interface has no flat physics, so "touching" is angular: a segment covers a range of the
// pointer's turn (degrees about Z, 0 = straight up, positive = to the left), and the pointer
// touches the one whose range holds its turn. Ranges are half-open, [from, to), so a pointer
// on a border belongs to exactly one segment.
#include <functional>

#include "platform/scene/Component.h"

namespace Mirvane {

// One segment of the dial.
class Odds : public sw::Component {
public:
    float odds = 0;       // house share in percent
    float fromAngle = 0;  // the pointer turns it covers
    float toAngle = 0;

    bool Covers(float angle) const { return angle >= fromAngle && angle < toAngle; }
};

// The pointer's tip. While its contact is on it reports the segment under it, once, to
// onTouch; a pointer with playerSound set ignores contacts.
class Cursor : public sw::Component {
public:
    bool playerSound = false;
    std::function<void(float odds)> onTouch;

    void SetContact(bool on) { contact_ = on; }
    bool contact() const { return contact_; }
    // The pointer's turn now, in (-180, 180]: its own and its parents' up to the dial.
    float Angle() const;
    // The segment under the pointer, among the dial's segments (the siblings of the pointer's
    // turning parent and theirs below), or null.
    const Odds* Touching() const;
    // Reports the segment under it now when its contact is on; true when one answered.
    bool Touch();

protected:
    void Update() override { Touch(); }

private:
    bool contact_ = false;
};

}  // namespace Mirvane
