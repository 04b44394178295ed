/*
 * Puts boxes and balls into the scene's world for physics tests and gives access to the single
 * `PhysicsWorld`. A box gets only a collider and stays as scenery; a ball also gets a `RigidBody`,
 * which is returned so that tests can steer it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneFixture.h"

namespace sw::test {

class PhysicsTest : public SceneTest {
protected:
    PhysicsWorld& physics() { return PhysicsWorld::Instance(); }

    // `size` is the full extent: {2, 2, 2} centred at z 5 has its near face at z 4.
    BoxCollider* Box(Vector3 at, Vector3 size, int layer = 0, std::string name = "Box") {
        GameObject* go = world.CreateGameObject(std::move(name));
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    RigidBody* Ball(Vector3 at, float radius, std::string name = "Ball") {
        GameObject* go = world.CreateGameObject(std::move(name));
        go->transform().SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        return go->AddComponent<RigidBody>();
    }
};

}  // namespace sw::test
