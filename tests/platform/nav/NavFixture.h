#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/SceneFixture.h"

namespace sw::test {

// A world with navigation: declare floors, build, put agents down, step.
class NavTest : public SceneTest {
protected:
    static constexpr int kIndoor = 0, kOuter = 1, kCart = 2;

    NavSystem& nav() { return NavSystem::Instance(); }
    // A flat floor of the given size on graph, centred at (x, 0, z).
    void Floor(float x, float z, float sizeX, float sizeZ, int graph) {
        geometry.AddBoxTop({x, 0, z}, {sizeX, 0, sizeZ}, graph);
    }
    void Build() { ASSERT_TRUE(nav().Build(geometry)); }

    NavAgent* Agent(Vector3 at, std::string name = "Agent") {
        GameObject* go = world.CreateGameObject(std::move(name));
        go->transform().SetPosition(at);
        return go->AddComponent<NavAgent>();
    }
    // Steps until the agent stops moving or the time runs out; answers the seconds taken.
    double WalkUntilDone(NavAgent* agent, double limit = 30) {
        double t = 0;
        while (agent->isMoving() && t < limit) {
            Step();
            t += 1.0 / 60.0;
        }
        return t;
    }

    NavGeometry geometry;
};

inline float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace sw::test
