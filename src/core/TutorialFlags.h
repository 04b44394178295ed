#pragma once
// Whether the player has finished the first tutorial ("FinishGuidance"): much of the shop
// behaves differently before it (no cars, no offers, free first orders).
#include "core/Save.h"

namespace Mirvane {

inline bool FirstTutorialFinished() {
    return Save::Get(keys::FinishGuidance);
}

}  // namespace Mirvane
