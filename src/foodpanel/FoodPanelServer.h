#pragma once
// Serves the food panel to the map (a tap on a food area) and to the task chain (a task's go
// action at a store's row).
namespace Mirvane {

struct FoodPanelServer {
    // Fills the current world's slots; a new world starts empty.
    static void Serve();
};

}  // namespace Mirvane
