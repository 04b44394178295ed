// The sales floor's scene pieces on small hand-built objects shaped as the shop scene has them.
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "production/PipelineManager.h"
#include "shop/Counter.h"
#include "shop/FoodStore.h"
#include "shop/Handrail.h"
#include "shop/LottoPrize.h"
#include "shop/LotttoReward.h"
#include "shop/Shelf.h"
#include "shop/UnLack.h"

namespace Mirvane {
namespace {

using test::C1;
using test::C2;
using test::P1;
using test::S1;
using test::S2;

// The object is made under the parent first and its active flag set after. Passing false gives a
// child that starts hidden, so a test that later finds it shown knows the piece itself turned it
// on.
sw::GameObject* Child(sw::GameObject& parent, const std::string& name, bool active = true) {
    sw::GameObject* go = sw::World::Current().CreateGameObject(name, &parent.transform());
    go->SetActive(active);
    return go;
}

struct FloorPieces : test::Shop {
    std::unique_ptr<test::GameRun> run;
    // The base writes the data tables, and only then does the game run start. A test body
    // therefore begins with a live world and can build its pieces at once.
    void SetUp() override {
        test::Shop::SetUp();
        run = Run();
    }
    static sw::World& World() { return sw::World::Current(); }
    static sw::GameObject* Root(const std::string& name) { return World().CreateGameObject(name); }
    // Time moves in frames of 0.02 s, so Step(0.02) is one frame and Step(0.6) is thirty.
    void Step(double seconds) { run->StepSeconds(seconds, 0.02); }

    // Counter: "Box", and "Model" with five level models under "Levels".
    static ::Counter* MakeCounter(CounterID id) {
        // The whole child tree stands before the component is added, and the id is set after that.
        // Nothing is shown or hidden for this counter until the test calls Init.
        sw::GameObject* stand = Root("CounterStand");
        Child(*stand, "Box");
        sw::GameObject* levels = Child(*Child(*stand, "Model"), "Levels");
        for (int k = 0; k < 5; ++k)
            Child(*levels, "Lv_" + std::to_string(k));
        auto* counter = stand->AddComponent<::Counter>();
        counter->counterID = id;
        return counter;
    }

    // Shelf: five levels, level k with slots "A".. up to k, six stacks a slot, each stack with
    // its cards; the alert among its children.
    static ::Shelf* MakeShelf(CounterID id) {
        // Level k gets k + 1 slots, so the tree holds 1 + 2 + 3 + 4 + 5 = 15 slots and 90 stacks.
        // The id is set after AddComponent and there is no Init call, so a test must step a frame
        // before it reads the shelf's fields.
        sw::GameObject* shelf = Root("Shelf");
        sw::GameObject* levels = Child(*shelf, "Levels");
        for (int k = 0; k < 5; ++k) {
            sw::GameObject* level = Child(*levels, "ShelfLv_" + std::to_string(k));
            for (int s = 0; s <= k; ++s) {
                // Here s runs from 0 to at most 4, which picks one letter of the five: level 2
                // gets A, B and C.
                sw::GameObject* slot = Child(*level, std::string(1, "ABCDE"[s]));
                for (int j = 0; j < 6; ++j)
                    Child(*Child(*slot, "Stack_" + std::to_string(j)), "Cards");
            }
        }
        // The alert starts hidden and carries the same id as its shelf, so that both speak of one
        // counter.
        Child(*shelf, "UnLack", false)->AddComponent<::UnLack>()->c_ID = id;
        auto* component = shelf->AddComponent<::Shelf>();
        component->c_ID = id;
        return component;
    }
    // Slot i of the shown level: which stacks are shown, as "1" / "0".
    static std::string Shown(const ::Shelf& shelf, int level, int slot) {
        // The first character is stack 0, so "111000" means that the first three stacks are shown.
        // Level and slot count from 0: level 1, slot 0 is slot A of the second level model.
        std::string out;
        for (sw::GameObject* stack :
             shelf.map[static_cast<size_t>(level)][static_cast<size_t>(slot)])
            out += stack->activeSelf() ? '1' : '0';
        return out;
    }
    static float CardHeight(const ::Shelf& shelf, int level, int slot, int stack) {
        // A stack's only child is its "Cards" object, and its vertical scale tells how far the pop
        // has come: 0 when it starts, 1 when the cards stand at full height.
        sw::GameObject* s = shelf.map[static_cast<size_t>(level)][static_cast<size_t>(slot)]
                                     [static_cast<size_t>(stack)];
        return s->transform().GetChild(0)->localScale().y;
    }
    static void Stock(ScratchcardID s, int count) {
        // This writes the made cards straight into the save under the key of pipeline 1, without
        // telling any shelf. The tests call PutCard on that pipeline next to deliver them.
        Save().SetInt("MakeScratchcardCountPipeline_1" + std::string(EnumName(s)), count);
    }
};

TEST_F(FloorPieces, ACounterShowsItsStateAndPopsUpOnceAfterItsPurchase) {
    // With level 2 the second counter is owned and the third is the next one for sale, so one Init
    // covers the model and the other the box.
    Save().SetInt("CounterUnlockLevel", 2);
    ::Counter* second = MakeCounter(C2);
    ::Counter* third = MakeCounter(CounterID::Counter_3);
    second->Init();
    third->Init();
    EXPECT_FALSE(second->box->activeSelf());
    EXPECT_TRUE(second->counter->activeSelf());
    // No frame has passed since Init, so the pop is still at its flat start; 0.6 s later it must
    // have ended at 1.
    EXPECT_FLOAT_EQ(second->counter->transform().localScale().y, 0);
    EXPECT_TRUE(third->box->activeSelf());  // next to buy
    EXPECT_FALSE(third->counter->activeSelf());
    Step(0.6);
    EXPECT_FLOAT_EQ(second->counter->transform().localScale().y, 1);

    auto shownLevels = [](const ::Counter& c) {
        std::string out;
        for (sw::GameObject* level : c.counterLevel)
            out += level->activeSelf() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(shownLevels(*second), "10000");
    // The research level is set before the event goes out, so a counter that reads its level on
    // the event finds the new one and swaps model 0 for model 1.
    Research("柜台2研究新刮刮乐1");
    EventManager::Instance().Send(EventID::RefreshResearchItemUI, {"柜台2研究新刮刮乐1"});
    EXPECT_EQ(shownLevels(*second), "01000");

    second->Init();  // the map again, after another purchase: no second pop
    // A new pop would start flat again, as it did after the first Init. Height 1 with no frame in
    // between shows that none began.
    EXPECT_FLOAT_EQ(second->counter->transform().localScale().y, 1);
    EXPECT_TRUE(second->counter->activeSelf());
}

TEST_F(FloorPieces, AFoodStoreShowsItsGoodsAndSparklesOnItsOwnUpgrade) {
    auto make = [](FoodID id) {
        sw::GameObject* area = Root("FoodArea");
        // Store and lock both start hidden, so whichever of them is active after Init was switched
        // on by the store.
        Child(*area, "Store", false);
        Child(*area, "Lock", false);
        sw::GameObject* shelf = Child(*area, "FoodShelf");
        for (int g = 0; g < 15; ++g) {
            auto* sparkle = Child(*Child(*shelf, "Goods_" + std::to_string(g)), "Sparkle")
                                ->AddComponent<sw::ParticleSystem>();
            sparkle->settings().playOnAwake = false;  // only the store plays it
            sparkle->Stop();
        }
        auto* store = area->AddComponent<::FoodStore>();
        store->foodID = id;
        return store;
    };
    Research("新食品区1");
    Save().SetInt("FoodStoreLevel", 2);
    Food(FoodID::Food_2).SetLevel(7);
    ::FoodStore* second = make(FoodID::Food_2);
    ::FoodStore* third = make(FoodID::Food_3);
    second->Init();
    third->Init();
    EXPECT_TRUE(second->Store->activeSelf());
    EXPECT_FLOAT_EQ(second->Store->transform().localScale().y, 0);  // just bought: pops up
    EXPECT_FALSE(second->lock_Go->activeSelf());
    EXPECT_FALSE(third->Store->activeSelf());
    EXPECT_TRUE(third->lock_Go->activeSelf());
    ASSERT_EQ(second->foodObjs.size(), 15u);
    std::string goods;
    for (sw::GameObject* g : second->foodObjs)
        goods += g->activeSelf() ? '1' : '0';
    // Thirty levels over fifteen goods make two levels per goods item. Level 7 is stage 7 / 2 = 3,
    // and goods 0 to 3 are shown, which gives four ones.
    EXPECT_EQ(goods, "111100000000000");

    auto sparkle = [](::FoodStore& s, int g) {
        return s.foodObjs[static_cast<size_t>(g)]->GetComponentInChildren<sw::ParticleSystem>(true);
    };
    // Level 8 reaches stage 4, so goods 4 is due to appear. The first event names Food_3 and must
    // leave this store as it was, although the new level is already saved; the second names Food_2
    // and brings the goods out.
    Food(FoodID::Food_2).SetLevel(8);
    EventManager::Instance().Send(EventID::Upgrade, {LayerID::食品区, FoodID::Food_3});
    EXPECT_FALSE(sparkle(*second, 4)->IsPlaying());
    EXPECT_FALSE(second->foodObjs[4]->activeSelf());
    EventManager::Instance().Send(EventID::Upgrade, {LayerID::食品区, FoodID::Food_2});
    EXPECT_TRUE(second->foodObjs[4]->activeSelf());
    EXPECT_TRUE(sparkle(*second, 4)->IsPlaying());
    // Goods 3 was on show before the upgrade, so only the newly shown item may sparkle.
    EXPECT_FALSE(sparkle(*second, 3)->IsPlaying());
}

TEST_F(FloorPieces, ADeliveryFillsAndPopsOnlyItsSlotAndASaleEmptiesIt) {
    Research("柜台1研究新刮刮乐1");  // counter 1 at level 1: slots A (kind 1) and B (kind 2)
    ::Shelf* first = MakeShelf(C1);
    ::Shelf* second = MakeShelf(C2);
    Step(0.02);
    EXPECT_TRUE(first->LvParent[1]->activeSelf());
    EXPECT_FALSE(first->LvParent[0]->activeSelf());
    EXPECT_EQ(Shown(*first, 1, 0), "100000");  // no stock: the first stack only

    Stock(S1, 100);  // one default order
    PipelineManager::PutCard(P1, S1);
    EXPECT_EQ(Shown(*first, 1, 0), "111111");
    EXPECT_EQ(Shown(*first, 1, 1), "100000");
    // Right after the delivery all six stacks of slot A are at the flat start of their pop. The
    // two checks below find slot B and the other counter's shelf at full height, so the pop stayed
    // within the slot that got the cards.
    for (int j = 0; j < 6; ++j)
        EXPECT_FLOAT_EQ(CardHeight(*first, 1, 0, j), 0) << j;
    EXPECT_FLOAT_EQ(CardHeight(*first, 1, 1, 0), 1);
    EXPECT_FLOAT_EQ(CardHeight(*second, 0, 0, 0), 1);
    Step(0.6);
    // The last stack is the one checked, so a pop that ran from stack to stack would have to be
    // over as well.
    EXPECT_FLOAT_EQ(CardHeight(*first, 1, 0, 5), 1);

    // The call returns how many cards were sold. Selling 51 leaves 49 of the 100, which is 2.94
    // sixths of a full slot, and three stacks stay on show.
    EXPECT_EQ(PipelineManager::SellScratchcard(C1, S1, 51), 51);
    EXPECT_EQ(Shown(*first, 1, 0), "111000");
    EXPECT_FLOAT_EQ(CardHeight(*first, 1, 0, 0), 1);  // a sale does not pop
}

TEST_F(FloorPieces, TheShortageMarkerShowsWhileABoughtKindIsOutOfStock) {
    Research("柜台1研究新刮刮乐1");
    // Kind 2 needs both steps here: the research named in its table row and the saved flag that it
    // was bought. Kind 3 gets neither.
    Buy("Scratchcard_2");
    ::Shelf* first = MakeShelf(C1);
    Step(0.02);
    EXPECT_TRUE(first->unLack->activeSelf());  // nothing on the shelf yet

    Stock(S1, 100);
    PipelineManager::PutCard(P1, S1);
    EXPECT_TRUE(first->unLack->activeSelf());  // kind 2 still missing
    Stock(S2, 30);
    PipelineManager::PutCard(P1, S2);
    // The marker goes out although kind 3 has no stock either: a kind that has not been bought
    // does not count as a shortage.
    EXPECT_FALSE(first->unLack->activeSelf());

    // Selling all 30 cards of kind 2 brings the marker back while kind 1 is still well stocked, so
    // one missing kind is enough.
    PipelineManager::SellScratchcard(C1, S2, 30);
    EXPECT_TRUE(first->unLack->activeSelf());
}

TEST_F(FloorPieces, TheAlertWigglesAndOpensItsCountersPanel) {
    test::PanelStandIn panel(journal);
    sw::GameObject* alert = Root("UnLack");
    Child(*alert, "Canvas")->AddComponent<sw::Button>();
    auto* unLack = alert->AddComponent<::UnLack>();
    unLack->c_ID = C2;
    Step(0.02);
    // The button sits on a child and the test never assigns it. After one frame the alert must
    // have found it, and the click below depends on that.
    ASSERT_NE(unLack->btnClick, nullptr);
    unLack->btnClick->Click();
    EXPECT_EQ(journal, test::Journal{"open panel Counter_2"});
    EXPECT_TRUE(sw::tween::IsTweening(&alert->transform()));
    Step(0.1);
    // The y part of the right axis is the sine of the tilt, so a value under -0.2 means a turn of
    // more than about 11.5 degrees.
    EXPECT_LT(alert->transform().right().y, -0.2f);  // tilted by the first step of the wiggle
    Step(60);
    EXPECT_TRUE(sw::tween::IsTweening(&alert->transform()));  // for ever
}

// Registers itself as the lotto stage while it lives and empties the slot when it goes. It does
// not put an earlier entry back, so only one may exist at a time.
struct PrizeWaits final : LottoPrize {
    PrizeWaits() { LottoPrizeSlot::Instance().served = this; }
    ~PrizeWaits() override { LottoPrizeSlot::Instance().served = nullptr; }
    bool CanAcceptPrize() const override { return true; }
};

TEST_F(FloorPieces, ThePrizeMarkerShowsAWaitingPrizeAndTheEndOfADraw) {
    auto make = [] {
        sw::GameObject* marker = Root("LottoReward");
        Child(*marker, "Reward", false);
        return marker->AddComponent<LotttoReward>();
    };
    // This marker is made before any PrizeWaits exists, so it starts hidden and only the events
    // below can show it. The opening of a draw leaves it hidden; the end of one turns it on.
    LotttoReward* none = make();
    Step(0.02);
    EXPECT_FALSE(none->reward->activeSelf());
    EventManager::Instance().Send(EventID::LottoStateChange, {true});  // a draw opens
    EXPECT_FALSE(none->reward->activeSelf());
    EventManager::Instance().Send(EventID::LottoStateChange, {false});
    EXPECT_TRUE(none->reward->activeSelf());

    PrizeWaits stage;
    // No event is sent after this marker is made, so only the stage's answer that a prize can be
    // accepted makes it appear.
    LotttoReward* waiting = make();
    Step(0.02);
    EXPECT_TRUE(waiting->reward->activeSelf());
    EXPECT_FLOAT_EQ(waiting->transform().localScale().x, 1);
}

TEST_F(FloorPieces, TheBarrierStaysUpUntilTheLastCarHasLeft) {
    sw::GameObject* barrier = Root("Handrail");
    Child(*barrier, "Arm");
    sw::GameObject* volume = Child(*barrier, "Trigger");
    auto* box = volume->AddComponent<sw::BoxCollider>();
    box->SetSize({8, 2, 6});
    box->SetTrigger(true);
    auto* handrail = barrier->AddComponent<Handrail>();
    auto car = [](const char* tag, float x) {
        sw::GameObject* go = Root(tag);
        // The tag is what tells a car from a customer: all three bodies have the same box and the
        // same physics set-up.
        go->SetTag(tag);
        go->transform().SetPosition({x, 1, 40});
        // As the car template has it: a kinematic trigger body.
        auto* body = go->AddComponent<sw::BoxCollider>();
        body->SetSize({2, 2, 4});
        body->SetTrigger(true);
        go->AddComponent<sw::RigidBody>()->SetKinematic(true);
        return go;
    };
    sw::GameObject* a = car("Car", 0);
    sw::GameObject* b = car("Car", 3);
    sw::GameObject* walker = car("NPC", 6);
    // The arm's right axis serves as the gauge: along x when the barrier is down, pointing
    // straight down after a quarter turn when it is lifted.
    sw::Transform& arm = handrail->handrail->transform();
    // All three bodies are parked around z = 40, far from a trigger that is 6 deep, so the count
    // must start at 0.
    Step(0.1);
    EXPECT_EQ(handrail->count, 0);

    a->transform().SetPosition({0, 1, 0});
    walker->transform().SetPosition({1, 1, 1});  // not a car
    // Long enough for the physics to report the entry and for the arm to finish its turn.
    Step(0.6);
    EXPECT_EQ(handrail->count, 1);
    EXPECT_NEAR(arm.right().y, -1, 1e-3);  // lifted
    b->transform().SetPosition({2, 1, 0});
    Step(0.1);
    EXPECT_EQ(handrail->count, 2);
    // The first car leaves while the second is still inside. The count drops from 2 to 1, and the
    // arm may only come down at 0.
    a->transform().SetPosition({0, 1, 40});
    Step(0.6);
    EXPECT_EQ(handrail->count, 1);
    EXPECT_NEAR(arm.right().y, -1, 1e-3);  // still up for the second car
    b->transform().SetPosition({3, 1, 40});
    Step(0.6);
    EXPECT_EQ(handrail->count, 0);
    EXPECT_NEAR(arm.right().x, 1, 1e-3);  // down again
}

}  // namespace
}  // namespace Mirvane
