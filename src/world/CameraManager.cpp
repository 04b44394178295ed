/*
 * Moves the game camera with tweens, or frame by frame while it follows an object. Each new move
 * first calls StopMoves, so moves and follows replace one another rather than compete for the
 * transform. Building flights switch the player's touch control off and give it back on arrival,
 * and they store the starting view under a key that Back4Building later uses up. Following has two
 * phases: a short flight to the target, then LateUpdate holding the camera over it until the
 * target goes or is put away.
 */
#include "world/CameraManager.h"

#include <cinttypes>
#include <cstdio>

#include "core/UIManager.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "world/TouchCamera.h"

namespace Mirvane {

using sw::Vector3;
namespace tween = sw::tween;

SW_REGISTER_COMPONENT(CameraManager);

void CameraManager::OnAttached() {
    SingletonComponent::OnAttached();
    CameraMovesSlot::Instance().served = this;
    CameraTouchSlot::Instance().served = this;
}

void CameraManager::Init() {
    camera_ = gameObject().GetComponent<sw::Camera>();
    touch_ = gameObject().GetComponent<TouchCamera>();
    // Taken before anything hides the scene, so SetCullingMask(true) has a mask to restore. The
    // main camera comes first because that is the one SetCullingMask changes.
    if (sw::Camera* main = sw::Camera::main())
        cullingMask_ = main->cullingMask();
    else if (camera_)
        cullingMask_ = camera_->cullingMask();
}

void CameraManager::Start() {
    Instance();  // runs Init for a camera placed by the scene
}

void CameraManager::OnDestroy() {
    StopMoves();
    // Another camera may have taken the slot since, and its entry must stay.
    if (CameraMovesSlot::Instance().served == this)
        CameraMovesSlot::Instance().served = nullptr;
    if (CameraTouchSlot::Instance().served == this)
        CameraTouchSlot::Instance().served = nullptr;
}

float CameraManager::Seconds(Vector3 to) const {
    // At speed 150 a 300-unit flight takes 2 seconds. A speed of zero or less gives 0 instead of a
    // division by zero.
    return moveSpeed > 0 ? Vector3::Distance(transform().position(), to) / moveSpeed : 0;
}

void CameraManager::StopMoves() {
    // A new move or follow, or the end of one, also ends a follow that is still flying in:
    // its arrival would otherwise take the camera over again afterwards.
    tween::Kill(&transform());
    // TweenSize targets this object rather than the transform, so the zoom needs a kill of its
    // own.
    tween::Kill(this);
    following_ = false;
    follow_ = nullptr;
}

void CameraManager::TweenSize(float to, float seconds, sw::tween::Ease ease, bool unscaled) {
    if (!camera_)
        return;
    sw::Camera* cam = camera_;
    tween::To([cam] { return cam->orthographicSize(); },
              [cam](float s) { cam->SetOrthographicSize(s); }, to, seconds)
        .SetEase(ease)
        .SetUpdate(unscaled)
        .SetTarget(this);
}

std::string CameraManager::Move2Pos(Vector3 pos, std::function<void()> onReach) {
    float seconds = Seconds(pos);
    std::string key = Fly(pos, std::move(onReach), true);
    IsReach = false;
    // Must come after Fly, whose StopMoves would kill the zoom. It uses the flight's duration and
    // ease, so both end together.
    TweenSize(size, seconds, sw::tween::Ease::InOutQuad, true);
    return key;
}

std::string CameraManager::JustMove2Pos(Vector3 pos, std::function<void()> onReach) {
    return Fly(pos, std::move(onReach), false);
}

std::string CameraManager::Fly(Vector3 pos, std::function<void()> onReach, bool reach) {
    // A GUID-shaped key, unique for the run.
    char key[40];
    uint64_t n = nextKey_++;
    // The counter in the last group makes the key unique; the first group only scatters it. For n
    // = 1 the key is 9e3779b1-0000-4000-8000-000000000001, 36 characters, which fits the buffer
    // with its terminator.
    std::snprintf(key, sizeof key, "%08" PRIx64 "-0000-4000-8000-%012" PRIx64,
                  n * 2654435761u & 0xFFFFFFFFu, n);
    // The view is saved as it is now, so a flight begun during another one returns to that midway
    // point.
    cameraPos_[key] = transform().position();
    cameraFov_[key] = camera_ ? camera_->orthographicSize() : size;
    StopMoves();
    EnableCameraTouch(false);
    tween::DOMove(transform(), pos, Seconds(pos))
        .SetEase(sw::tween::Ease::InOutQuad)
        .SetUpdate(true)
        .OnComplete([this, reach, onReach = std::move(onReach)] {
            // Touch comes back before onReach runs, so a callback that switches it off again has
            // the last word.
            EnableCameraTouch(true);
            if (onReach)
                onReach();
            if (reach)
                IsReach = true;
        });
    return key;
}

void CameraManager::Move2Pos(LayerID layer, int index, std::function<void()> onReach) {
    Move2Pos(OffSet(layer, index), std::move(onReach));
}

void CameraManager::Back4Building(const std::string& key) {
    auto pos = cameraPos_.find(key);
    auto fov = cameraFov_.find(key);
    // An unknown or already used key does nothing: each saved view can be returned to once.
    if (pos == cameraPos_.end() || fov == cameraFov_.end())
        return;
    // Copied out first, because erasing the entries invalidates both iterators.
    Vector3 to = pos->second;
    float toSize = fov->second;
    cameraPos_.erase(pos);
    cameraFov_.erase(fov);
    StopMoves();
    EnableCameraTouch(false);
    float seconds = Seconds(to);
    TweenSize(toSize, seconds, sw::tween::Ease::InOutQuad, false);
    tween::DOMove(transform(), to, seconds).SetEase(sw::tween::Ease::InOutQuad).OnComplete([this] {
        EnableCameraTouch(true);
    });
}

Vector3 CameraManager::LookPosition(Vector3 target) const {
    // The target's own height is ignored. With FollowOffset {0, 0, -5}, a target at {10, 3, 20}
    // puts the camera at {10, 30, 15}.
    return {target.x + FollowOffset.x, FollowOffset.y + kFollowHeight, target.z + FollowOffset.z};
}

void CameraManager::Move2Pos(Vector3 position) {
    IsReach = false;
    StopMoves();
    TweenSize(kLookSize, 0.1f, sw::tween::Ease::Linear, false);
    tween::DOMove(transform(), LookPosition(position), 0.3f).OnComplete([this] { IsReach = true; });
}

void CameraManager::FollowObj(sw::Transform* target) {
    if (target && follow_.Get() == &target->gameObject())
        return;  // already following it, or flying in to: asked again each frame by a guide
    // Read before StopMoves clears follow_. Without it, a null request could not tell the end of a
    // follow from a call that had nothing to stop.
    const bool wasFollowing = follow_.Get() != nullptr;
    StopMoves();
    if (!target) {
        if (wasFollowing)
            HoldCameraWhilePanelsOpen();  // the follow is over: the player pans again
        return;
    }
    EnableCameraTouch(false);
    TweenSize(kLookSize, 0.1f, sw::tween::Ease::Linear, false);
    // Set at once so repeated requests are recognised during the flight in, while following_ waits
    // for arrival so that LateUpdate does not snap the camera there early.
    follow_ = sw::Handle<sw::GameObject>(&target->gameObject());
    tween::DOMove(transform(), LookPosition(target->position()), 0.3f).OnComplete([this] {
        following_ = true;
    });
}

void CameraManager::LateUpdate() {
    if (!following_)
        return;
    sw::GameObject* target = follow_.Get();
    // A pooled object put away (a finished card, a customer gone) is parked far off the map:
    // the camera stays where it last saw it.
    if (!target || !target->activeInHierarchy()) {
        following_ = false;
        follow_ = {};
        HoldCameraWhilePanelsOpen();
        return;
    }
    transform().SetPosition(LookPosition(target->transform().position()));
}

void CameraManager::LookAtCamera(sw::Transform& rt) const {
    rt.SetLocalScale({kWidgetScale, kWidgetScale, kWidgetScale});
    const sw::Camera* main = sw::Camera::main();
    const sw::Transform& cam = main ? main->transform() : transform();
    // Copies the camera's own axes instead of aiming at its position, so all widgets lie parallel
    // to the screen wherever they stand.
    rt.SetRotation(sw::Quaternion::LookRotation(cam.forward(), cam.up()));
}

void CameraManager::EnableCameraTouch(bool enable) {
    if (touch_)
        touch_->touchEnabled = enable;
}

bool CameraManager::IsEnableCameraTouch() const {
    return touch_ && touch_->touchEnabled;
}

bool CameraManager::IsEnableCameraMove() const {
    return IsEnableCameraTouch() && !following_;
}

void CameraManager::SetCullingMask(bool isCulling) {
    // A mask of 0 leaves the main camera no layer to draw.
    if (sw::Camera* main = sw::Camera::main())
        main->SetCullingMask(isCulling ? cullingMask_ : 0u);
}

void CameraManager::BigSize() {
    if (touch_)
        touch_->SetLimits({{-1000, -1000}, {1000, 1000}, 2, 150});
}

void CameraManager::ResetSize() {
    if (touch_)
        touch_->SetLimits({{-120, -100}, {100, 120}, 10, 20});
}

Vector3 CameraManager::OffSet(LayerID layer, int index) const {
    // A building without a view of its own keeps the camera where it is: flown to the origin it
    // would stand on the ground with the whole shop behind it.
    auto at = [this, layer, index](const std::vector<Vector3>& list) {
        // Index 2 in a list of two is out of range: it is logged, and the current position is
        // returned, so the flight covers no distance and takes 0 seconds.
        if (index >= 0 && index < static_cast<int>(list.size()))
            return list[index];
        sw::log::Error("镜头没有层" + std::to_string(static_cast<int>(layer)) + "第" +
                       std::to_string(index) + "个建筑的位置");
        return transform().position();
    };
    switch (layer) {
        case LayerID::架子区:
            return at(counterOffSets);
        case LayerID::流水线区:
            return at(pipelineOffSets);
        case LayerID::食品区:
            return at(foodOffSets);
        case LayerID::流水线装备:
            return at(EquipOffSets);
        case LayerID::乐透台:
            return lottoOffSets;
        case LayerID::办公室:
            return officeOffSets;
        default:
            return {};
    }
}

}  // namespace Mirvane
