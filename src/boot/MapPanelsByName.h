#pragma once
// The panels a tapped building asks for, opened by their type's name: a panel not built yet
// is logged once by the interface manager and nothing opens.
namespace Mirvane {

struct MapPanelsByName {
    // Serves the current world's map panels.
    static void Serve();
};

}  // namespace Mirvane
