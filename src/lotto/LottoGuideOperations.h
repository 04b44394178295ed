#pragma once
// The presses the tutorial's strong finger may make on the power-ball panel
// (core/GuideOperations.h).

namespace Mirvane {

void RegisterLottoGuideOperations();

}  // namespace Mirvane
