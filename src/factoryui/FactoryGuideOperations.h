#pragma once
// The presses the tutorial's strong finger may make on the line, counter and order panels
// (core/GuideOperations.h).

namespace Mirvane {

void RegisterFactoryGuideOperations();

}  // namespace Mirvane
