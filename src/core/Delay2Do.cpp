#include "core/Delay2Do.h"

#include "platform/scene/Component.h"
#include "platform/tween/Shortcuts.h"

namespace Mirvane {

sw::tween::Tween Delay2Do(sw::Component& obj, float delay, std::function<void()> callback) {
    // A count-down of its own value, so the call is one more tween of the object's: it stops
    // with the object and with a Kill of the object's tweens.
    return sw::tween::Float(delay, 0, delay, [](float) {})
        .SetEase(sw::tween::Ease::Linear)
        .SetTarget(&obj)
        .SetLink(&obj)
        .OnComplete(std::move(callback));
}

}  // namespace Mirvane
