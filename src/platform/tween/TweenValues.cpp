// Reading and writing what tweens drive: start values, end values, paths and look-ahead.
#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/tween/TweenManager.h"

namespace sw::tween {

using detail::Kind;
using detail::Slot;
using detail::Value;

namespace {

// The shorter way round, in -180..180.
float ShortestAngle(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10, and -270 becomes 90. Exactly 180 or -180 stays as it is.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return d;
}

bool IsPath(Kind kind) {
    return kind == Kind::Path || kind == Kind::LocalPath;
}

// How far a speed-based tween travels: units, degrees or colour steps.
double Distance(const Slot& s) {
    // Holds for value tweens only once ComputeChange() or From() has filled it in; the path kinds
    // measure the built path instead.
    const Value& c = s.change;
    switch (s.kind) {
        case Kind::Path:
        case Kind::LocalPath:
            return s.path.Length();
        case Kind::Float:
        case Kind::LocalPositionAxis:
        case Kind::LocalScaleAxis:
            return std::fabs(c.x);
        case Kind::Rotation:
        case Kind::LocalRotation:
            // The axis that turns furthest sets the distance, not the sum: a change of (30, 90, 0)
            // counts as 90 degrees.
            return std::max({std::fabs(c.x), std::fabs(c.y), std::fabs(c.z)});
        case Kind::Color:
            return std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + c.w * c.w);
        default:
            return c.xyz().Length();
    }
}

// A speed-based tween carries its speed in `duration` until this turns it into a time, in place:
// 10 units at speed 5 become 2. It must run once per tween, since a second run would take the time
// for a speed. Nested tweens keep the duration they have.
void ApplySpeed(Slot& s) {
    if (!s.speedBased || s.nested)
        return;
    const double speed = s.duration;
    // A speed of zero or below gives a duration of 0 instead of a division by zero or a negative
    // time.
    s.duration = speed > 0 ? Distance(s) / speed : 0;
}

}  // namespace

// Checks up to three things: the object a transform tween moves, a linked object and a linked
// component. The linkedObject and linkedComponent flags tell "never linked" from "linked, but the
// handle now yields null", and only the second counts as lost.
bool TweenManager::LinkAlive(const Slot& s) const {
    if (s.DrivesTransform()) {
        const GameObject* g = s.object.Get();
        if (!g || g->IsDestroying())
            return false;
    }
    if (s.linkedObject) {
        const GameObject* g = s.linkObject.Get();
        if (!g || g->IsDestroying())
            return false;
    }
    if (s.linkedComponent) {
        const Component* c = s.linkComponent.Get();
        if (!c || c->IsDestroying() || c->gameObject().IsDestroying())
            return false;
    }
    return true;
}

// Gives the driven value as it stands now. The transform is used without a check, so callers run
// LinkAlive() first. A value tween without a getter reads as its type's default.
Value TweenManager::Read(const Slot& s) const {
    switch (s.kind) {
        case Kind::Position:
        case Kind::Path:
            return Value::Of(s.transform().position());
        case Kind::LocalPosition:
        case Kind::LocalPath:
            return Value::Of(s.transform().localPosition());
        case Kind::LocalPositionAxis:
            // A single axis travels in x whichever axis it is; Apply() puts v.x back at s.axis.
            return {s.transform().localPosition()[s.axis]};
        case Kind::Rotation:
            return Value::Of(s.transform().eulerAngles());
        case Kind::LocalRotation:
            return Value::Of(s.transform().localEulerAngles());
        case Kind::LocalScale:
            return Value::Of(s.transform().localScale());
        case Kind::LocalScaleAxis:
            return {s.transform().localScale()[s.axis]};
        case Kind::Float:
            return {s.getFloat ? s.getFloat() : 0};
        case Kind::Vector:
            return Value::Of(s.getVector ? s.getVector() : Vector3{});
        case Kind::Color: {
            const sw::Color c = s.getColor ? s.getColor() : sw::Color{};
            return {c.r, c.g, c.b, c.a};
        }
        case Kind::Sequence:
        case Kind::Empty:
            break;
    }
    return {};
}

// Needs start and end in place. In Fast mode each angle takes the shorter way: from 350 to 10 the
// difference of -340 becomes 20, so the tween runs on to 370, the same heading as 10. Other rotate
// modes keep the whole difference.
void TweenManager::ComputeChange(Slot& s) {
    s.change = s.end - s.start;
    if ((s.kind == Kind::Rotation || s.kind == Kind::LocalRotation) &&
        s.rotateMode == RotateMode::Fast) {
        s.change.x = ShortestAngle(s.change.x);
        s.change.y = ShortestAngle(s.change.y);
        s.change.z = ShortestAngle(s.change.z);
    }
}

// Takes the start value at the moment of starting, not when the tween was made. The order matters:
// the target is checked before it is read, and the change or the path is made before ApplySpeed()
// measures it. A lost target sets root_.lost and returns false, with `started` already set.
bool TweenManager::Startup(uint32_t index) {
    Slot& s = *slots_[index];
    s.started = true;
    if (s.kind == Kind::Sequence) {
        s.timeline = 0;
        s.loopFresh = true;
        return true;
    }
    if (!LinkAlive(s)) {
        root_.lost = true;
        return false;
    }
    s.start = Read(s);
    if (IsPath(s.kind)) {
        // The path runs from where the object is now through every waypoint.
        std::vector<Vector3>& points = s.waypoints;
        // Relative waypoints are offsets from the origin, not from one another: from (5, 0, 0),
        // offsets of 1 and 2 along x become 6 and 7. The origin goes in front only after that, so
        // it is not shifted itself.
        const Vector3 origin = s.start.xyz();
        if (s.relative)
            for (Vector3& p : points)
                p += origin;
        points.insert(points.begin(), origin);
        s.path.Build(points, s.pathType, s.pathResolution);
    } else {
        // Until here a relative tween's end is an offset: start 3 and end 2 give an end of 5.
        if (s.relative)
            s.end = s.start + s.end;
        ComputeChange(s);
    }
    ApplySpeed(s);
    return true;
}

// Turns the tween round: it plays from the given end value to the value the target has now. This
// does the work of Startup() early, so it refuses tweens already started or touched, and kinds
// that have no single end value to swap.
void TweenManager::From(const TweenRef& tween) {
    Slot* s = Find(tween);
    if (!s)
        return;
    if (s->started || s->touched || s->kind == Kind::Sequence || s->kind == Kind::Empty ||
        IsPath(s->kind)) {
        log::Warning("From() applies to a value tween that has not started yet");
        return;
    }
    if (!LinkAlive(*s))
        return;
    const Value current = Read(*s);
    // The given end is used here before the next line overwrites it. With a current value of 10
    // and a relative end of 4, the tween plays from 14 back to 10.
    s->start = s->relative ? current + s->end : s->end;
    s->end = current;
    ComputeChange(*s);
    ApplySpeed(*s);
    // Startup() would read the start afresh and lose the swap. The mark also makes a second From()
    // refuse, so the speed is not converted twice.
    s->started = true;
    // It jumps to where it plays from at once, not a frame later.
    RootScope scope(*this, tween.index_);
    // Eased 0 in loop 0 gives the start value itself. A setter run by this may end the tween, so
    // the slot is not touched afterwards.
    Apply(tween.index_, 0, 0);
}

// Writes the value for an eased fraction to the target. False means the target is lost or the root
// did not outlive a setter's call, and the caller must not go on with the slot.
bool TweenManager::Apply(uint32_t index, float eased, int loop) {
    Slot& s = *slots_[index];
    if (!LinkAlive(s)) {
        root_.lost = true;
        return false;
    }
    if (IsPath(s.kind)) {
        ApplyPath(s, eased);
        return true;
    }
    // Each completed loop passed in adds one whole change: start 2, change 3, eased 0.5 and loop 2
    // give 2 + 3 * 2.5 = 9.5. With loop 0 the value stays within one run.
    const Value v = s.start + s.change * (eased + static_cast<float>(loop));
    switch (s.kind) {
        case Kind::Position:
            s.transform().SetPosition(v.xyz());
            return true;
        case Kind::LocalPosition:
            s.transform().SetLocalPosition(v.xyz());
            return true;
        case Kind::LocalPositionAxis: {
            // Read anew on each call, so the two other axes keep whatever else has moved them
            // meanwhile.
            Vector3 p = s.transform().localPosition();
            p[s.axis] = v.x;
            s.transform().SetLocalPosition(p);
            return true;
        }
        case Kind::Rotation:
            s.transform().SetEulerAngles(v.xyz());
            return true;
        case Kind::LocalRotation:
            s.transform().SetLocalEulerAngles(v.xyz());
            return true;
        case Kind::LocalScale:
            s.transform().SetLocalScale(v.xyz());
            return true;
        case Kind::LocalScaleAxis: {
            Vector3 scale = s.transform().localScale();
            scale[s.axis] = v.x;
            s.transform().SetLocalScale(scale);
            return true;
        }
        // Game setters may do anything, killing this very tween included.
        case Kind::Float:
            if (s.setFloat)
                s.setFloat(v.x);
            return RootAlive();
        case Kind::Vector:
            if (s.setVector)
                s.setVector(v.xyz());
            return RootAlive();
        case Kind::Color:
            if (s.setColor)
                s.setColor(sw::Color{v.x, v.y, v.z, v.w});
            return RootAlive();
        default:
            return true;
    }
}

void TweenManager::ApplyPath(Slot& s, float fraction) {
    Transform& t = s.transform();
    const bool local = s.kind == Kind::LocalPath;
    const Vector3 at = s.path.PointAt(fraction);
    if (local)
        t.SetLocalPosition(at);
    else
        t.SetPosition(at);
    // A negative look-ahead leaves the rotation alone; zero still turns the object, as the clamp
    // below raises it to 1e-4.
    if (s.lookAhead < 0)
        return;
    // Face the point a little further on; near the end, keep the last stretch's heading.
    const float ahead = std::clamp(s.lookAhead, 1e-4f, 1.0f);
    const float from = std::clamp(fraction, 0.0f, 1.0f);
    const float to = std::min(from + ahead, 1.0f);
    // At fraction 0.95 with 0.1 ahead, `to` stops at 1 and the heading is taken from 0.9 to 1.
    // Away from the end the step starts at the object's own point, which is reused when the sums
    // agree exactly.
    const Vector3 back = to - ahead == from ? at : s.path.PointAt(to - ahead);
    const Vector3 direction = s.path.PointAt(to) - back;
    // Two points that coincide give no heading, so the object keeps its last rotation.
    if (direction.SqrLength() < 1e-12f)
        return;
    // Turn so that the chosen forward axis (in the object's own axes) points along the path.
    const Quaternion rotation = Quaternion::LookRotation(direction, s.lookUp) * s.lookAxis;
    if (local)
        t.SetLocalRotation(rotation);
    else
        t.SetRotation(rotation);
}

}  // namespace sw::tween
