#include "lotto/DialNeedle.h"

#include <cmath>
#include <numbers>

#include "lotto/Dial.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Mirvane {

// The beads are this object's children in order; the pointer is the dial's Cursor.
void DialNeedle::Start() {
    if (const sw::Transform* dial = transform().parent())
        for (Cursor* cursor : dial->gameObject().GetComponentsInChildren<Cursor>())
            pointer_ = cursor;
    beads_.clear();
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* bead = transform().GetChild(i)->gameObject().GetComponent<sw::RectTransform>())
            beads_.push_back(bead);
    LateUpdate();
}

// Turns are degrees from straight up, positive to the left.
void DialNeedle::LateUpdate() {
    if (!pointer_)
        return;
    const float turn = pointer_->Angle() * std::numbers::pi_v<float> / 180;
    for (size_t i = 0; i < beads_.size() && i < radii.size(); ++i)
        beads_[i]->SetAnchoredPosition({-std::sin(turn) * radii[i], std::cos(turn) * radii[i]});
}

}  // namespace Mirvane
