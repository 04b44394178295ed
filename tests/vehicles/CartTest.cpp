// The cart's rounds, driven by the shipped Cart tree: which batch it takes first, delivery to
// the shelf, turning back when a batch finishes on the way home, and the office door.
#include <gtest/gtest.h>

#include "core/Save.h"
#include "platform/nav/NavAgent.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "support/GameRun.h"
#include "vehicles/Cart.h"
#include "vehicles/VehicleWorld.h"

namespace Mirvane::test {
namespace {

// Plays the cart's rounds by sending finish events for two line-and-card pairs and stepping a
// simulated world until the result shows. Delivery is read from the line's saved record, the
// current errand from the cart's own fields, and a walk in progress from its nav agent's
// destination. The fixture brings up the ground, the production manager and the cart in that
// order, so every test begins with a cart already waiting.
const PipelineID P1 = PipelineID::Pipeline_1;
const PipelineID P2 = PipelineID::Pipeline_2;
const ScratchcardID S1 = ScratchcardID::Scratchcard_1;
const ScratchcardID S6 = ScratchcardID::Scratchcard_6;

class CartRounds : public VehicleWorld {
protected:
    void SetUp() override {
        Start(6);
        GameDataManager::Instance().SetInt(std::string(keys::PipelineUnlockLevel.info.name), 2);
        BuildGround();
        // The returned manager is dropped: the call is here so that the manager exists before a
        // test sends its first finish event.
        PipelineManager::Instance();
        ASSERT_TRUE(Cars().CreateCart());
        cart = world().persistentRoot().GetComponentInChildren<Cart>(false);
        ASSERT_NE(cart, nullptr);
        Step(1);  // sits down at the waiting point
    }
    // A line's job is over: its batch waits for the cart.
    static void Finish(PipelineID p, ScratchcardID s) {
        EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Finish, p, s});
    }
    static bool OnShelf(PipelineID p, ScratchcardID s) {
        return PipelineRecord(*PipelineRecord::Find(p)).IsPut(s);
    }
    // True only while the agent is moving and its destination lies within 0.5 of the marker.
    // Standing on the marker after arrival gives false, so a test has to catch the walk while it
    // lasts.
    bool Heading(const std::string& marker) const {
        sw::Vector3 to = PointManager::Instance().FindNode(marker)->Position();
        sw::NavAgent* agent = cart->navAgent();
        return agent && agent->isMoving() && sw::Vector3::Distance(agent->destination(), to) < 0.5f;
    }

    Cart* cart = nullptr;
};

TEST_F(CartRounds, TwoBatchesFinishingTogetherGoLowerLineFirst) {
    EventLog puts(EventID::MakeScratchcard);
    Finish(P2, S6);
    Finish(P1, S1);
    Step(0.1);
    EXPECT_EQ(cart->p_ID, P1);
    EXPECT_EQ(PipelineManager::Instance().FinishedBatches(P2).size(), 1u);
    ASSERT_TRUE(StepUntil([] { return OnShelf(P1, S1) && OnShelf(P2, S6); }, 120));
    std::vector<CounterID> delivered;
    // The log holds every MakeScratchcard event, the two Finish ones included, so only the Put
    // entries are kept, in the order they were sent.
    for (const EventArgs& e : puts.sent)
        if (e[0].As<MakeID>() == MakeID::Put)
            delivered.push_back(e[1].As<CounterID>());
    EXPECT_EQ(delivered, (std::vector<CounterID>{CounterID::Counter_1, CounterID::Counter_2}));
    EXPECT_TRUE(GameDataManager::Instance().GetBool(std::string(keys::PutCard.info.name)));
}

TEST_F(CartRounds, ABatchFinishingOnTheWayHomeEndsThatWalkAtOnce) {
    struct Case {
        const char* walkingTo;  // when the next batch finishes
        bool hasCart;           // he still has the cart, so he turns straight back to the line
        const char* next;
    };
    for (const Case& c :
         {Case{"员工车子显隐点", true, "流水线2交互点"}, Case{"等待点", false, "员工车子显隐点"}}) {
        SCOPED_TRACE(c.walkingTo);
        // gtest has already run SetUp once; running it again gives each case its own start.
        // Otherwise the second case would begin with both batches delivered, and its OnShelf waits
        // would prove nothing.
        SetUp();
        Finish(P1, S1);
        ASSERT_TRUE(StepUntil([] { return OnShelf(P1, S1); }, 90));
        ASSERT_TRUE(StepUntil([&] { return Heading(c.walkingTo); }, 30));
        // Half a second into the walk, and checked again, so that the next batch finishes in
        // mid-walk and not at its start or after arrival.
        Step(0.5);
        ASSERT_TRUE(Heading(c.walkingTo));
        Finish(P2, S6);
        Step(0.1);
        EXPECT_EQ(cart->IsPush, c.hasCart);
        EXPECT_TRUE(Heading(c.next));
        EXPECT_EQ(cart->p_ID, P2);
        ASSERT_TRUE(StepUntil([] { return OnShelf(P2, S6); }, 90));
    }
}

TEST_F(CartRounds, TheStaffMemberSitsAtTheWaitingPointUntilABatchWaits) {
    Step(10);
    EXPECT_FALSE(cart->navAgent()->isMoving());
    EXPECT_FALSE(cart->IsPush);
    EXPECT_EQ(cart->GetAnimName(), "idle");
    Finish(P1, S1);
    Step(0.1);
    EXPECT_TRUE(Heading("员工车子显隐点"));
    EXPECT_EQ(cart->GetAnimName(), "walk");
}

TEST_F(CartRounds, PassingTheOfficeDoorOpensItAndItClosesBehind) {
    sw::Transform& door = MapManager::Instance().officeDoor->transform();
    Finish(P1, S1);
    bool opened = false;
    // The wait ends when he has the cart, not when the door opens, so the door's angle is sampled
    // at each check and remembered. A single look afterwards could miss the opening.
    ASSERT_TRUE(StepUntil(
        [&] {
            opened = opened || door.localEulerAngles().y > 100;
            return cart->IsPush;
        },
        30));
    EXPECT_TRUE(opened);
    ASSERT_TRUE(StepUntil([&] { return Heading("流水线1交互点"); }, 5));
    Step(3);
    EXPECT_NEAR(door.localEulerAngles().y, 0, 1);
}

}  // namespace
}  // namespace Mirvane::test
