/*
 * Keeps a record's level in the save and derives the price of the next step from it. Nothing is
 * cached, so a new level changes the next CurPrice at once.
 */
#include "progression/ResearchRecord.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Save.h"

namespace Mirvane {

int ResearchRecord::GetLevel() const {
    return Save::Get(keys::ResearchLevel, data_->ID);
}

void ResearchRecord::SetLevel(int level) {
    Save::Set(keys::ResearchLevel, data_->ID, level);
}

int ResearchRecord::CurPrice() const {
    // Prices are worked out in single precision, as the balance sheet was.
    float growth = static_cast<float>(
        std::pow(static_cast<double>(data_->AddMultiple), static_cast<double>(GetLevel())));
    float price = static_cast<float>(data_->UpgradePrice) * growth;
    int whole = static_cast<int>(price);
    if (data_->IsEpic)
        return whole;
    // The research-cost record lowers its own price as well, unless it is epic.
    const ResearchData* cost = DataManager::Instance().GetResearchData(ResearchID::研究花费);
    if (!cost)
        return whole;
    ResearchRecord costRecord(*cost);
    // With UpgradePrice 100, AddMultiple 1.5 and level 2, whole is 225. A cost record of Value 2
    // at level 5 takes 10 percent, 22.5 cut to 22, leaving 203.
    float discount = cost->Value * static_cast<float>(costRecord.GetLevel()) / 100.0f *
                     static_cast<float>(whole);
    return whole - static_cast<int>(discount);
}

void ResearchRecord::UpgradeLevel() {
    SetLevel(GetLevel() + 1);
    EventManager::Instance().Send(EventID::RefreshResearchUI);
}

}  // namespace Mirvane
