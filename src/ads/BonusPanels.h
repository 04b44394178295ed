#pragma once
// The bonus offer a purchase opens when the money is short. The boost panels serve it; until
// they exist the request is logged as not available and nothing opens.
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class BonusPanels {
public:
    virtual ~BonusPanels() = default;
    // Opens UIVIPBONUS at the pop-up level.
    virtual void OpenVipBonus() = 0;
};

// The panels serving the current world; set when they start, cleared when they go.
using BonusPanelsSlot = sw::Served<BonusPanels>;

inline void OpenVipBonusPanel() {
    if (BonusPanels* panels =
            BonusPanelsSlot::Find("UIVIPBONUS面板尚未接入", sw::LogLevel::Warning))
        panels->OpenVipBonus();
}

// The diamond offer a purchase opens when the diamonds are short (offices, finishing research
// early). Served by the boost panels like the VIP bonus; logged and nothing opens until then.
class DiamondBonusPanel {
public:
    virtual ~DiamondBonusPanel() = default;
    // Opens UIDIAMONDSBONUS at the pop-up level.
    virtual void OpenDiamondBonus() = 0;
};
using DiamondBonusPanelSlot = sw::Served<DiamondBonusPanel>;

inline void OpenDiamondBonusPanel() {
    if (DiamondBonusPanel* panel =
            DiamondBonusPanelSlot::Find("UIDIAMONDSBONUS面板尚未接入", sw::LogLevel::Warning))
        panel->OpenDiamondBonus();
}

}  // namespace Mirvane
