#pragma once
// Serves the soft-finger seam with the UIFingerWeak panel, for every world (the boot's interface
// step calls Serve).
#include "core/SoftFinger.h"

namespace Mirvane {

class SoftFingerServer final : public SoftFinger {
public:
    static void Serve();
    void PointAt(sw::Transform& target, sw::Vector3 offset, bool is3DObject) override;
};

}  // namespace Mirvane
