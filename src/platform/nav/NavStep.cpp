// The batched crowd step, once a frame.
#include <DetourCommon.h>
#include <DetourCrowd.h>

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
