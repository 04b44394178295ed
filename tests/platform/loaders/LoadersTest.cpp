/*
 * Builds game objects from JSON component lists through Prefabs::Build and checks what reaches the
 * components. Good input is verified through the getters of the components it creates; bad input
 * must make the whole build return null. The fixture's Build helper wraps a component array in a
 * named prefab object, so a test supplies only the array.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefab/Prefabs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"

namespace sw {
namespace {

using nlohmann::json;

// GoogleTest constructs the fixture anew for each test, so a fresh world exists before Build runs,
// although Prefabs::Build is not handed it.
struct LoadersTest : ::testing::Test {
    World world;
    GameObject* Build(const std::string& components) {
        // The components text must be valid JSON: json::parse throws on a syntax error, so a typo
        // in a test shows up as an exception and not as the null of a refused object.
        return Prefabs::Build(json::parse(R"({"name": "Thing", "components": )" + components + "}"),
                              nullptr, "test");
    }
};

TEST_F(LoadersTest, ReadsEveryFieldIntoTheComponent) {
    GameObject* o = Build(R"([
        {"type": "NavSurface", "graph": 2, "center": [1, 0, 2], "size": [4, 0, 6]},
        {"type": "NavAgent", "speed": 4.5, "radius": 0.6, "updateRotation": false,
         "avoidanceQuality": 3},
        {"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 3, 4], "isTrigger": true},
        {"type": "RigidBody", "mass": 2, "isKinematic": true, "useGravity": false},
        {"type": "ParticleSystem", "looping": false, "lifetime": [0.5, 1.5], "size": 0.3,
         "startColor": ["#FF0000", "#00FF00"], "bursts": [{"time": 0.2, "count": 7}],
         "space": "World", "shape": "Sphere", "additive": true}])");
    // ASSERT ends the test here on a refused object, before the getters below would go through a
    // null pointer.
    ASSERT_NE(o, nullptr);
    auto* surface = o->GetComponent<NavSurface>();
    EXPECT_EQ(surface->graph(), 2);
    EXPECT_FLOAT_EQ(surface->center().z, 2);
    EXPECT_FLOAT_EQ(surface->size().x, 4);
    auto* agent = o->GetComponent<NavAgent>();
    EXPECT_FLOAT_EQ(agent->speed(), 4.5f);
    EXPECT_FLOAT_EQ(agent->radius(), 0.6f);
    EXPECT_FALSE(agent->updateRotation());
    EXPECT_EQ(agent->avoidanceQuality(), 3);
    auto* box = o->GetComponent<BoxCollider>();
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FLOAT_EQ(box->size().z, 4);
    EXPECT_FLOAT_EQ(box->center().y, 1);
    auto* body = o->GetComponent<RigidBody>();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_FLOAT_EQ(body->mass(), 2);
    const ParticleSettings& p = o->GetComponent<ParticleSystem>()->settings();
    EXPECT_FALSE(p.looping);
    EXPECT_FLOAT_EQ(p.lifetime.min, 0.5f);
    EXPECT_FLOAT_EQ(p.lifetime.max, 1.5f);
    // size was given as the single number 0.3 where lifetime was a pair; a lone number must still
    // fill the range's min.
    EXPECT_FLOAT_EQ(p.size.min, 0.3f);
    // The second colour of the pair, #00FF00, lands in b, and its FF green channel becomes 1.
    EXPECT_FLOAT_EQ(p.startColor.b.g, 1);
    ASSERT_EQ(p.bursts.size(), 1u);
    EXPECT_EQ(p.bursts[0].count, 7);
    EXPECT_EQ(p.space, ParticleSpace::World);
    EXPECT_EQ(p.shape, EmitterShape::Sphere);
    EXPECT_TRUE(p.additive);
}

TEST_F(LoadersTest, ReadsMeshRendererAndSphere) {
    GameObject* o = Build(R"([
        {"type": "MeshRenderer", "mesh": "Capsule", "size": [1, 2, 1], "color": "#FF7A59"},
        {"type": "SphereCollider", "radius": 0.25}])");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetComponent<MeshRenderer>()->shape().kind, MeshKind::Capsule);
    EXPECT_FLOAT_EQ(o->GetComponent<SphereCollider>()->radius(), 0.25f);
}

// Each of these must refuse the whole object, naming nothing silently.
TEST_F(LoadersTest, RefusesUnknownAndBadMembers) {
    // Each entry has one fault: a misspelt or foreign member (graf, radius on a box), a number out
    // of range (avoidanceQuality 4, where 3 is accepted above), a fraction for an integer, a wrong
    // type, a short vector, a reversed range, an unknown name or a bad hex digit. The burst entry
    // puts its unknown member one level down, so nested objects must be checked too.
    const char* cases[] = {
        R"([{"type": "NavSurface", "graf": 1}])",
        R"([{"type": "NavSurface", "graph": 9}])",
        R"([{"type": "NavSurface", "graph": 1.5}])",
        R"([{"type": "NavObstacle", "size": [1, 2]}])",
        R"([{"type": "NavAgent", "speed": "fast"}])",
        R"([{"type": "NavAgent", "avoidanceQuality": 4}])",
        R"([{"type": "BoxCollider", "radius": 1}])",
        R"([{"type": "SphereCollider", "size": [1, 1, 1]}])",
        R"([{"type": "BoxCollider", "isTrigger": 1}])",
        R"([{"type": "RigidBody", "mass": null}])",
        R"([{"type": "ParticleSystem", "lifetime": [2, 1]}])",
        R"([{"type": "ParticleSystem", "space": "Galaxy"}])",
        R"([{"type": "ParticleSystem", "startColor": "#GG0000"}])",
        R"([{"type": "ParticleSystem", "bursts": [{"count": 3, "when": 1}]}])",
        R"([{"type": "MeshRenderer", "mesh": "Teapot"}])",
    };
    // EXPECT lets the remaining cases run after a failure, and streaming c shows which JSON was
    // wrongly accepted.
    for (const char* c : cases)
        EXPECT_EQ(Build(c), nullptr) << c;
}

}  // namespace
}  // namespace sw
