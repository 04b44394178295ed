/*
 * Registers four UIMain methods with GuideOperations, each under the panel's name and its own, so
 * that a press can be found by those two strings.
 */
#include "ui/HudGuideOperations.h"

#include "core/GuideOperations.h"
#include "ui/UIMain.h"

namespace Mirvane {

void RegisterHudGuideOperations() {
    GuideOperations::Add<UIMain>("UIMain", "PaperCarReady", &UIMain::PaperCarReady);
    GuideOperations::Add<UIMain>("UIMain", "OpenTask", &UIMain::OpenTask);
    GuideOperations::Add<UIMain>("UIMain", "OpenResearch", &UIMain::OpenResearch);
    GuideOperations::Add<UIMain>("UIMain", "OpenPowerBall", &UIMain::OpenPowerBall);
}

}  // namespace Mirvane
