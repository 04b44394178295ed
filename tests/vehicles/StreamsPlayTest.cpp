// The shop's two random streams in play: a stocked shop on a fixed seed runs the same way
// however much the looks are drawn (an extra fountain of particles, extra draws from the looks
// stream), while one more draw from the rules stream changes it. A particle that drew from the
// rules stream, or a rule from the looks stream, would change the shop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GameDataManager.h"
#include "core/Save.h"
#include "platform/base/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "production/ProductionSummary.h"
#include "summary/FloorSummary.h"
#include "support/GameHarness.h"

namespace Mirvane::test {
namespace {

constexpr uint64_t kSeed = 20240305;

enum class ExtraDraws { None, Particles, Looks, Rules };

// Three minutes of a shop with a stocked counter; `extra` adds looks or rules draws each frame.
std::string PlayThreeMinutes(ExtraDraws extra) {
    GameHarness::Options options;
    options.seed = kSeed;
    GameHarness game(options);
    game.WriteSave([](GameDataManager& save) {
        for (std::string_view flag :
             {keys::FinishGuidance.info.name, keys::FirstCreate.info.name,
              keys::ResearchGuidance.info.name, keys::LottoGuidance.info.name,
              keys::OfficeGuidance.info.name})
            save.SetBool(std::string(flag), true);
        save.SetInt(Save::Name(keys::MakeScratchcardCount.info, "Pipeline_1", "Scratchcard_1"),
                    500);
        save.SetBool(Save::Name(keys::GetPut.info, "Pipeline_1", "Scratchcard_1"), true);
    });
    EXPECT_TRUE(game.Boot());
    if (extra == ExtraDraws::Particles) {
        auto* fountain =
            game.world().CreateGameObject("Fountain")->AddComponent<sw::ParticleSystem>();
        sw::ParticleSettings& s = fountain->settings();
        s.rate = 300;
        s.lifetime = {0.2f, 0.6f};
        s.speed = {1, 4};
        s.size = {0.1f, 0.3f};
        fountain->Play();
    } else if (extra != ExtraDraws::None) {
        game.world().AddSystem(sw::FrameSlot::Timers, [extra] {
            sw::RandomStream& stream =
                extra == ExtraDraws::Looks ? sw::random::Looks() : sw::random::Rules();
            for (int i = 0; i < 7; ++i)
                stream.Value();
        });
    }
    game.StepSeconds(180);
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
