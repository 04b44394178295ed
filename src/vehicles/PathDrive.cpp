/*
 * Starts a constant-speed drive along sampled points and replaces any drive the vehicle already
 * had.
 */
#include "vehicles/PathDrive.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"

sw::tween::Tween DriveAlong(sw::Transform& vehicle, const std::vector<sw::Vector3>& points,
                            float speed, bool reversing, std::function<void()> done) {
    sw::tween::Kill(&vehicle);
    if (points.empty()) {
        // An empty curve counts as already driven: done runs before this function returns, so a
        // waiting caller is not left hanging.
        if (done)
            done();
        return {};
    }
    vehicle.SetPosition(points.front());
    return sw::tween::DOPath(vehicle, points, speed, sw::tween::PathType::Linear)
        .SetSpeedBased()
        .SetEase(sw::tween::Ease::Linear)
        .SetLookAt(kPathLookAhead, reversing)
        .OnComplete(std::move(done));
}
