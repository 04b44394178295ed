// Scene and template loaders for the components whose modules read no JSON of their own:
// renderers, walkable surfaces and agents, colliders and bodies.
#include <nlohmann/json.hpp>

#include "platform/loaders/LoaderFields.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefab/Prefabs.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace sw {
// The render module registers no camera type; scenes name their camera here.
SW_REGISTER_COMPONENT(Camera);
}  // namespace sw

namespace sw::loaders {
namespace {

using nlohmann::json;

// {"mesh": "RoundedBox", "size": [..], "radius", "color", "material", "static", "castShadows"}
bool ReadMeshRenderer(Component& c, const json& node, std::string& error) {
    // ReadJson reports failure by returning a message, so an empty string means success. The
    // assignment also clears whatever the caller's error string held before.
    error = static_cast<MeshRenderer&>(c).ReadJson(node);
    return error.empty();
}

// {"graph": 0..2, "center": [..], "size": [..]}: the top face of the box is walkable.
bool ReadNavSurface(Component& c, const json& node, std::string& error) {
    // The cast is unchecked, so this loader may only be registered under the name of the type it
    // casts to. The same holds for the other readers here.
    auto& s = static_cast<NavSurface&>(c);
    // Each entry pairs a JSON key with a converter and the setter that receives the converted
    // value. Integer also takes the lowest and highest value wanted, so the upper bound follows
    // kMaxNavGraphs when graphs are added.
    return ReadFields(node,
                      {{"graph", Integer([&](int g) { s.SetGraph(g); }, 0, kMaxNavGraphs - 1)},
                       {"center", Vec3([&](Vector3 v) { s.SetCenter(v); })},
                       {"size", Vec3([&](Vector3 v) { s.SetSize(v); })}},
                      error);
}

// Takes the same box keys as a surface but has no graph entry, so scene data has no way to tie an
// obstacle to one graph.
bool ReadNavObstacle(Component& c, const json& node, std::string& error) {
    auto& o = static_cast<NavObstacle&>(c);
    return ReadFields(node,
                      {{"center", Vec3([&](Vector3 v) { o.SetCenter(v); })},
                       {"size", Vec3([&](Vector3 v) { o.SetSize(v); })}},
                      error);
}

bool ReadNavAgent(Component& c, const json& node, std::string& error) {
    auto& a = static_cast<NavAgent&>(c);
    // Values go through the agent's setters, so their limits hold for scene data too: a speed of
    // -1 is stored as 0 and a radius of 0 as 0.01. arriveDistance and angularSpeed have no such
    // limit and are stored as given.
    return ReadFields(
        node,
        {{"speed", Number([&](float v) { a.SetSpeed(v); })},
         {"acceleration", Number([&](float v) { a.SetAcceleration(v); })},
         {"radius", Number([&](float v) { a.SetRadius(v); })},
         {"height", Number([&](float v) { a.SetHeight(v); })},
         {"arriveDistance", Number([&](float v) { a.SetArriveDistance(v); })},
         {"angularSpeed", Number([&](float v) { a.SetAngularSpeed(v); })},
         {"updateRotation", Boolean([&](bool v) { a.SetUpdateRotation(v); })},
         {"avoidanceQuality", Integer([&](int q) { a.SetAvoidanceQuality(q); }, 0, 3)}},
        error);
}

// The members every collider shares, then the shape's own.
Field ColliderField(std::string_view name, Collider& collider) {
    // The returned Field outlives this call, so its lambda copies a pointer instead of capturing
    // the parameter by reference. The collider itself must outlive the Field.
    Collider* c = &collider;
    if (name == "center")
        return {name, Vec3([c](Vector3 v) { c->SetCenter(v); })};
    if (name == "isTrigger")
        return {name, Boolean([c](bool v) { c->SetTrigger(v); })};
    if (name == "friction")
        return {name, Number([c](float v) { c->SetFriction(v); })};
    if (name == "restitution")
        return {name, Number([c](float v) { c->SetRestitution(v); })};
    // Every name not matched above ends here and gets the rolling friction setter. A new shared
    // member therefore needs its own branch before this line, or its value would land in rolling
    // friction.
    return {name, Number([c](float v) { c->SetRollingFriction(v); })};
}

// A member shared by all shapes takes two steps to add: a branch in ColliderField and an entry in
// the list of each shape's reader.
bool ReadBoxCollider(Component& c, const json& node, std::string& error) {
    auto& box = static_cast<BoxCollider&>(c);
    return ReadFields(node,
                      {ColliderField("center", box),
                       ColliderField("isTrigger", box),
                       ColliderField("friction", box),
                       ColliderField("restitution", box),
                       ColliderField("rollingFriction", box),
                       {"size", Vec3([&](Vector3 v) { box.SetSize(v); })}},
                      error);
}

// Differs from the box reader only in its last entry, where one radius replaces the size vector.
bool ReadSphereCollider(Component& c, const json& node, std::string& error) {
    auto& ball = static_cast<SphereCollider&>(c);
    return ReadFields(node,
                      {ColliderField("center", ball),
                       ColliderField("isTrigger", ball),
                       ColliderField("friction", ball),
                       ColliderField("restitution", ball),
                       ColliderField("rollingFriction", ball),
                       {"radius", Number([&](float v) { ball.SetRadius(v); })}},
                      error);
}

// Numbers are handed to the body as read; this reader sets no range for mass or damping.
bool ReadRigidBody(Component& c, const json& node, std::string& error) {
    auto& body = static_cast<RigidBody&>(c);
    return ReadFields(node,
                      {{"mass", Number([&](float v) { body.SetMass(v); })},
                       {"useGravity", Boolean([&](bool v) { body.SetUseGravity(v); })},
                       {"isKinematic", Boolean([&](bool v) { body.SetKinematic(v); })},
                       {"linearDamping", Number([&](float v) { body.SetLinearDamping(v); })},
                       {"angularDamping", Number([&](float v) { body.SetAngularDamping(v); })}},
                      error);
}

// {"orthographic", "orthographicSize", "fieldOfView", "near", "far", "background", "cullingMask"}
bool ReadCamera(Component& c, const json& node, std::string& error) {
    auto& cam = static_cast<Camera&>(c);
    // SetClipPlanes takes both distances at once, so they are collected in locals first. Starting
    // from the camera's current values means that a scene giving only "far" keeps the near plane
    // it had.
    float nearClip = cam.nearClip(), farClip = cam.farClip();
    // The mask's upper bound is the largest 32-bit int, so a value in range passes the cast to
    // uint32_t unchanged and leaves bit 31 clear.
    bool ok = ReadFields(
        node,
        {{"orthographic", Boolean([&](bool v) { cam.SetOrthographic(v); })},
         {"orthographicSize", Number([&](float v) { cam.SetOrthographicSize(v); })},
         {"fieldOfView", Number([&](float v) { cam.SetFieldOfView(v); })},
         {"near", Number([&](float v) { nearClip = v; })},
         {"far", Number([&](float v) { farClip = v; })},
         {"background", ColorValue([&](Color v) { cam.SetBackgroundColor(v); })},
         {"cullingMask",
          Integer([&](int v) { cam.SetCullingMask(static_cast<uint32_t>(v)); }, 0, 0x7FFFFFFF)}},
        error);
    // Runs after a failed read too, with whatever the locals hold by then; the result was saved in
    // ok beforehand.
    cam.SetClipPlanes(nearClip, farClip);
    return ok;
}

// Initialising this constant runs the lambda once during static initialisation; nothing reads its
// value. The order between source files is unspecified there, so RegisterLoader must not depend on
// another file's globals being ready.
const bool kSceneLoadersRegistered = [] {
    Prefabs::RegisterLoader("Camera", ReadCamera);
    Prefabs::RegisterLoader("MeshRenderer", ReadMeshRenderer);
    Prefabs::RegisterLoader("NavSurface", ReadNavSurface);
    Prefabs::RegisterLoader("NavObstacle", ReadNavObstacle);
    Prefabs::RegisterLoader("NavAgent", ReadNavAgent);
    Prefabs::RegisterLoader("BoxCollider", ReadBoxCollider);
    Prefabs::RegisterLoader("SphereCollider", ReadSphereCollider);
    Prefabs::RegisterLoader("RigidBody", ReadRigidBody);
    return true;
}();

}  // namespace
}  // namespace sw::loaders
