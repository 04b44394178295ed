// The shop's two random streams in play: a stocked shop on a fixed seed runs the same way
// however much the looks are drawn (an extra fountain of particles, extra draws from the looks
// stream), while one more draw from the rules stream changes it. A particle that drew from the
// rules stream, or a rule from the looks stream, would change the shop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UserData.h"
#include "platform/base/Random.h"
#include "platform/framework/Resources.h"
#include "platform/nav/NavSystem.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "production/ProductionSummary.h"
#include "progression/GameTestWorld.h"
#include "summary/FloorSummary.h"
#include "world/MainScene.h"

namespace Mirvane::test {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr uint64_t kSeed = 20240305;

enum class ExtraDraws { None, Particles, Looks, Rules };

// Three minutes of a shop with a stocked counter; `extra` draws from one stream every frame.
std::string PlayThreeMinutes(ExtraDraws extra) {
    sw::Resources::SetDataDir(std::string(SW_TEST_SOURCE_DIR) + "/assets");
    sw::random::SeedAll(kSeed);
    auto store = std::make_shared<MemorySaveBackend>();
    GameRun run(store, std::make_shared<sw::VirtualWallClock>(LocalTime(2024, 3, 5, 9, 0, 0)));
    sw::Renderer::Instance();  // made before the UI, so it outlives the UI's pass
    GameDataManager& save = GameDataManager::Instance();
    for (std::string_view flag :
         {UserData::FinishGuidance, UserData::FirstCreate, UserData::ResearchGuidance,
          UserData::LottoGuidance, UserData::OfficeGuidance})
        save.SetBool(std::string(flag), true);
    save.SetInt(UserData::Key(UserData::MakeScratchcardCount, "Pipeline_1", "Scratchcard_1"), 500);
    save.SetBool(UserData::Key(UserData::GetPut, "Pipeline_1", "Scratchcard_1"), true);
    EXPECT_NE(LoadMainScene(), nullptr);
    EXPECT_TRUE(sw::NavSystem::Instance().BuildFromScene());
    run.world().CreateGameObject("GameEntry")->AddComponent<GameEntry>();
    if (extra == ExtraDraws::Particles) {
        auto* fountain =
            run.world().CreateGameObject("Fountain")->AddComponent<sw::ParticleSystem>();
        sw::ParticleSettings& s = fountain->settings();
        s.rate = 300;
        s.lifetime = {0.2f, 0.6f};
        s.speed = {1, 4};
        s.size = {0.1f, 0.3f};
        fountain->Play();
    } else if (extra != ExtraDraws::None) {
        run.world().AddSystem(sw::FrameSlot::Timers, [extra] {
            sw::RandomStream& stream =
                extra == ExtraDraws::Looks ? sw::random::Looks() : sw::random::Rules();
            for (int i = 0; i < 7; ++i)
                stream.Value();
        });
    }
    run.StepSeconds(180, kFrame);
    nlohmann::json summary;
    WriteProductionSummary(summary);
    WriteFloorSummary(summary);
    return summary.dump();
}

TEST(RandomStreams, CosmeticDrawsLeaveTheShopAsItWasAndRuleDrawsDoNot) {
    const std::string plain = PlayThreeMinutes(ExtraDraws::None);
    const nlohmann::json floor = nlohmann::json::parse(plain)["floor"];
    ASSERT_GT(floor["visits"].get<int>(), 5) << plain;  // customers came, so rules were drawn
    EXPECT_EQ(PlayThreeMinutes(ExtraDraws::None), plain) << "the same seed plays the same shop";
    EXPECT_EQ(PlayThreeMinutes(ExtraDraws::Particles), plain);
    EXPECT_EQ(PlayThreeMinutes(ExtraDraws::Looks), plain);
    EXPECT_NE(PlayThreeMinutes(ExtraDraws::Rules), plain);
}

}  // namespace
}  // namespace Mirvane::test
