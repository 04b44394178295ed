#pragma once
// The base of the rules fixtures: fixture tables, a save that outlives each run of the game, a
// wall clock the test moves, and the journal of what the stand-ins were asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TestData.h"

namespace Mirvane::test {

// Writes down what the stand-ins were asked, in order.
using Journal = std::vector<std::string>;

struct RulesWorld : ::testing::Test {
    DataFolder data;
    std::shared_ptr<MemorySaveBackend> saveStore = std::make_shared<MemorySaveBackend>();
    std::shared_ptr<sw::VirtualWallClock> wall =
        std::make_shared<sw::VirtualWallClock>(LocalTime(2024, 3, 5, 9, 30, 0));
    Journal journal;

    std::unique_ptr<GameRun> Run() { return std::make_unique<GameRun>(saveStore, wall); }
};

}  // namespace Mirvane::test
