#pragma once
// A walker or driver on the navmesh: one DetourCrowd agent that joins the crowd while the
// component is enabled on an active object (so a pooled object joins when handed out and leaves
// when recycled). It takes one movement order at a time, restricted to a set of graphs; the
// crowd moves every agent in one batched step per frame (NavSystem), the object's transform
// follows the crowd position and turns to face the direction of travel.
//
// While an agent is not moving, its transform leads: a tween or a script may place the object
// anywhere and the crowd agent follows it, so the next order starts from there.
#include <functional>

#include "platform/nav/NavGeometry.h"
#include "platform/scene/Component.h"

namespace sw {

enum class NavStatus {
    Idle,         // no order (or stopped, or warped)
    Moving,       // on its way
    Reached,      // arrived within arriveDistance of the destination; stays until the next order
    Unreachable,  // the last order could not be walked on its graphs (logged)
};

class NavAgent : public Component {
public:
    using ReachedCallback = std::function<void()>;

    // Orders ----------------------------------------------------------------------------
    // Walks to target on the graphs in mask only. A target off those graphs is replaced by the
    // nearest point on them. False (with a warning logged, status Unreachable, the agent
    // standing still) when the graphs hold no walk from here to there. onReached runs once, in
    // the crowd step, when the agent arrives. An order given before the navmesh exists or while
    // the agent is disabled waits and is checked when the agent joins the crowd.
    bool SetDestination(Vector3 target, NavGraphMask mask = kAllNavGraphs,
                        ReachedCallback onReached = {});
    // Stands still where it is; the order and its callback are dropped.
    void Stop();
    // Puts the agent at the nearest navmesh point to position, standing still (order dropped).
    bool Warp(Vector3 position);

    // State -----------------------------------------------------------------------------
    NavStatus status() const { return status_; }
    bool reached() const { return status_ == NavStatus::Reached; }
    bool isMoving() const { return status_ == NavStatus::Moving; }
    bool hasPendingOrder() const { return orderPending_; }
    // The destination after snapping to the order's graphs.
    Vector3 destination() const { return destination_; }
    NavGraphMask graphMask() const { return mask_; }
    Vector3 velocity() const { return velocity_; }
    // In the crowd: enabled, and a navmesh exists.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    // Settings --------------------------------------------------------------------------
    float speed() const { return speed_; }
    void SetSpeed(float metresPerSecond);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float metresPerSecond2);
    float radius() const { return radius_; }
    void SetRadius(float metres);
    float height() const { return height_; }
    void SetHeight(float metres);
    // How close to the destination counts as arrived (the agent is then set on it exactly).
    float arriveDistance() const { return arriveDistance_; }
    void SetArriveDistance(float metres) { arriveDistance_ = metres; }
    // Degrees per second the agent turns towards its direction of travel.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    // With false the agent never writes its rotation (a script turns it).
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool on) { updateRotation_ = on; }
    // 0 (cheapest) .. 3 (best) steering around other agents.
    int avoidanceQuality() const { return avoidanceQuality_; }
    void SetAvoidanceQuality(int quality);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;

    void ParametersChanged();

    float speed_ = 2.5f;
    float acceleration_ = 8.0f;
    float radius_ = 0.3f;
    float height_ = 1.8f;
    float arriveDistance_ = 0.1f;
    float angularSpeed_ = 720.0f;
    bool updateRotation_ = true;
    int avoidanceQuality_ = 1;

    NavStatus status_ = NavStatus::Idle;
    NavGraphMask mask_ = kAllNavGraphs;
    Vector3 target_{};       // as ordered
    Vector3 destination_{};  // snapped onto the graphs
    Vector3 velocity_{};
    Vector3 written_{};  // where the crowd step last put the transform
    ReachedCallback onReached_;
    bool orderPending_ = false;
    bool steering_ = true;       // avoids and keeps apart from others (off near the goal)
    float stuckSeconds_ = 0;     // standing still on its way, boxed in by others
    float sidestepSeconds_ = 0;  // left of a step aside out of a head-on stand-off
    int crowdIndex_ = -1;
};

}  // namespace sw
