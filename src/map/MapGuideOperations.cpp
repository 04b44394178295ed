/*
 * Lets the tutorial press the price button by name, through the same UnlockDevice a tap runs.
 */
#include "map/MapGuideOperations.h"

#include "core/GuideOperations.h"
#include "map/UnlockWorldUI.h"

namespace Mirvane {

void RegisterMapGuideOperations() {
    GuideOperations::Add<UnlockWorldUI>("UnlockWorldUI", "UnlockDevice",
                                        &UnlockWorldUI::UnlockDevice);
}

}  // namespace Mirvane
