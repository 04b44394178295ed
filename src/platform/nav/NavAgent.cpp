/*
 * Holds an agent's order and settings and passes changes on to NavSystem, which does the moving.
 * The order methods update the fields first and then call the system, which receives the agent
 * itself. Apart from joining, calls are made only while a NavSystem exists; until then the values
 * wait in the fields.
 */
#include "platform/nav/NavAgent.h"

#include <algorithm>

#include "platform/nav/NavSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace sw {

SW_REGISTER_COMPONENT(NavAgent);

void NavAgent::OnEnable() {
    NavSystem::Instance().Join(*this);
}

void NavAgent::OnDisable() {
    // A recycled agent carries nothing into its next use.
    status_ = NavStatus::Idle;
    orderPending_ = false;
    onReached_ = nullptr;
    velocity_ = {};
    if (NavSystem::HasInstance())
        NavSystem::Instance().Leave(*this);
}

bool NavAgent::SetDestination(Vector3 target, NavGraphMask mask, ReachedCallback onReached) {
    target_ = target;
    // Drops bits that stand for no graph.
    mask_ = mask & kAllNavGraphs;
    onReached_ = std::move(onReached);
    // True here means only that the order was accepted, not that a walk exists. A later order
    // replaces a waiting one, whose callback is then dropped without running.
    if (!isActiveAndEnabled() || !NavSystem::HasInstance()) {
        orderPending_ = true;
        return true;
    }
    return NavSystem::Instance().ApplyOrder(*this);
}

void NavAgent::Stop() {
    orderPending_ = false;
    onReached_ = nullptr;
    status_ = NavStatus::Idle;
    if (NavSystem::HasInstance())
        NavSystem::Instance().Halt(*this);
    velocity_ = {};
}

bool NavAgent::Warp(Vector3 position) {
    orderPending_ = false;
    onReached_ = nullptr;
    status_ = NavStatus::Idle;
    // With no system to snap the position, the object is placed exactly where asked and the result
    // is false.
    if (!NavSystem::HasInstance()) {
        transform().SetPosition(position);
        return false;
    }
    NavSystem::Instance().Warp(*this, position);
    return isOnNavMesh();
}

void NavAgent::SetSpeed(float metresPerSecond) {
    speed_ = std::max(0.0f, metresPerSecond);
    ParametersChanged();
}

void NavAgent::SetAcceleration(float metresPerSecond2) {
    acceleration_ = std::max(0.0f, metresPerSecond2);
    ParametersChanged();
}

void NavAgent::SetRadius(float metres) {
    // The floor keeps the agent from having no width at all.
    radius_ = std::max(0.01f, metres);
    ParametersChanged();
}

void NavAgent::SetHeight(float metres) {
    height_ = std::max(0.01f, metres);
    ParametersChanged();
}

void NavAgent::SetAvoidanceQuality(int quality) {
    avoidanceQuality_ = std::clamp(quality, 0, 3);
    ParametersChanged();
}

void NavAgent::ParametersChanged() {
    if (NavSystem::HasInstance())
        NavSystem::Instance().UpdateParameters(*this);
}

}  // namespace sw
