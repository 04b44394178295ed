#pragma once
// A stand-in for the building panels that notes every panel the world asks to open, served
// while it lives, so a test can read what a tap opened and in what order.
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "map/MapPanels.h"
#include "shop/ShopPanels.h"

namespace Mirvane::test {

using Journal = std::vector<std::string>;

class PanelJournal : public PipelinePanelSeam,
                     public FoodPanelSeam,
                     public PowerBallPanelSeam,
                     public OfficesPanelSeam,
                     public ShopPanels {
public:
    explicit PanelJournal(Journal& journal) : journal_(&journal) {
        PipelinePanelSlot::Instance().served = this;
        FoodPanelSlot::Instance().served = this;
        PowerBallPanelSlot::Instance().served = this;
        OfficesPanelSlot::Instance().served = this;
        ShopPanelsSlot::Instance().served = this;
    }
    ~PanelJournal() override {
        Unserve<PipelinePanelSlot>();
        Unserve<FoodPanelSlot>();
        Unserve<PowerBallPanelSlot>();
        Unserve<OfficesPanelSlot>();
        if (ShopPanelsSlot::Instance().served == this)
            ShopPanelsSlot::Instance().served = nullptr;
    }
    void OpenPipelinePanel(PipelineID line) override { Note("line panel", EnumName(line)); }
    void OpenFoodPanel() override { Note("food panel"); }
    void OpenPowerBallPanel() override { Note("power ball panel"); }
    void OpenOfficesPanel() override { Note("offices panel"); }
    void OpenScratchcardPanel(CounterID c) override { Note("card panel", EnumName(c)); }
    void InitScratchcardPanel(CounterID c) override { Note("card panel shows", EnumName(c)); }

protected:
    template <class Slot>
    void Unserve() {
        if (Slot::Instance().served == this)
            Slot::Instance().served = nullptr;
    }
    void Note(const std::string& what, std::string_view detail = {}) {
        // An empty detail adds no trailing space: OpenFoodPanel leaves exactly "food panel", while
        // OpenPipelinePanel leaves "line panel", a space and the enum's name.
        journal_->push_back(detail.empty() ? what : what + " " + std::string(detail));
    }

private:
    Journal* journal_;
};

}  // namespace Mirvane::test
