#pragma once
// The card panel (UIScratchcardPanel) the sales floor opens: the out-of-stock alert opens it
// for its counter, and the counter arrows show another counter in it. The panel serves this
// seam once it exists; until then the request is logged and nothing opens.
#include <string>

#include "core/Ids.h"
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class ShopPanels {
public:
    virtual ~ShopPanels() = default;
    // Opens UIScratchcardPanel for the counter at the pop-up level.
    virtual void OpenScratchcardPanel(CounterID counter) = 0;
    // The open card panel shows another counter (its re-initialisation).
    virtual void InitScratchcardPanel(CounterID counter) = 0;
};

// The panels serving the current world; set when they start, cleared when they go.
using ShopPanelsSlot = sw::Served<ShopPanels>;

inline void OpenScratchcardPanel(CounterID counter) {
    if (ShopPanels* panels = ShopPanelsSlot::Find(
            "UIScratchcardPanel面板尚未接入, 不打开" + std::string(EnumName(counter)),
            sw::LogLevel::Warning))
        panels->OpenScratchcardPanel(counter);
}

inline void InitScratchcardPanel(CounterID counter) {
    if (ShopPanels* panels =
            ShopPanelsSlot::Find("刮刮乐面板未打开, 不显示" + std::string(EnumName(counter))))
        panels->InitScratchcardPanel(counter);
}

}  // namespace Mirvane
