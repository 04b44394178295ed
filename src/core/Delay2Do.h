#pragma once
// A call a little later, on game time (a slowed game waits longer), tied to a component: it
// does not run once the component's object is gone. The tween comes back so the caller can
// stop it first (tween.Kill()).
//
//     Delay2Do(*this, 0.5f, [this] { ShowHint(); });
#include <functional>

#include "platform/tween/Tween.h"

namespace sw {
class Component;
}

namespace Mirvane {

sw::tween::Tween Delay2Do(sw::Component& obj, float delay, std::function<void()> callback);

}  // namespace Mirvane
