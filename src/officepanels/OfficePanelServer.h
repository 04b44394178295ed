#pragma once
// Serves the offices panel to the map (a tap on the offices) and to the task chain (a task's go
// action at an office's row).
namespace Mirvane {

struct OfficePanelServer {
    // Fills the current world's slots; a new world starts empty.
    static void Serve();
};

}  // namespace Mirvane
