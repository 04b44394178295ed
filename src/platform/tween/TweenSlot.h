#pragma once
// Inside the tween library: one pooled tween or sequence. Not for use outside this folder.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Path.h"
#include "platform/tween/Tween.h"

namespace sw::tween::detail {

// What a tween drives.
enum class Kind : uint8_t {
    Sequence,
    Empty,  // drives nothing: delayed calls and virtual values
    Position,
    LocalPosition,
    LocalPositionAxis,
    Rotation,       // world Euler angles
    LocalRotation,  // local Euler angles
    LocalScale,
    LocalScaleAxis,
    Path,
    LocalPath,
    Float,
    Vector,
    Color,
};

// Every kind's value fits in four floats (x only for single values, rgba for colours).
struct Value {
    float x = 0, y = 0, z = 0, w = 0;
    Value operator+(const Value& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Value operator-(const Value& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Value operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    Vector3 xyz() const { return {x, y, z}; }
    static Value Of(Vector3 v) { return {v.x, v.y, v.z, 0}; }
};

struct SequenceItem {
    double start = 0;
    uint32_t slot = 0;               // the nested tween (unused for callbacks)
    std::function<void()> callback;  // set for callbacks
};

struct Slot {
    // What every frame reads comes first, so a frame of tweens touches few cache lines.
    uint32_t generation = 1;
    bool live = false;
    Kind kind = Kind::Empty;
    bool nested = false;
    bool playing = true;
    bool started = false;  // start value read (after the delay)
    bool touched = false;  // has been advanced at least once
    bool complete = false;
    bool unscaled = false;
    bool linkedObject = false;
    bool linkedComponent = false;
    bool completing = false;  // inside Complete: a kill now waits until it is done
    bool killRequested = false;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1 = endless
    int loop = 0;   // the loop being played
    int axis = 0;   // for the single-axis kinds
    float easeParam = 0;
    float easePeriod = 0;
    long createdFrame = 0;
    double duration = 0;  // one loop; a speed until a speed-based tween starts
    double delay = 0;
    double delayElapsed = 0;
    double elapsed = 0;         // after the delay, across loops
    double parentTime = -1;     // inside a sequence: where its parent last left it
    Handle<GameObject> object;  // whose transform the transform kinds drive
    Value start, change;
    std::function<void()> onUpdate;

    // Settings read when it starts.
    bool autoKill = true;
    bool relative = false;
    bool speedBased = false;
    RotateMode rotateMode = RotateMode::Fast;
    Value end;

    // What it drives.
    const void* target = nullptr;
    Handle<GameObject> linkObject;
    Handle<Component> linkComponent;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<Vector3()> getVector;
    std::function<void(Vector3)> setVector;
    std::function<sw::Color()> getColor;
    std::function<void(sw::Color)> setColor;

    // Paths.
    std::vector<Vector3> waypoints;  // as given; the path starts from where the object is
    PathType pathType = PathType::Linear;
    int pathResolution = 10;
    float lookAhead = -1;  // < 0: keep the rotation
    Vector3 lookUp = Vector3::Up();
    Quaternion lookAxis;  // turns the object's chosen forward axis onto +Z
    tween::Path path;

    // Sequences.
    std::vector<SequenceItem> items;  // ordered by start
    double lastStart = 0;             // where Join places the next tween
    double timeline = 0;              // playhead within one loop
    bool loopFresh = true;  // a forward loop has just begun: callbacks at its start are due

    std::function<void()> onStepComplete, onComplete, onKill;

    Transform& transform() const { return object.Get()->transform(); }
    bool DrivesTransform() const { return kind >= Kind::Position && kind <= Kind::LocalPath; }
    bool Endless() const { return loops < 0; }
    double TotalLength() const;  // all loops, after the delay
};

}  // namespace sw::tween::detail
