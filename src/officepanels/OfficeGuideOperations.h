#pragma once
// The presses the tutorial's strong finger may make on the offices panel (core/GuideOperations.h).

namespace Mirvane {

void RegisterOfficeGuideOperations();

}  // namespace Mirvane
