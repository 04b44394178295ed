#pragma once
// The presses the tutorial's strong finger may make on the food panel (core/GuideOperations.h).

namespace Mirvane {

void RegisterFoodGuideOperations();

}  // namespace Mirvane
