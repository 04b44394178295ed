/*
 * Behaviour-tree actions that steer the shared CameraManager. The object they need comes from
 * Resolve, which prefers the tree's shared target and falls back to a name or tag search.
 * CameraMove2Pos starts its flight in OnStart and then polls IsReach on later updates, while
 * CameraFollow and CancelCameraFollow finish in a single update. Moves and follows write
 * FollowOffset before they give the camera its order, so that order matters.
 */
#include "world/CameraTasks.h"

#include "platform/base/Log.h"
#include "platform/bt/Blackboard.h"
#include "platform/scene/World.h"
#include "world/CameraManager.h"
#include "world/MapManager.h"

namespace Mirvane {

using sw::bt::Status;

namespace {

// Missing components become 0 and extra ones are ignored: {5} gives (5, 0, 0), and an empty list
// gives a zero offset.
sw::Vector3 ToVector(const std::vector<float>& v) {
    return {v.size() > 0 ? v[0] : 0, v.size() > 1 ? v[1] : 0, v.size() > 2 ? v[2] : 0};
}

// Depth-first with the parent tested before its children, so the first match in hierarchy order
// wins.
sw::GameObject* FindTagged(sw::GameObject& object, std::string_view tag) {
    if (object.CompareTag(tag))
        return &object;
    for (int i = 0; i < object.transform().childCount(); ++i)
        if (sw::GameObject* found = FindTagged(object.transform().GetChild(i)->gameObject(), tag))
            return found;
    return nullptr;
}

// The task's object: the shared "target" when set and in the shop (not put away in its
// pool), else found by name (or tag).
sw::GameObject* Resolve(const sw::bt::Shared<sw::Handle<sw::GameObject>>& target,
                        const std::string& name, bool byTag) {
    if (sw::GameObject* object = target.Get().Get(); object && object->activeInHierarchy())
        return object;
    if (name.empty())
        return nullptr;
    sw::World& world = sw::World::Current();
    if (!byTag)
        return world.Find(name);
    for (const auto& root : world.roots())
        if (sw::GameObject* found = FindTagged(*root, name))
            return found;
    return nullptr;
}

}  // namespace

void CameraMove2Pos::Declare(sw::bt::NodeSpec<CameraMove2Pos>& fields) {
    fields.Field("target", &CameraMove2Pos::target_)
        .Field("targetName", &CameraMove2Pos::targetName_)
        .Field("Offset", &CameraMove2Pos::offset_)
        .Field("CamaraPos", &CameraMove2Pos::camaraPos_)
        .Field("LayerID", &CameraMove2Pos::layerID_)
        .Field("index", &CameraMove2Pos::index_);
}

void CameraMove2Pos::OnStart() {
    CameraManager& camera = CameraManager::Instance();
    if (camaraPos_) {
        // Clears the offset that an earlier look or follow left in the shared manager, so it does
        // not carry over into this move.
        camera.FollowOffset = {};
        LayerID layer = static_cast<LayerID>(layerID_);
        // Both branches ask the same table, because MapManager::GetOffSet forwards to
        // CameraManager::OffSet.
        sw::Vector3 at = MapManager::HasInstance() ? MapManager::Instance().GetOffSet(layer, index_)
                                                   : camera.OffSet(layer, index_);
        camera.Move2Pos(at, nullptr);
        return;
    }
    sw::GameObject* object = Resolve(target_, targetName_, false);
    if (!object) {
        sw::log::Error("CameraFollow找不到" + targetName_ + "对象");
        return;
    }
    camera.FollowOffset = ToVector(offset_);
    camera.Move2Pos(object->transform().position());
}

// IsReach belongs to the shared manager, not to this action, so a move started elsewhere in the
// meantime also decides when this one ends.
Status CameraMove2Pos::OnUpdate() {
    // A missing object moved nothing; the camera's last arrival answers.
    return CameraManager::Instance().IsReach ? Status::Success : Status::Running;
}

void CameraFollow::Declare(sw::bt::NodeSpec<CameraFollow>& fields) {
    fields.Field("target", &CameraFollow::target_)
        .Field("targetName", &CameraFollow::targetName_)
        .Field("Offset", &CameraFollow::offset_)
        .Field("IsTag", &CameraFollow::isTag_);
}

// The follow outlives the action: CameraManager keeps it after Success is returned. A missing
// object is logged but still succeeds, so the tree moves on.
Status CameraFollow::OnUpdate() {
    sw::GameObject* object = Resolve(target_, targetName_, isTag_);
    if (!object) {
        sw::log::Error("CameraFollow找不到" + targetName_ + "对象");
        return Status::Success;
    }
    CameraManager& camera = CameraManager::Instance();
    camera.FollowOffset = ToVector(offset_);
    camera.FollowObj(&object->transform());
    return Status::Success;
}

Status CancelCameraFollow::OnUpdate() {
    // Once this key is cleared, an action that reads its target from it falls back to its
    // targetName in Resolve.
    blackboard().Clear("target");
    CameraManager::Instance().FollowObj(nullptr);
    return Status::Success;
}

void RegisterCameraTasks() {
    sw::bt::NodeRegistry::Register<CameraMove2Pos>("CameraMove2Pos");
    sw::bt::NodeRegistry::Register<CameraFollow>("CameraFollow");
    sw::bt::NodeRegistry::Register<CancelCameraFollow>("CancelCameraFollow");
}

}  // namespace Mirvane
