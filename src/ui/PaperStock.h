#pragma once
// The lines' paper rolls as the main HUD's paper button shows them. The factory floor
// (PipelineManager_A) serves it; without a floor (a headless part test) no paper is counted
// and none is needed, which is said once in the log.
#include "platform/scene/Served.h"

namespace Mirvane {

class PaperStock {
public:
    virtual ~PaperStock() = default;
    // An unlocked line has an empty machine slot and no roll in stock.
    virtual bool IsNeedPaper() const = 0;
    // Rolls in stock over all lines.
    virtual int GetPaperCount() const = 0;
    // Puts a roll on every unlocked line at once (the automatic paper boost has started).
    virtual void AutoFill() = 0;
};

// The factory floor of the current world; set when it starts, cleared when it goes.
using PaperStockSlot = sw::Served<PaperStock>;

inline const PaperStock* FindPaperStock() {
    return PaperStockSlot::Find("没有流水线, 卷纸数量按0显示");
}

inline void FeedEveryLine() {
    if (PaperStock* stock = PaperStockSlot::Find("没有流水线, 卷纸数量按0显示"))
        stock->AutoFill();
}

}  // namespace Mirvane
