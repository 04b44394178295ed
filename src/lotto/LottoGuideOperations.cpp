/*
 * Registers three UIPowerBall methods with GuideOperations by class and method name, so the guide
 * can call them from those strings.
 */
#include "lotto/LottoGuideOperations.h"

#include "core/GuideOperations.h"
#include "lotto/UIPowerBall.h"

namespace Mirvane {

void RegisterLottoGuideOperations() {
    GuideOperations::Add<UIPowerBall>("UIPowerBall", "OpenPowerBall", &UIPowerBall::OpenPowerBall);
    GuideOperations::Add<UIPowerBall>("UIPowerBall", "AdsGetOdds", &UIPowerBall::AdsGetOdds);
    GuideOperations::Add<UIPowerBall>("UIPowerBall", "GetOdds", &UIPowerBall::GetOdds);
}

}  // namespace Mirvane
