#pragma once
// The one way the shop starts, shared by the executable and the in-process test harness: the
// game's start-up steps served (GameStartupSteps.h), the scene and its walkable floor, then the
// save and the start-up sequence, then the per-frame glue between the game and the machine (the
// sound pump, particles, the desktop keys). What only a player's machine has (a sound card, the
// --summary line) the executable adds after this.
#include <filesystem>

namespace sw {
class GameObject;
class World;
}  // namespace sw

namespace Mirvane {

struct StartedGame {
    sw::GameObject* shop = nullptr;  // the scene's root; null when it could not be loaded
    bool walkable = false;           // the navmesh was built from it
};

// The data folder must be set; the save opens (or is created) in saveDir.
StartedGame StartGame(sw::World& world, const std::filesystem::path& saveDir);

}  // namespace Mirvane
