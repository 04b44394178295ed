#pragma once
// The world's navigation: the navmesh, the DetourCrowd that walks every NavAgent, and the one
// batched crowd step a frame. The step runs at FrameSlot::CrowdStep; a game batch that
// reads the agents' reached flags runs in a slot after it (SlotAfter).
//
//     NavSystem::Instance().BuildFromScene();            // at load, after the scene exists
//     agent->SetDestination(marker, NavGraphBit(2));     // walk on graph 2 only
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/nav/NavMesh.h"
#include "platform/scene/Singleton.h"

class dtCrowd;
struct dtCrowdAgent;

namespace sw {

class NavAgent;

struct NavCrowdSettings {
    int maxAgents = 512;
    float maxAgentRadius = 2.0f;  // the widest agent (cars); sizes the crowd's neighbour grid
};

class NavSystem : public Singleton<NavSystem> {
public:
    ~NavSystem() override;

    // Builds the navmesh and a fresh crowd; agents already enabled join it and their orders are
    // checked again. False (and the previous mesh kept) when the build fails.
    bool Build(const NavGeometry& geometry, const NavBuildSettings& settings = {},
               const NavCrowdSettings& crowd = {});
    // Builds from every enabled NavSurface and NavObstacle on active objects of the world.
    bool BuildFromScene(const NavBuildSettings& settings = {}, const NavCrowdSettings& crowd = {});
    const NavMesh* navMesh() const { return mesh_.get(); }

    // Agents enabled, and of those the ones standing in the crowd.
    int agentCount() const { return static_cast<int>(agents_.size()); }
    int crowdAgentCount() const;

    // Moves every agent by deltaTime of game time; the Crowd phase calls it once a frame.
    void Step(float deltaTime);

private:
    friend class Singleton<NavSystem>;
    friend class NavAgent;
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    struct Arrival;

    NavSystem() = default;
    void Init() override;

    // Called by NavAgent.
    void Join(NavAgent& agent);
    void Leave(NavAgent& agent);
    bool ApplyOrder(NavAgent& agent);
    void Sidestep(NavAgent& agent, dtCrowdAgent& ag, float remaining, float deltaTime);
    void Halt(NavAgent& agent);
    void Warp(NavAgent& agent, Vector3 position);
    void UpdateParameters(NavAgent& agent);

    bool MakeCrowd(const NavCrowdSettings& settings);
    void Place(NavAgent& agent);
    bool Reposition(NavAgent& agent, Vector3 position);
    void FollowTransform(NavAgent& agent, Vector3 position);
    int FilterIndex(NavGraphMask mask);
    void Advance(NavAgent& agent, float deltaTime, std::vector<Arrival>& arrivals);

    World* world_ = nullptr;
    uint64_t systemId_ = 0;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;  // after mesh_: it goes first
    NavCrowdSettings crowdSettings_;
    std::array<NavGraphMask, 16> filterMasks_{};  // crowd filter slot → graph mask
    int filterCount_ = 0;
    std::vector<NavAgent*> agents_;  // enabled, in the crowd or waiting for a mesh
};

}  // namespace sw
