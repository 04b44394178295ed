/*
 * Loads a small behaviour tree from XML and steps it to show flags and game speed driven by tree
 * nodes. The tree halves the speed, waits for GetOff, then sets ReachDoor and restores the speed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/FlagNodes.h"
#include "core/GameDataManager.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/framework/Resources.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

namespace fs = std::filesystem;

TEST(FlagNodes, ATutorialStageWaitsForAFlagThenSetsAnotherAndTheSpeed) {
    fs::path dir = fs::temp_directory_path() / ("sw-flags-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Trees");
    std::ofstream(dir / "Trees" / "Stage.xml")
        << R"(<root BTCPP_format="4" main_tree_to_execute="Stage">
  <BehaviorTree ID="Stage">
    <Sequence>
      <SetTimescale scale="0.5"/>
      <WaitTrue Key="GetOff"/>
      <SetTrue Key="ReachDoor"/>
      <SetTimescale/>
    </Sequence>
  </BehaviorTree>
</root>)";
    sw::Resources::SetDataDir(dir);
    // The node types have to be registered before Load, which must recognise the names used in the
    // XML.
    RegisterFlagNodes();
    sw::World world;
    auto clock = std::make_shared<sw::VirtualClock>();
    world.time().SetRealClock(clock);
    auto* tree = world.CreateGameObject("Guide")->AddComponent<sw::bt::BehaviorTree>();
    ASSERT_TRUE(tree->Load("Stage"));
    // The sequence has passed its first node and is held at WaitTrue, so the speed has changed but
    // ReachDoor is still unset.
    world.Step(3, 1.0 / 60, clock.get());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.5f);
    EXPECT_FALSE(IsFlagTrue("ReachDoor"));
    SetTrueFlag("GetOff");
    world.Step(2, 1.0 / 60, clock.get());
    EXPECT_TRUE(IsFlagTrue("ReachDoor"));
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);  // the default scale
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Mirvane
