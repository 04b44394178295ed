#pragma once
// The player's pan and zoom of the shop, switched off while a panel covers it. The camera serves
// it once the scene has one; without a camera (headless) the touch control reads as off and
// switching it does nothing.
#include "platform/scene/Served.h"

namespace Mirvane {

class CameraTouch {
public:
    virtual ~CameraTouch() = default;
    virtual bool IsEnableCameraTouch() const = 0;
    virtual void EnableCameraTouch(bool enable) = 0;
};

using CameraTouchSlot = sw::Served<CameraTouch>;

inline bool IsCameraTouchOn() {
    const CameraTouch* camera = CameraTouchSlot::Instance().served;
    return camera && camera->IsEnableCameraTouch();
}

inline void EnableCameraTouch(bool enable) {
    if (CameraTouch* camera = CameraTouchSlot::Instance().served)
        camera->EnableCameraTouch(enable);
}

}  // namespace Mirvane
