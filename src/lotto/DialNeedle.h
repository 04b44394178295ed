#pragma once
// The dial's needle as the player sees it: a string of beads from the hub to a gold tip, laid
// along the pointer's turn every frame. Interface images are drawn upright, so a turned needle
// image would point at the best share whatever share the pointer is really on; beads placed on
// the pointer's ray show its true angle.
#include <vector>

#include "platform/scene/Component.h"

namespace sw {
class RectTransform;
}

namespace Mirvane {

class Cursor;

class DialNeedle : public sw::Component {
public:
    // Where the beads sit on the ray, from the hub out (the last is the tip).
    std::vector<float> radii;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Cursor* pointer_ = nullptr;
    std::vector<sw::RectTransform*> beads_;
};

}  // namespace Mirvane
