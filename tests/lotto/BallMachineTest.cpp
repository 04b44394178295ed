// The ball machine on a small stand of its own: the balls tumble in the blower only while a
// draw runs, the draw flies out five distinct balls (never the last) and then ends the draw,
// and the blower moves nothing off the balls' layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/Save.h"
#include "lotto/BallMachine.h"
#include "lotto/WindTool.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "support/RulesWorld.h"

namespace Mirvane {
namespace {

struct Machine : test::RulesWorld {
    std::unique_ptr<test::GameRun> run;
    BallMachine* machine = nullptr;
    sw::GameObject* root = nullptr;

    // A square cage 2 wide with a floor and a lid, `balls` balls resting on the floor, a
    // blower over the lower half, and a three-point chute.
    void Build(int balls, bool tutorialDone = true) {
        run.reset();  // the last stand's world goes before the next one starts
        run = Run();
        Save::Set(keys::LottoGuidance, tutorialDone);
        sw::PhysicsWorld::Instance();
        sw::World& world = run->world();
        root = world.CreateGameObject("BallMachine");
        auto side = [&](const char* name, sw::Vector3 at, sw::Vector3 size) {
            sw::GameObject* o = world.CreateGameObject(name, &root->transform());
            o->SetLayer(WindTool::kBallLayer);
            o->transform().SetLocalPosition(at);
            o->AddComponent<sw::BoxCollider>()->SetSize(size);
        };
        side("Floor", {0, -0.1f, 0}, {2.4f, 0.2f, 2.4f});
        side("Lid", {0, 2.1f, 0}, {2.4f, 0.2f, 2.4f});
        side("East", {1.1f, 1, 0}, {0.2f, 2.2f, 2.4f});
        side("West", {-1.1f, 1, 0}, {0.2f, 2.2f, 2.4f});
        side("North", {0, 1, 1.1f}, {2.4f, 2.2f, 0.2f});
        side("South", {0, 1, -1.1f}, {2.4f, 2.2f, 0.2f});
        sw::GameObject* ballsParent = world.CreateGameObject("Balls", &root->transform());
        for (int i = 0; i < balls; ++i) {
            sw::GameObject* ball =
                world.CreateGameObject("Ball_" + std::to_string(i), &ballsParent->transform());
            ball->SetLayer(WindTool::kBallLayer);
            ball->transform().SetLocalPosition({-0.75f + 0.5f * static_cast<float>(i % 4), 0.21f,
                                                -0.75f + 0.5f * static_cast<float>(i / 4)});
            ball->AddComponent<sw::SphereCollider>()->SetRadius(0.2f);
            ball->AddComponent<sw::RigidBody>()->SetMass(0.1f);
        }
        sw::GameObject* paths = world.CreateGameObject("Paths", &root->transform());
        for (sw::Vector3 p : {sw::Vector3{0, 2.5f, 0}, {1.5f, 3, 0}, {3, 1, 0}})
            world.CreateGameObject("Path", &paths->transform())->transform().SetLocalPosition(p);
        sw::GameObject* blower = world.CreateGameObject("WindTool", &root->transform());
        blower->AddComponent<WindTool>()->Power = 0.035f;
        auto* volume = blower->AddComponent<sw::BoxCollider>();
        volume->SetSize({2, 0.8f, 2});
        volume->SetCenter({0, 0.4f, 0});
        volume->SetTrigger(true);
        machine = root->AddComponent<BallMachine>();
        run->StepSeconds(1, 0.02);  // started, settled on the floor
    }
    // How far the balls moved, added up, over `seconds` of physics.
    float Travel(double seconds) {
        std::vector<sw::Vector3> before;
        for (sw::GameObject* ball : machine->Balls)
            before.push_back(ball->transform().position());
        run->StepSeconds(seconds, 0.02);
        float moved = 0;
        for (size_t i = 0; i < before.size(); ++i)
            moved += sw::Vector3::Distance(before[i], machine->Balls[i]->transform().position());
        return moved;
    }
    void OpenDraw() {
        EventManager::Instance().Send(EventID::LottoStateChange, {true});
        run->StepSeconds(0.6, 0.02);  // the blower grows to full size
    }
};

TEST_F(Machine, BallsRestUntilADrawRunsThenTumbleInTheBlowerAndRestAgainWhenItEnds) {
    Build(10);
    EXPECT_LT(Travel(2), 0.05f) << "no draw: the balls lie still";
    OpenDraw();
    const float tumbling = Travel(2);
    EXPECT_GT(tumbling, 10 * 0.5f) << "each ball travels well over half a metre in 2 s";
    float highest = 0;
    for (sw::GameObject* ball : machine->Balls)
        highest = std::max(highest, ball->transform().position().y);
    EXPECT_GT(highest, 0.8f) << "the blower lifts balls out of its volume";

    // The selling time is up: the blower stops, five balls fly, and the end puts them back.
    machine->DrawBalls();
    run->StepSeconds(BallMachine::kBetweenBalls * 4 + BallMachine::kFlightSeconds + 0.1, 0.02);
    EXPECT_TRUE(machine->_selectBalls.empty());
    for (sw::GameObject* ball : machine->Balls)
        EXPECT_LT(ball->transform().localPosition().y, 0.25f) << "back at rest on the floor";
    EXPECT_LT(Travel(2), 0.05f);
}

TEST_F(Machine, TheBlowerKicksOnlyBodiesOnTheBallsLayer) {
    Build(1);
    sw::GameObject* crate = run->world().CreateGameObject("Crate", &root->transform());
    crate->SetLayer(0);
    crate->transform().SetLocalPosition({0.5f, 0.3f, 0.5f});
    crate->AddComponent<sw::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    crate->AddComponent<sw::RigidBody>();
    run->StepSeconds(0.5, 0.02);
    OpenDraw();
    const sw::Vector3 crateAt = crate->transform().position();
    run->StepSeconds(0.02, 0.02);
    EXPECT_EQ(machine->WindTool->Blow(), 1) << "the ball, not the crate";
    run->StepSeconds(1, 0.02);
    EXPECT_LT(sw::Vector3::Distance(crateAt, crate->transform().position()), 0.02f);
}

TEST_F(Machine, ADrawFliesFiveDistinctBallsNeverTheLastThenEndsTheDraw) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        sw::random::SeedAll(seed);
        Build(10);
        OpenDraw();
        test::EventLog ends(EventID::LottoStateChange);
        machine->DrawBalls();
        run->StepSeconds(BallMachine::kBetweenBalls * 4 + 0.1, 0.02);
        ASSERT_EQ(machine->_selectBalls.size(), 5u);
        std::set<sw::GameObject*> drawn(machine->_selectBalls.begin(), machine->_selectBalls.end());
        EXPECT_EQ(drawn.size(), 5u) << "five different balls";
        EXPECT_FALSE(drawn.contains(machine->Balls.back())) << "the last ball is never drawn";
        EXPECT_TRUE(ends.sent.empty()) << "the end waits for the last ball to land";
        run->StepSeconds(BallMachine::kFlightSeconds, 0.02);
        ASSERT_EQ(ends.sent.size(), 1u);
        EXPECT_FALSE(ends.sent[0][0].As<bool>());
        EXPECT_TRUE(machine->_selectBalls.empty()) << "the end's reset puts them back";
    }
}

TEST_F(Machine, ADrawnBallFliesThroughEveryPathPointToTheChuteEnd) {
    Build(10);
    OpenDraw();
    machine->OutBall();
    sw::GameObject* ball = machine->_selectBalls.at(0);
    EXPECT_TRUE(ball->GetComponent<sw::RigidBody>()->isKinematic()) << "the flight moves it";
    run->StepSeconds(BallMachine::kFlightSeconds + 0.1, 0.02);
    EXPECT_LT(
        sw::Vector3::Distance(ball->transform().position(), machine->Paths.back()->position()),
        0.01f);
}

TEST_F(Machine, DuringTheTutorialTheBallsAreFrozenUntilTheStageRisesAndResetsThem) {
    Build(4, /*tutorialDone=*/false);
    EXPECT_TRUE(machine->frozen());
    for (sw::GameObject* ball : machine->Balls) {
        auto* body = ball->GetComponent<sw::RigidBody>();
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(body->useGravity());
    }
    // The stage rose: the balls are where the tutorial put them.
    root->transform().SetPosition({0, 1, 0});
    machine->Reset();
    EXPECT_FALSE(machine->frozen());
    for (sw::GameObject* ball : machine->Balls)
        EXPECT_FALSE(ball->GetComponent<sw::RigidBody>()->isKinematic());
    // A draw during the tutorial: a ball at the chute end does not make the chute its rest.
    machine->OutBall();
    sw::GameObject* flown = machine->_selectBalls.at(0);
    const sw::Vector3 rest = machine->_dicDefaultPos.at(flown);
    run->StepSeconds(BallMachine::kFlightSeconds + 0.1, 0.02);
    machine->Reset();
    EXPECT_EQ(flown->transform().localPosition(), rest);
}

}  // namespace
}  // namespace Mirvane
