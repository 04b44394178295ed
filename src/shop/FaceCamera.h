#pragma once
// Turns a marker in the world to face the camera (CameraManager.LookAtCamera) while keeping its
// own size: the camera's helper sizes world widgets, these markers are models.
#include "platform/scene/Transform.h"
#include "world/CameraManager.h"

namespace Mirvane {

inline void FaceCamera(sw::Transform& marker) {
    if (!CameraManager::HasInstance())
        return;
    sw::Vector3 scale = marker.localScale();
    CameraManager::Instance().LookAtCamera(marker);
    marker.SetLocalScale(scale);
}

}  // namespace Mirvane
