// Trigger volumes: enter and exit per object and tag, what is inside, and objects that leave
// by being switched off.
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsFixture.h"

namespace sw::test {
namespace {

class Triggers : public PhysicsTest {
protected:
    struct Counts {
        int enters = 0, exits = 0;
    };
    BoxCollider* Volume() {
        BoxCollider* volume = Box({0, 0, 0}, {2, 2, 2}, 0, "Volume");
        volume->SetTrigger(true);
        return volume;
    }
    int Listen(BoxCollider* volume, const char* tag, Counts& counts) {
        return volume->AddTriggerListener(
            tag, [&counts](Collider&) { ++counts.enters; },
            [&counts](Collider&) { ++counts.exits; });
    }
    // A body coasting along x through the volume at 5 m/s.
    RigidBody* Coaster(float startX, float z, const char* tag) {
        RigidBody* body = Ball({startX, 0, z}, 0.25f, tag);
        body->gameObject().SetTag(tag);
        body->SetUseGravity(false);
        body->SetVelocity({5, 0, 0});
        return body;
    }
    Counts cart, any;
};

TEST_F(Triggers, CountsEnterAndExitOfTwoBodiesByTag) {
    BoxCollider* volume = Volume();
    Listen(volume, "Cart", cart);
    Listen(volume, "", any);
    Coaster(-3, 0, "Cart");
    Coaster(-5, 0.5f, "Customer");  // a second later, just as the first leaves

    StepSeconds(0.5);
    EXPECT_EQ(cart.enters, 1);
    EXPECT_EQ(volume->overlapping().size(), 1u);
    StepSeconds(3);
    EXPECT_EQ(cart.enters, 1);
    EXPECT_EQ(cart.exits, 1);
    EXPECT_EQ(any.enters, 2);
    EXPECT_EQ(any.exits, 2);
    EXPECT_TRUE(volume->overlapping().empty());
}

TEST_F(Triggers, StaticAndKinematicObjectsAreDetectedWhenCarriedIn) {
    BoxCollider* volume = Volume();
    Listen(volume, "Door", cart);
    // A door frame (static collider) that the volume itself moves onto, as a cart's volume does.
    BoxCollider* door = Box({5, 0, 0}, {0.2f, 2, 2}, 0, "DoorFrame");
    door->gameObject().SetTag("Door");
    Step(2);
    EXPECT_EQ(cart.enters, 0);
    volume->transform().SetPosition({4.5f, 0, 0});
    Step(2);
    EXPECT_EQ(cart.enters, 1);
    volume->transform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_EQ(cart.exits, 1);
}

TEST_F(Triggers, AStillTriggerKeepsItsStillNeighboursUntilOneOfThemMoves) {
    // The trigger reuses what it found among static colliders while nothing static moves;
    // moving one must still be seen, and a moving body is seen meanwhile.
    BoxCollider* volume = Volume();
    Listen(volume, "", any);
    BoxCollider* crate = Box({0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, "Crate");
    Step(3);
    EXPECT_EQ(any.enters, 1);
    Coaster(-3, 0, "Cart");
    StepSeconds(0.5);
    EXPECT_EQ(any.enters, 2);
    EXPECT_EQ(volume->overlapping().size(), 2u);
    crate->transform().SetPosition({9, 0, 0});  // carried away
    Step(2);
    EXPECT_EQ(any.exits, 1);
    crate->transform().SetPosition({0, 0, 0.5f});  // and back
    Step(2);
    EXPECT_EQ(any.enters, 3);
}

TEST_F(Triggers, AKinematicBodyDrivenThroughAStillTriggerIsSeenBesideItsStillNeighbours) {
    // A car is a kinematic body: it moves every step without counting as scenery that moved,
    // so the trigger keeps its still neighbour and must still test the car each step.
    BoxCollider* volume = Volume();
    Listen(volume, "Car", cart);
    Listen(volume, "", any);
    Box({0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, "Crate");
    RigidBody* car = Ball({-3, 0, 0}, 0.25f, "Car");
    car->gameObject().SetTag("Car");
    car->SetKinematic(true);
    Step(2);
    ASSERT_EQ(any.enters, 1) << "the crate";
    for (float x = -3; x <= 3; x += 0.25f) {
        car->transform().SetPosition({x, 0, 0});
        Step(1);
        if (x == 0) {
            EXPECT_EQ(volume->overlapping().size(), 2u) << "the crate and the car";
        }
    }
    EXPECT_EQ(cart.enters, 1);
    EXPECT_EQ(cart.exits, 1);
    EXPECT_EQ(any.exits, 1) << "only the car left";
    ASSERT_EQ(volume->overlapping().size(), 1u);
    EXPECT_EQ(volume->overlapping()[0]->gameObject().name(), "Crate");
}

TEST_F(Triggers, AListenerHearsWhatEntersAfterItJoinedWhenTheTriggerWasWatchedByNobody) {
    // Nobody watched the volume before the listener came: what was inside at the last step
    // is already in, what was not (no step yet, or not a trigger then) enters.
    struct Case {
        const char* what;
        int stepsBefore;
        bool becomesTriggerLate;
        int enters;
    };
    for (const Case& c : {Case{"listening before the first step", 0, false, 1},
                          Case{"listening after steps with the ball inside", 2, false, 0},
                          Case{"made a trigger after those steps", 2, true, 1}}) {
        SCOPED_TRACE(c.what);
        BoxCollider* volume = Box({0, 0, 0}, {2, 2, 2}, 0, "Volume");
        volume->SetTrigger(!c.becomesTriggerLate);
        RigidBody* ball = Ball({0, 0, 0}, 0.25f, "Inside");
        ball->SetUseGravity(false);
        Step(c.stepsBefore);
        if (c.becomesTriggerLate)
            volume->SetTrigger(true);
        Counts counts;
        Listen(volume, "", counts);
        Step(2);
        EXPECT_EQ(counts.enters, c.enters);
        EXPECT_EQ(volume->overlapping().size(), 1u);
        ball->transform().SetPosition({9, 0, 0});
        Step(2);
        EXPECT_EQ(counts.exits, 1);
        world.DestroyImmediate(&volume->gameObject());
        world.DestroyImmediate(&ball->gameObject());
    }
}

TEST_F(Triggers, ABallAndABoxAreInsideEachOtherExactlyWhereTheyMeet) {
    // A 2 m box and a ball of 0.25 m, either one the trigger: touching from a face (reach 1.25),
    // round an edge (0.25 from it), turned 45 degrees (its edge then at 1.414), and deep inside.
    struct Case {
        const char* what;
        Vector3 ball;
        float boxTurn;
        bool ballIsTrigger;
        bool inside;
    };
    const Case cases[] = {
        {"at a face", {1.2f, 0, 0}, 0, false, true},
        {"clear of a face", {1.3f, 0, 0}, 0, false, false},
        {"the ball the trigger, at a face", {0, -1.2f, 0}, 0, true, true},
        {"the ball the trigger, clear of a face", {0, 0, -1.3f}, 0, true, false},
        {"round an edge", {1.15f, 0, 1.15f}, 0, false, true},
        {"clear of an edge", {1.2f, 0, 1.2f}, 0, true, false},
        {"at the edge of a turned box", {1.5f, 0, 0}, 45, true, true},
        {"clear of the edge of a turned box", {1.7f, 0, 0}, 45, false, false},
        {"deep inside", {0.1f, 0.2f, 0}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxCollider* box = Box({0, 0, 0}, {2, 2, 2}, 0, "Crate");
        box->transform().SetEulerAngles({0, c.boxTurn, 0});
        GameObject* ballObject = world.CreateGameObject("Ball");
        ballObject->transform().SetPosition(c.ball);
        auto* ball = ballObject->AddComponent<SphereCollider>();
        ball->SetRadius(0.25f);
        Collider* trigger = c.ballIsTrigger ? static_cast<Collider*>(ball) : box;
        trigger->SetTrigger(true);
        Step(2);
        EXPECT_EQ(trigger->overlapping().size(), c.inside ? 1u : 0u);
        world.DestroyImmediate(&box->gameObject());
        world.DestroyImmediate(ballObject);
    }
}

TEST_F(Triggers, AColliderSwitchedOffInsideIsReportedLeavingAtTheNextStep) {
    BoxCollider* volume = Volume();
    Listen(volume, "", any);
    RigidBody* inside = Ball({0, 0, 0}, 0.25f, "Inside");
    inside->SetUseGravity(false);
    Step(2);
    ASSERT_EQ(any.enters, 1);
    inside->gameObject().SetActive(false);  // recycled into a pool
    Step(2);
    EXPECT_EQ(any.exits, 1);
    EXPECT_TRUE(volume->overlapping().empty());

    inside->gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(any.enters, 2) << "handed out again inside";
    world.Destroy(&inside->gameObject());
    Step(3);
    EXPECT_EQ(any.exits, 1) << "a destroyed collider is gone, not reported";
    EXPECT_TRUE(volume->overlapping().empty());
}

TEST_F(Triggers, ListenersMayBeRemovedAndMayDestroyWhatTheyHear) {
    BoxCollider* volume = Volume();
    Counts removed;
    const int id = Listen(volume, "", removed);
    volume->RemoveTriggerListener(id);
    volume->AddTriggerListener("", [this](Collider& other) { world.Destroy(&other.gameObject()); });
    Listen(volume, "", any);
    Coaster(-2, 0, "Ball");
    StepSeconds(1);
    EXPECT_EQ(removed.enters, 0);
    EXPECT_EQ(any.enters, 1);
    EXPECT_TRUE(volume->overlapping().empty());
}

TEST_F(Triggers, OnlyLayersTheTriggerCollidesWithAreReported) {
    constexpr int kBlower = 12, kBalls = 13, kOther = 14;
    BoxCollider* blower = Volume();
    blower->gameObject().SetLayer(kBlower);
    for (int layer = 0; layer < kPhysicsLayerCount; ++layer)
        physics().SetLayersCollide(kBlower, layer, layer == kBalls);
    RigidBody* ball = Ball({0, 0, 0}, 0.2f);
    ball->gameObject().SetLayer(kBalls);
    ball->SetUseGravity(false);
    RigidBody* other = Ball({0.5f, 0, 0}, 0.2f);
    other->gameObject().SetLayer(kOther);
    other->SetUseGravity(false);
    Step(2);
    ASSERT_EQ(blower->overlapping().size(), 1u);
    EXPECT_EQ(blower->overlapping()[0].Get(), ball->collider());
}

// More overlapping pairs than the collision pools were made for: every one is still seen.
TEST_F(Triggers, EveryOverlapIsSeenWhenThereAreMoreThanThePoolsHold) {
    // 900 volume-ball pairs, 435 between the volumes and 435 between the balls.
    constexpr int kVolumes = 30, kBalls = 30;
    constexpr int kSeen = kBalls + kVolumes - 1;  // each volume sees the balls and the others
    std::vector<BoxCollider*> volumes;
    std::vector<Counts> counts(kVolumes);
    for (int i = 0; i < kVolumes; ++i) {
        volumes.push_back(Volume());
        Listen(volumes.back(), "", counts[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < kBalls; ++i)
        Ball({0.02f * static_cast<float>(i), 0, 0}, 0.25f)->SetUseGravity(false);
    Step(2);
    for (int i = 0; i < kVolumes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(counts[static_cast<size_t>(i)].enters, kSeen);
        EXPECT_EQ(volumes[static_cast<size_t>(i)]->overlapping().size(),
                  static_cast<size_t>(kSeen));
    }
}

}  // namespace
}  // namespace sw::test
