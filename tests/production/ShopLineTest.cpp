// An order in the real shop: the factory floor animates the job card by card, every card runs
// its trip's events at their frames, and the finished batch waits at the end of the line for
// the cart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Colors.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "platform/anim/Animator.h"
#include "platform/framework/Resources.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "production/LineParts.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "support/GameRun.h"
#include "world/MainScene.h"
#include "world/MapManager.h"

namespace Mirvane {
namespace {

using test::GameRun;

constexpr PipelineID kLine1 = PipelineID::Pipeline_1;
constexpr ScratchcardID kCard1 = ScratchcardID::Scratchcard_1;
constexpr double kFrame = 1.0 / 30;

struct Fired {
    std::string name;
    int number;
    double at;  // seconds after the card was made
};

class ShopLine : public ::testing::Test {
protected:
    void SetUp() override {
        sw::Resources::SetDataDir(test::ShippedAssets());
        run_ = std::make_unique<GameRun>(
            store_, std::make_shared<sw::VirtualWallClock>(test::LocalTime(2024, 3, 5, 9, 30, 0)));
        GameDataManager& save = GameDataManager::Instance();
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetBool(std::string(keys::FirstCreate.info.name), true);
        ASSERT_TRUE(DataManager::Instance().loaded());
        ASSERT_NE(LoadMainScene(), nullptr);
        floor_ = &PipelineManager_A::Instance();
        manager_ = &PipelineManager::Instance();
        ASSERT_TRUE(floor_->HasScene());
        floor_->InitLines();
    }
    void Step(double seconds) { run_->StepSeconds(seconds, kFrame); }
    double Now() const { return run_->world().time().unscaledTime(); }

    std::shared_ptr<MemorySaveBackend> store_ = std::make_shared<MemorySaveBackend>();
    std::unique_ptr<GameRun> run_;
    PipelineManager_A* floor_ = nullptr;
    PipelineManager* manager_ = nullptr;
};

TEST_F(ShopLine, AnOrderRunsItsCardsAlongLineOneAndTheBatchWaitsForTheCart) {
    floor_->SetPaperCount(0, 1);
    const int count = 40;
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Begin, kLine1, kCard1, count});
    const double planned = PipelineManager::MakeScratchcardTime(kLine1, kCard1);
    ASSERT_TRUE(manager_->IsRunning(kLine1));
    ASSERT_TRUE(floor_->IsAnimating(kLine1));
    // The job must outlast one card's trip for the whole trip to be seen.
    const double trip = floor_->PipelineTime(kLine1);
    ASSERT_GT(planned, trip + 2);

    // The first card enters at once; listen to its clip alongside the card itself.
    Step(kFrame);
    ASSERT_FALSE(floor_->Cards(kLine1).empty());
    ::ScratchcardMake* first = floor_->Cards(kLine1).front();
    ASSERT_NE(first->ani, nullptr);
    const double made = Now() - kFrame;
    std::vector<Fired> fired;
    first->ani->AddEventListener([&](const sw::AnimationEvent& e) {
        fired.push_back({e.functionName, e.intParameter, Now() - made});
    });
    bool faceSeen = false, printedSeen = false;
    sw::GameObject* blank = first->modle_1;
    sw::GameObject* printed = first->modle_2;
    while (Now() - made < trip + 0.5) {
        Step(kFrame);
        faceSeen = faceSeen || first->s_Pre != nullptr;
        printedSeen = printedSeen || (printed && printed->activeSelf() && !blank->activeSelf());
    }

    // Every event of the trip, in its order, at its frame at this line's speed.
    struct Expected {
        const char* name;
        int number;
        int frame;
    };
    const Expected trip_events[] = {
        {"PlayPart", 1, 60},      {"PlayPart", 2, 120}, {"PlayPart", 3, 390},
        {"PlayParticle", 1, 420}, {"Printing", 0, 425}, {"PlayPart", 4, 450},
        {"CreatePre", 0, 465},    {"PlayPart", 5, 640}, {"PrePrinting", 0, 650},
        {"PlayParticle", 2, 660}, {"PlayPart", 6, 760}, {"PlayPart", 6, 760},
        {"PlayParticle", 3, 780}, {"Pack", 0, 780},     {"Finish", 0, 845}};
    ASSERT_EQ(fired.size(), std::size(trip_events));
    const float speed = floor_->GetPipelineSpeed(kLine1);
    for (size_t i = 0; i < fired.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fired[i].name, trip_events[i].name);
        if (trip_events[i].number) {
            EXPECT_EQ(fired[i].number, trip_events[i].number);
        }
        EXPECT_NEAR(fired[i].at, trip_events[i].frame * kFrame / speed, 2 * kFrame);
    }
    EXPECT_TRUE(printedSeen) << "the blank sheet turns into the printed one at the second part";
    EXPECT_TRUE(faceSeen) << "the card gets its face on the way";
    // The finished card left the line; later cards keep coming while the job runs.
    for (const ::ScratchcardMake* card : floor_->Cards(kLine1))
        EXPECT_NE(card, first);
    EXPECT_FALSE(floor_->Cards(kLine1).empty());
    EXPECT_TRUE(manager_->IsRunning(kLine1));

    // The job ends at its planned time, the line stops, the roll is used up, and the batch
    // waits for the cart on the line's finished stack.
    Step(planned - (Now() - made) - 1.5);
    EXPECT_TRUE(manager_->IsRunning(kLine1));
    Step(2.5);
    EXPECT_FALSE(manager_->IsRunning(kLine1));
    EXPECT_FALSE(floor_->IsAnimating(kLine1));
    EXPECT_TRUE(floor_->Cards(kLine1).empty());
    EXPECT_EQ(floor_->PaperCount(0), 0);
    EXPECT_TRUE(floor_->IsCardPlaceShown(0));
    PipelineID p = PipelineID::None;
    ScratchcardID s = ScratchcardID::None;
    manager_->IsFinishCar(p, s, false);
    EXPECT_EQ(p, kLine1);
    EXPECT_EQ(s, kCard1);
    ASSERT_EQ(manager_->FinishedBatches(kLine1).size(), 1u);
}

// The line's looping fan runs while the job runs and stops with it; the dye spray takes the
// card kind's colour before it plays.
TEST_F(ShopLine, TheFanStopsWithTheJobAndTheSprayTakesTheKindsDye) {
    ASSERT_TRUE(MapManager::HasInstance());
    MapManager& map = MapManager::Instance();
    ASSERT_TRUE(map.HasParticle("Fan_1"));
    ASSERT_TRUE(map.HasParticle("Coloring_1"));
    auto systems = [&](const char* name) {
        sw::GameObject* effect = sw::World::Current().Find(name);
        return effect ? effect->GetComponentsInChildren<sw::ParticleSystem>(true)
                      : std::vector<sw::ParticleSystem*>{};
    };
    const auto fans = systems("Fan_1");
    const auto sprays = systems("Coloring_1");
    ASSERT_FALSE(fans.empty());
    ASSERT_FALSE(sprays.empty());
    auto anyEmitting = [](const std::vector<sw::ParticleSystem*>& group) {
        return std::any_of(group.begin(), group.end(),
                           [](const sw::ParticleSystem* p) { return p->IsEmitting(); });
    };

    floor_->SetPaperCount(0, 1);
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Begin, kLine1, kCard1, 40});
    const double planned = PipelineManager::MakeScratchcardTime(kLine1, kCard1);
    Step(kFrame);
    EXPECT_TRUE(anyEmitting(fans)) << "the fan runs while the line works";

    // The first card reaches the dye spray after its trip's first parts.
    Step(floor_->PipelineTime(kLine1));
    const ScratchcardData* kind = DataManager::Instance().GetScratchcardData(kCard1);
    ASSERT_NE(kind, nullptr);
    const sw::Color dye = HexToColor(kind->OutDyeColor);
    ASSERT_NE(dye, sw::Color::White()) << "a kind dyed white would not show the tint";
    for (const sw::ParticleSystem* spray : sprays) {
        EXPECT_EQ(spray->settings().startColor.a, dye);
        EXPECT_EQ(spray->settings().startColor.b, dye);
    }

    Step(planned);
    ASSERT_FALSE(manager_->IsRunning(kLine1));
    EXPECT_FALSE(anyEmitting(fans)) << "the fan stops once the job is done";
}

}  // namespace
}  // namespace Mirvane
