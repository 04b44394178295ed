/*
 * Keeps a list of enabled agents and mirrors those that find floor as Detour crowd agents, linked
 * by crowdIndex_, where -1 means not in the crowd. Build makes the mesh, then a crowd on it, then
 * places the agents and replays their orders; Join does the last two for one agent. ApplyOrder
 * checks that a target can be reached before asking the crowd to walk, and parks the order in
 * orderPending_ while there is no crowd agent. written_ holds a transform position already dealt
 * with, so ApplyOrder can tell when the object was moved from elsewhere.
 */
#include "platform/nav/NavSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/base/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDetail.h"
#include "platform/nav/NavSurface.h"

namespace sw {

using namespace nav_detail;

namespace {

void SetAvoidancePresets(dtCrowd& crowd) {
    // Sample counts from cheap to fine, as in the Detour demo (11, 22, 45, 66 samples).
    struct Preset {
        unsigned char divs, rings, depth;
    };
    constexpr Preset kPresets[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    // A copy of slot 0, so the fields not set below keep Detour's defaults. Each depth pass takes
    // divs × rings + 1 samples, so {5, 2, 2} costs (10 + 1) × 2 = 22.
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    for (int i = 0; i < 4; ++i) {
        params.velBias = 0.5f;
        params.adaptiveDivs = kPresets[i].divs;
        params.adaptiveRings = kPresets[i].rings;
        params.adaptiveDepth = kPresets[i].depth;
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

dtCrowdAgentParams ParamsOf(const NavAgent& agent, int filter, bool steering) {
    dtCrowdAgentParams p{};
    p.radius = agent.radius();
    p.height = agent.height();
    p.maxAcceleration = agent.acceleration();
    p.maxSpeed = agent.speed();
    p.collisionQueryRange = agent.radius() * 12.0f;
    p.pathOptimizationRange = agent.radius() * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Without steering the agent neither dodges nor is pushed apart from others, and
    // separationWeight has no effect.
    if (steering)
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = static_cast<unsigned char>(agent.avoidanceQuality());
    p.queryFilterType = static_cast<unsigned char>(filter);
    return p;
}

}  // namespace

void NavSystem::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

void NavSystem::Init() {
    world_ = &World::Current();
    systemId_ =
        world_->AddSystem(FrameSlot::CrowdStep, [this] { Step(world_->time().deltaTime()); });
}

NavSystem::~NavSystem() {
    // Agents still listed may outlive the system, so their indices into the dying crowd are
    // cleared.
    for (NavAgent* agent : agents_)
        agent->crowdIndex_ = -1;
    if (world_)
        world_->RemoveSystem(systemId_);
}

// Building -------------------------------------------------------------------------------------

bool NavSystem::Build(const NavGeometry& geometry, const NavBuildSettings& settings,
                      const NavCrowdSettings& crowd) {
    // Built into a local first, so a failure returns with the old mesh, crowd and agent indices
    // untouched.
    std::unique_ptr<NavMesh> mesh = NavMesh::Build(geometry, settings);
    if (!mesh)
        return false;
    for (NavAgent* agent : agents_)
        agent->crowdIndex_ = -1;
    // The crowd points into the old mesh, so it is freed before that mesh is replaced.
    crowd_.reset();
    mesh_ = std::move(mesh);
    if (!MakeCrowd(crowd))
        return false;
    // Agents that were waiting, or walking on the old mesh, start again on this one.
    for (NavAgent* agent : agents_) {
        // Placing comes first because ApplyOrder needs a crowd index; an agent that found no floor
        // just keeps its order pending.
        Place(*agent);
        if (agent->status_ == NavStatus::Moving)
            agent->orderPending_ = true;
        if (agent->orderPending_)
            ApplyOrder(*agent);
    }
    return true;
}

bool NavSystem::BuildFromScene(const NavBuildSettings& settings, const NavCrowdSettings& crowd) {
    NavGeometry geometry;
    for (const auto& root : world_->roots()) {
        for (const NavSurface* s : root->GetComponentsInChildren<NavSurface>())
            if (s->enabled())
                s->AppendTo(geometry);
        for (const NavObstacle* o : root->GetComponentsInChildren<NavObstacle>())
            if (o->enabled())
                o->AppendTo(geometry);
    }
    return Build(geometry, settings, crowd);
}

bool NavSystem::MakeCrowd(const NavCrowdSettings& settings) {
    crowdSettings_ = settings;
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(settings.maxAgents, settings.maxAgentRadius, mesh_->detour())) {
        log::Error("nav: could not create a crowd of " + std::to_string(settings.maxAgents));
        crowd_.reset();
        return false;
    }
    SetAvoidancePresets(*crowd_);
    // A new crowd has fresh filters, so slots are handed out again. Slot 0 must accept all graphs,
    // since FilterIndex falls back to it.
    filterCount_ = 0;
    FilterIndex(kAllNavGraphs);
    return true;
}

// Returns the crowd filter slot for a mask, claiming the next free one on first use: after
// MakeCrowd the first other mask gets slot 1, and asking again returns 1. Slots are kept until the
// crowd is remade.
int NavSystem::FilterIndex(NavGraphMask mask) {
    for (int i = 0; i < filterCount_; ++i)
        if (filterMasks_[static_cast<size_t>(i)] == mask)
            return i;
    if (filterCount_ == static_cast<int>(filterMasks_.size())) {
        log::Error("nav: more than 16 different graph masks in use; " + DescribeMask(mask) +
                   " walks on all graphs");
        return 0;
    }
    dtQueryFilter* filter = crowd_->getEditableFilter(filterCount_);
    filter->setIncludeFlags(mask);
    filter->setExcludeFlags(0);
    filterMasks_[static_cast<size_t>(filterCount_)] = mask;
    return filterCount_++;
}

int NavSystem::crowdAgentCount() const {
    return static_cast<int>(std::count_if(agents_.begin(), agents_.end(),
                                          [](NavAgent* a) { return a->crowdIndex_ >= 0; }));
}

// Joining and leaving --------------------------------------------------------------------------

void NavSystem::Join(NavAgent& agent) {
    agents_.push_back(&agent);
    if (!crowd_)
        return;
    Place(agent);
    if (agent.orderPending_)
        ApplyOrder(agent);
}

void NavSystem::Leave(NavAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0)
        crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    std::erase(agents_, &agent);
}

void NavSystem::Place(NavAgent& agent) {
    const Vector3 at = agent.transform().position();
    auto on = mesh_->NearestPoint(at, agent.mask_);
    if (!on) {
        log::Warning("nav: " + agent.gameObject().name() + " has nowhere to stand on " +
                     DescribeMask(agent.mask_));
        return;
    }
    if (FlatDistance(on->position, at) > kFarPlacement)
        log::Warning("nav: " + agent.gameObject().name() + " at " + Describe(at) +
                     " is off the navmesh; it stands at " + Describe(on->position));
    const dtCrowdAgentParams params = ParamsOf(agent, FilterIndex(agent.mask_), agent.steering_);
    const float pos[3] = {on->position.x, on->position.y, on->position.z};
    agent.crowdIndex_ = crowd_->addAgent(pos, &params);
    if (agent.crowdIndex_ < 0)
        log::Error("nav: the crowd is full (" + std::to_string(crowdSettings_.maxAgents) +
                   " agents); " + agent.gameObject().name() + " cannot move");
    // The object's own position, not the snapped one, so the snap does not count as a move made
    // from elsewhere.
    agent.written_ = at;
}

bool NavSystem::Reposition(NavAgent& agent, Vector3 position) {
    auto on = mesh_->NearestPoint(position, agent.mask_);
    if (!on)
        return false;
    // The floor was looked up first, so a miss leaves the agent where it was. Removing before
    // adding frees a slot even in a full crowd; the new agent starts without path or velocity, and
    // its index may differ.
    crowd_->removeAgent(agent.crowdIndex_);
    const dtCrowdAgentParams params = ParamsOf(agent, FilterIndex(agent.mask_), agent.steering_);
    const float pos[3] = {on->position.x, on->position.y, on->position.z};
    agent.crowdIndex_ = crowd_->addAgent(pos, &params);
    return agent.crowdIndex_ >= 0;
}

// The transform leads an agent that is not walking: bring the crowd agent to it.
void NavSystem::FollowTransform(NavAgent& agent, Vector3 position) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(agent.crowdIndex_);
    const float distance = FlatDistance(ToVector(ag->npos), position);
    if (distance <= kSamePlace)
        return;
    // Long moves re-add the agent, because sliding the corridor only works over nearby polygons.
    if (distance > kShortMove) {
        Reposition(agent, position);
        return;
    }
    const float pos[3] = {position.x, position.y, position.z};
    ag->corridor.movePosition(pos, mesh_->query(), crowd_->getFilter(ag->params.queryFilterType));
    // The corridor may stop at a wall short of the request, so its own position is what the crowd
    // agent takes.
    dtVcopy(ag->npos, ag->corridor.getPos());
}

void NavSystem::UpdateParameters(NavAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ < 0)
        return;
    const dtCrowdAgentParams params = ParamsOf(agent, FilterIndex(agent.mask_), agent.steering_);
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

// Orders ---------------------------------------------------------------------------------------

bool NavSystem::ApplyOrder(NavAgent& agent) {
    // True here means accepted, not under way: the order waits until Join or Build has placed the
    // agent.
    if (!crowd_ || agent.crowdIndex_ < 0) {
        agent.orderPending_ = true;
        return true;
    }
    agent.orderPending_ = false;
    agent.steering_ = true;
    agent.stuckSeconds_ = 0;
    agent.sidestepSeconds_ = 0;
    // Pushes the current mask and steering flags to the crowd before the path is requested, as the
    // crowd plans with the agent's filter slot.
    UpdateParameters(agent);
    const Vector3 here = agent.transform().position();
    // While walking, the crowd position leads unless the object has moved more than kSamePlace
    // from written_; otherwise the transform leads.
    if (agent.status_ != NavStatus::Moving || Vector3::Distance(here, agent.written_) > kSamePlace)
        FollowTransform(agent, here);
    agent.written_ = here;

    auto fail = [&](const std::string& why) {
        log::Warning("nav: " + agent.gameObject().name() + " cannot reach " +
                     Describe(agent.target_) + " on " + DescribeMask(agent.mask_) + ": " + why);
        Halt(agent);
        agent.status_ = NavStatus::Unreachable;
        agent.onReached_ = nullptr;
        return false;
    };
    auto destination = mesh_->NearestPoint(agent.target_, agent.mask_);
    if (!destination)
        return fail("no walkable floor on those graphs");
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
    NavPolyRef start = ag->corridor.getFirstPoly();
    if (!(mesh_->GraphsOf(start) & agent.mask_)) {
        // Standing just off its graphs (at a lane's edge) is fine; far off, it cannot go.
        auto near = mesh_->NearestPoint(ToVector(ag->npos), agent.mask_,
                                        {kStartSearch, kStartSearch * 2, kStartSearch});
        start = near ? near->poly : 0;
        if (!start)
            return fail("it stands off those graphs at " + Describe(ToVector(ag->npos)));
    }
    // Checked up front, because Detour would otherwise accept a partial path and walk to the
    // closest point it can reach.
    if (!mesh_->Connected(start, destination->poly, agent.mask_))
        return fail("no walk leads there from " + Describe(ToVector(ag->npos)));

    const float pos[3] = {destination->position.x, destination->position.y,
                          destination->position.z};
    crowd_->requestMoveTarget(agent.crowdIndex_, destination->poly, pos);
    // The snapped point is kept apart from target_, which stays as ordered so that a rebuild can
    // snap it afresh.
    agent.destination_ = destination->position;
    agent.status_ = NavStatus::Moving;
    return true;
}

void NavSystem::Halt(NavAgent& agent) {
    agent.velocity_ = {};
    agent.stuckSeconds_ = 0;
    agent.sidestepSeconds_ = 0;
    if (!crowd_ || agent.crowdIndex_ < 0)
        return;
    crowd_->resetMoveTarget(agent.crowdIndex_);
    dtCrowdAgent* ag = crowd_->getEditableAgent(agent.crowdIndex_);
    // Clearing the target alone would leave the agent slowing down at its acceleration limit;
    // zeroed velocities stop it at once.
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
}

void NavSystem::Warp(NavAgent& agent, Vector3 position) {
    Halt(agent);
    if (!crowd_ || agent.crowdIndex_ < 0 || !mesh_) {
        agent.transform().SetPosition(position);
        return;
    }
    Reposition(agent, position);
    if (agent.crowdIndex_ < 0)
        return;
    // The object takes the snapped crowd position. When Reposition finds no floor, that is the
    // place where the crowd agent already stood.
    agent.transform().SetPosition(ToVector(crowd_->getAgent(agent.crowdIndex_)->npos));
    agent.written_ = agent.transform().position();
}

}  // namespace sw
