/*
 * Checks that a singleton is created lazily, initialised once and tied to the current world. The
 * first Instance call creates the service, or takes one already placed in the scene, and runs Init
 * before returning. Each test therefore makes its own World before touching a service.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/scene/Singleton.h"

namespace sw {
namespace {

// Outlives every world, so the tests that read it reset it first.
int gInits = 0;

class CounterService : public SingletonComponent<CounterService> {
public:
    int value = 0;
    bool initialised = false;

protected:
    void Init() override {
        ++gInits;
        initialised = true;
        value = 7;
    }
};

class PlainService : public Singleton<PlainService> {
public:
    int calls = 0;
};

TEST(Singleton, CreatedOnFirstAccessInitialisedOnceAndKeptOnThePersistentRoot) {
    gInits = 0;
    World world;
    EXPECT_FALSE(CounterService::HasInstance());
    CounterService& a = CounterService::Instance();
    EXPECT_TRUE(a.initialised);  // Init ran before Instance returned
    a.value = 9;
    EXPECT_EQ(CounterService::Instance().value, 9);
    EXPECT_EQ(gInits, 1);
    EXPECT_EQ(a.transform().parent(), &world.persistentRoot().transform());
    EXPECT_EQ(a.gameObject().name(), "CounterService");
}

TEST(Singleton, ANewWorldStartsWithFreshInstances) {
    gInits = 0;
    {
        World first;
        CounterService::Instance().value = 1;
        PlainService::Instance().calls = 5;
    }
    World second;
    EXPECT_FALSE(CounterService::HasInstance());
    // 7 is set by Init, so the 1 written in the first world is gone. PlainService has no Init here
    // and shows its member default, 0. Init has run once per world, hence 2.
    EXPECT_EQ(CounterService::Instance().value, 7);
    EXPECT_EQ(PlainService::Instance().calls, 0);
    EXPECT_EQ(gInits, 2);
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

class MarkerBoard : public SingletonComponent<MarkerBoard> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

TEST(Singleton, AnInstancePlacedInTheSceneIsTheOneReturned) {
    World world;
    GameObject* placed = world.CreateGameObject("Markers");
    MarkerBoard* board = placed->AddComponent<MarkerBoard>();
    EXPECT_EQ(board->inits, 0);  // Init waits for the first access
    EXPECT_EQ(&MarkerBoard::Instance(), board);
    // The second access shows that Init isn't repeated for a placed instance.
    EXPECT_EQ(&MarkerBoard::Instance(), board);
    EXPECT_EQ(board->inits, 1);
}

}  // namespace
}  // namespace sw
