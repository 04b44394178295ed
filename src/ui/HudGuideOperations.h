#pragma once
// The presses the tutorial's strong finger may make on the main screen's buttons
// (core/GuideOperations.h).

namespace Mirvane {

void RegisterHudGuideOperations();

}  // namespace Mirvane
