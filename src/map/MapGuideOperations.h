#pragma once
// The presses the tutorial's strong finger may make on the unlock buttons over the buildings
// (core/GuideOperations.h).

namespace Mirvane {

void RegisterMapGuideOperations();

}  // namespace Mirvane
