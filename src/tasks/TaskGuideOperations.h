#pragma once
// The presses the tutorial's strong finger may make on the task panel (core/GuideOperations.h).

namespace Mirvane {

void RegisterTaskGuideOperations();

}  // namespace Mirvane
