#pragma once
// The presses the tutorial's strong finger may make on the research panels
// (core/GuideOperations.h).

namespace Mirvane {

void RegisterResearchGuideOperations();

}  // namespace Mirvane
