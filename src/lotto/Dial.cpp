/*
 * Finds the dial segment under the pointer by angle and reports its share to onTouch. Update calls
 * Touch every frame, so reports repeat while the contact stays on and a segment is found.
 */
#include "lotto/Dial.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Mirvane {
namespace {

// Wraps into (-180, 180]: 270 becomes -90, and -180 becomes 180.
float Signed(float degrees) {
    while (degrees > 180)
        degrees -= 360;
    while (degrees <= -180)
        degrees += 360;
    return degrees;
}

// The dial: the first parent holding segments.
const sw::Transform* DialOf(const sw::Transform& pointer) {
    for (const sw::Transform* t = pointer.parent(); t; t = t->parent())
        if (!t->gameObject().GetComponentsInChildren<Odds>().empty())
            return t;
    return nullptr;
}

}  // namespace

float Cursor::Angle() const {
    const sw::Transform* dial = DialOf(transform());
    float turn = 0;
    // The dial's own turn is left out. A pointer at 350 under a parent at 20 gives -10 + 20 = 10.
    for (const sw::Transform* t = &transform(); t && t != dial; t = t->parent())
        turn += Signed(t->localEulerAngles().z);
    return Signed(turn);
}

const Odds* Cursor::Touching() const {
    const sw::Transform* dial = DialOf(transform());
    if (!dial)
        return nullptr;
    const float angle = Angle();
    // Where ranges overlap the first segment found wins; a turn in a gap touches none.
    for (const Odds* segment : dial->gameObject().GetComponentsInChildren<Odds>())
        if (segment->Covers(angle))
            return segment;
    return nullptr;
}

bool Cursor::Touch() {
    if (!contact_ || playerSound)
        return false;
    const Odds* segment = Touching();
    if (!segment)
        return false;
    if (onTouch) {
        auto report = onTouch;  // the answer may switch this pointer off
        report(segment->odds);
    }
    return true;
}

}  // namespace Mirvane
