// The paper button: one order at a time, its progress over the truck's preparation, and the
// roll count with the out-of-paper look.
#include "core/EventManager.h"
#include "core/NumberFormat.h"
#include "core/TipsManager.h"
#include "platform/ui/UiImage.h"
#include "ui/HudTasks.h"
#include "ui/PaperStock.h"
#include "ui/PaperTruck.h"
#include "ui/UIMain.h"

namespace Mirvane {

void UIMain::PaperCarReady() {
    if (isPaperReadying) {
        TipsManager::Instance().ShowTips("订单正在预定中");
        return;
    }
    if (HudTasks* tasks = FindHudTasks())
        tasks->AddPaperCount();
    const PaperStock* stock = FindPaperStock();
    ShowPaperNeeded(stock && stock->IsNeedPaper());
    SetShown("rtPaperProgress", true);
    isPaperReadying = true;
    const float readyTime = OrderPaperTruck();
    paperTimer_ = sw::timer::Start(
        {.duration = readyTime,
         .time = sw::timer::TimeMode::Game,
         .onUpdate =
             [this, readyTime](const sw::timer::Tick& tick) {
                 if (sw::UiImage* fill = Image("imgPaper_Fill"))
                     fill->SetFillAmount(readyTime > 0 ? float(tick.elapsed / readyTime) : 1);
             },
         .onComplete =
             [this] {
                 if (sw::UiImage* fill = Image("imgPaper_Fill"))
                     fill->SetFillAmount(0);
                 isPaperReadying = false;
                 SetShown("rtPaperProgress", false);
                 EventManager::Instance().Send(EventID::Paper);
             }});
}

void UIMain::RefreshPaperUI() {
    const PaperStock* stock = FindPaperStock();
    SetText("texPapaerCount", NumberFormat::int2String(stock ? stock->GetPaperCount() : 0));
    // An order under way shows the empty roll until the truck has unloaded.
    ShowPaperNeeded(isPaperReadying || (stock && stock->IsNeedPaper()));
}

void UIMain::ShowPaperNeeded(bool needed) const {
    SetShown("imgUnPaper", needed);
    SetShown("imgPaper", !needed);
}

}  // namespace Mirvane
