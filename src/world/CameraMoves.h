#pragma once
// The camera moves that rules and panels ask for: fly to a building's view, then carry on. The
// camera (with the map's building positions) serves them once the scene has one. With no camera,
// as in a headless run, there is nothing to fly: a move arrives at once. (Switching the touch
// control is core/CameraTouch.h, which the interface shell uses too.)
#include <functional>

#include "core/CameraTouch.h"
#include "core/LayerID.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class CameraMoves {
public:
    virtual ~CameraMoves() = default;
    // Flies to the camera position of building number index + 1 of the layer kind
    // (MapManager.GetOffSet, then CameraManager.Move2Pos) and calls onReach on arrival.
    virtual void Move2Pos(LayerID layer, int index, std::function<void()> onReach) = 0;
};

// The camera serving the current world. It sets itself when it starts and clears the slot when
// it goes; a new world starts empty.
using CameraMovesSlot = sw::Served<CameraMoves>;

inline void MoveCameraToBuilding(LayerID layer, int index, std::function<void()> onReach) {
    if (CameraMoves* camera = CameraMovesSlot::Instance().served) {
        camera->Move2Pos(layer, index, std::move(onReach));
        return;
    }
    if (onReach)
        onReach();
}

}  // namespace Mirvane
