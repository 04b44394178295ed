#pragma once
// Puts the game into a fresh world: opens the save in the save folder, then creates the start
// object whose GameEntry runs the start-up sequence.
#include <filesystem>

namespace sw {
class World;
}

namespace Mirvane {

void BootGame(sw::World& world, const std::filesystem::path& saveDir);

}  // namespace Mirvane
