// The power-ball badge: the running draw's countdown, rewritten every real second.
#include "core/NumberFormat.h"
#include "ui/LottoClock.h"
#include "ui/UIMain.h"

namespace Mirvane {

void UIMain::LottoRefresh() {
    SetShown("ImgPowerBall", true);
    WriteLottoTime();
    const int remaining = static_cast<int>(RemianLottoTime());
    lottoTimer_.Cancel();
    // The timer lasts one second more than the whole seconds left, so with 90 s to go it runs for
    // 91 and the ticks outlast the countdown. The old timer is cancelled before its handle is
    // replaced.
    lottoTimer_ =
        sw::timer::Start({.duration = remaining + 1.0,
                          .interval = 1,
                          .time = sw::timer::TimeMode::Real,
                          .onUpdate = [this](const sw::timer::Tick&) { WriteLottoTime(); }});
}

void UIMain::WriteLottoTime() {
    SetText("texPowerBallTime", NumberFormat::Second2Times_1(static_cast<int>(RemianLottoTime())));
}

}  // namespace Mirvane
