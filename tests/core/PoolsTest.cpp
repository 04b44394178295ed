/*
 * Checks how pooled objects and plain pooled values are handed out and taken back. The Pools
 * fixture writes a small prefab to a temporary directory, and PoolManager builds Coin objects from
 * it; a recycled coin is parked inactive until the next hand-out. ObjectPool and ListPool are
 * tested alone, without a world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ObjectPool.h"
#include "core/PoolManager.h"
#include "platform/framework/Resources.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

namespace fs = std::filesystem;

// Counts the pool's hooks. OnCreate runs at each hand-out, not once per object, so a coin that was
// recycled and given out again has creates at 2.
class Coin : public PoolObj {
public:
    int creates = 0, recycles = 0;
    void OnCreate(const std::string& poolName) override {
        PoolObj::OnCreate(poolName);
        ++creates;
    }
    void OnRecycle() override { ++recycles; }
};
// Lets the prefab's "type": "Coin" be turned into this class.
SW_REGISTER_COMPONENT(Coin);

struct Pools : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("sw-pools-" + std::to_string(::getpid()));
    sw::World world;
    void SetUp() override {
        fs::create_directories(dir / "Prefabs");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it. The scale of 3 is there to show that a hand-out resets it to 1.
        std::ofstream(dir / "Prefabs" / "TX_AddMoney.json")
            << R"({"name": "TX_AddMoney", "scale": 3, "components": [{"type": "Coin"}]})";
        sw::Resources::SetDataDir(dir);
        // Makes sure the template is read from this test's directory and not taken from an earlier
        // load.
        sw::Prefabs::ClearCache();
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Pools, TheFirstHandOutMakesThePoolAndRecyclingGivesTheSameObjectBack) {
    PoolManager& pools = PoolManager::Instance();
    sw::GameObject* hud = world.CreateGameObject("HUD");
    // No pool exists yet under this name; the first request creates it.
    Coin* coin = pools.CreateObj<Coin>("TX_AddMoney", {5, 0, 0}, &hud->transform());
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(pools.HasPool("TX_AddMoney"));
    EXPECT_EQ(coin->gameObject().name(), "TX_AddMoney");  // no "(Clone)"
    EXPECT_EQ(coin->transform().localScale(), sw::Vector3::One());
    EXPECT_EQ(coin->transform().parent(), &hud->transform());
    EXPECT_TRUE(sw::Vector3::ApproxEqual(coin->transform().localPosition(), {5, 0, 0}));
    EXPECT_EQ(coin->PoolName, "TX_AddMoney");

    coin->RecycleSelf();
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_EQ(coin->recycles, 1);
    EXPECT_EQ(pools.ParkedCount("TX_AddMoney"), 1u);
    Coin* again = pools.CreateObj<Coin>("TX_AddMoney");
    EXPECT_EQ(again, coin);
    EXPECT_EQ(again->creates, 2);
    EXPECT_TRUE(again->gameObject().activeInHierarchy());
    // The only coin is out again, so the pool has nothing parked and must make a second one.
    EXPECT_NE(pools.CreateObj<Coin>("TX_AddMoney"), coin);  // two hand-outs, two objects
}

TEST_F(Pools, RecyclingByAChangedNameFailsAndLeavesTheObjectActive) {
    PoolManager& pools = PoolManager::Instance();
    Coin* coin = pools.CreateObj<Coin>("TX_AddMoney");
    // Recycling finds the pool by the object's current name. Once it is renamed, no pool matches,
    // so the error is logged and the coin is neither parked nor switched off.
    coin->gameObject().SetName("Renamed");
    sw::LogCapture log;
    pools.Recycle(*coin);
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "不存在对象池:Renamed"));
    EXPECT_TRUE(coin->gameObject().activeSelf());
}

TEST_F(Pools, PreloadedObjectsWaitParked) {
    PoolManager& pools = PoolManager::Instance();
    pools.CreateNewPool("TX_AddMoney", 3);
    EXPECT_EQ(pools.ParkedCount("TX_AddMoney"), 3u);
    // Takes one of the three parked objects, leaving two, and switches it on.
    Coin* coin = pools.CreateObj<Coin>("TX_AddMoney");
    EXPECT_TRUE(coin->gameObject().activeSelf());
    EXPECT_EQ(pools.ParkedCount("TX_AddMoney"), 2u);
}

TEST(ObjectPool, ReleasingTheSameElementTwiceInARowIsRefusedOnce) {
    ObjectPool<std::vector<int>> pool;
    auto* a = pool.Get();
    auto* b = pool.Get();
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    pool.Release(a);
    sw::LogCapture log;
    // The refused release logs one error and adds nothing: the inactive count stays 1, so the same
    // element cannot be handed out twice.
    pool.Release(a);
    EXPECT_EQ(log.Count(sw::LogLevel::Error), 1u);
    EXPECT_EQ(pool.countInactive(), 1);
    // The pool now holds a below b, so the next Get returns b.
    pool.Release(b);
    EXPECT_EQ(pool.Get(), b);  // last in, first out
}

TEST(ListPool, ReleasedListsComeBackEmpty) {
    auto* list = ListPool<int>::Get();
    list->push_back(4);
    ListPool<int>::Release(list);
    // The 4 pushed above must be gone, whichever list the pool returns.
    EXPECT_TRUE(ListPool<int>::Get()->empty());
}

}  // namespace
}  // namespace Mirvane
