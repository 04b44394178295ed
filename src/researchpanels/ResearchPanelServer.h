#pragma once
// Serves the research panels to research itself (a locked card, store or order slot opening
// its research) and through it to every caller of ResearchManager::OnUnlockClick.
namespace Mirvane {

struct ResearchPanelServer {
    // Fills the current world's slot; a new world starts empty.
    static void Serve();
};

}  // namespace Mirvane
