// The batched crowd step, once a frame.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/nav/NavDetail.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/GameObject.h"

namespace sw {

using namespace nav_detail;

struct NavSystem::Arrival {
    Handle<NavAgent> agent;
    NavAgent::ReachedCallback callback;
};

// The batched step -----------------------------------------------------------------------------

void NavSystem::Step(float deltaTime) {
    if (!crowd_ || deltaTime <= 0)
        return;
    // Before the crowd moves: transforms lead standing agents, and a walker that a script
    // moved starts its order again from where it was put.
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavAgent& agent = *agents_[i];
        if (agent.crowdIndex_ < 0)
            continue;
        const Vector3 here = agent.transform().position();
        if (agent.status_ != NavStatus::Moving)
            FollowTransform(agent, here);
        else if (Vector3::Distance(here, agent.written_) > kSamePlace)
            ApplyOrder(agent);
    }

    crowd_->update(deltaTime, nullptr);

    std::vector<Arrival> arrivals;
    for (NavAgent* agent : agents_)
        if (agent->crowdIndex_ >= 0 && agent->status_ == NavStatus::Moving)
            Advance(*agent, deltaTime, arrivals);
    // Callbacks last: they may give new orders, disable agents or destroy them.
    for (Arrival& arrival : arrivals)
        if (arrival.agent && arrival.callback)
            arrival.callback();
}

// Two walkers meeting head-on (at a corner both cut, say) can steer round each other into a
// stand-off where neither moves again. A walker that has stood still on its way for
// kStuckSeconds steps aside to its right for kSidestepSeconds and then walks on; the other,
// doing the same, steps to its own right, and they pass.
void NavSystem::Sidestep(NavAgent& agent, dtCrowdAgent& ag, float remaining, float deltaTime) {
    constexpr float kStuckSeconds = 1.0f;
    constexpr float kSidestepSeconds = 0.5f;
    constexpr float kStillFraction = 0.15f;  // of top speed: slower is standing still
    if (agent.sidestepSeconds_ > 0) {
        agent.sidestepSeconds_ -= deltaTime;
        if (agent.sidestepSeconds_ <= 0) {
            agent.stuckSeconds_ = 0;
            ApplyOrder(agent);  // back on its way from where it stepped to
        }
        return;
    }
    const float speed = std::sqrt(ag.vel[0] * ag.vel[0] + ag.vel[2] * ag.vel[2]);
    const bool boxedIn = remaining > SteeringEnds(agent) && speed < agent.speed_ * kStillFraction;
    agent.stuckSeconds_ = boxedIn ? agent.stuckSeconds_ + deltaTime : 0;
    if (agent.stuckSeconds_ < kStuckSeconds || ag.ncorners == 0)
        return;
    float dx = ag.cornerVerts[0] - ag.npos[0];
    float dz = ag.cornerVerts[2] - ag.npos[2];
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < 1e-3f)
        return;
    dx /= length;
    dz /= length;
    const float step = agent.speed_ * 0.7f;
    const float velocity[3] = {dz * step, 0, -dx * step};
    crowd_->requestMoveVelocity(agent.crowdIndex_, velocity);
    agent.sidestepSeconds_ = kSidestepSeconds;
    return;
}

void NavSystem::Advance(NavAgent& agent, float deltaTime, std::vector<Arrival>& arrivals) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(agent.crowdIndex_);
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        log::Warning("nav: " + agent.gameObject().name() + " found no path to " +
                     Describe(agent.destination_));
        Halt(agent);
        agent.status_ = NavStatus::Unreachable;
        agent.onReached_ = nullptr;
        return;
    }
    Vector3 position = ToVector(ag->npos);
    agent.velocity_ = ToVector(ag->vel);
    const float remaining = FlatDistance(position, agent.destination_);
    Sidestep(agent, *ag, remaining, deltaTime);
    if (agent.steering_ != (remaining > SteeringEnds(agent))) {
        agent.steering_ = !agent.steering_;
        UpdateParameters(agent);
    }
    const bool arrived = remaining <= agent.arriveDistance_ &&
                         std::fabs(position.y - agent.destination_.y) <= agent.height_;
    if (arrived) {
        // Set it down exactly on the spot, so standing places line up.
        const float pos[3] = {agent.destination_.x, agent.destination_.y, agent.destination_.z};
        ag->corridor.movePosition(pos, mesh_->query(),
                                  crowd_->getFilter(ag->params.queryFilterType));
        dtVcopy(ag->npos, ag->corridor.getPos());
        position = ToVector(ag->npos);
        Halt(agent);
        agent.status_ = NavStatus::Reached;
        arrivals.push_back({Handle<NavAgent>(&agent), std::move(agent.onReached_)});
        agent.onReached_ = nullptr;
    }

    Transform& transform = agent.transform();
    Quaternion rotation = transform.rotation();
    const Vector3 flat{agent.velocity_.x, 0, agent.velocity_.z};
    if (agent.updateRotation_ && flat.SqrLength() > 0.01f)
        rotation = Quaternion::RotateTowards(rotation, Quaternion::LookRotation(flat),
                                             agent.angularSpeed_ * deltaTime);
    transform.SetPositionAndRotation(position, rotation);
    agent.written_ = transform.position();
}

}  // namespace sw
