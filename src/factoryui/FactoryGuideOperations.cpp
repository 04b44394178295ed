/*
 * Fills the GuideOperations table with the factory panels' presses, each entry tying a pair of
 * strings, class and operation, to a member function of the class named in the template argument.
 * It holds no state of its own, and an operation has to be added here before a guide can reach it
 * by these strings.
 */
#include "factoryui/FactoryGuideOperations.h"

#include "core/GuideOperations.h"
#include "factoryui/UIEquipmentItem.h"
#include "factoryui/UIPipelinePanel.h"
#include "factoryui/UIProcudeCardItem.h"
#include "factoryui/UIProductionOrder.h"
#include "factoryui/UIProductionOrderAds.h"
#include "factoryui/UIScratchcardItem.h"

namespace Mirvane {

// The strings are separate from the C++ names: "Close" is tied to CloseOnce, so renaming a method
// leaves its string unchanged.
void RegisterFactoryGuideOperations() {
    GuideOperations::Add<UIEquipmentItem>("UIEquipmentItem", "UpgradeLevel",
                                          &UIEquipmentItem::UpgradeLevel);
    // Its close button: the tutorial shows the line itself at work behind the panel.
    GuideOperations::Add<UIPipelinePanel>("UIPipelinePanel", "Close", &UIPipelinePanel::CloseOnce);
    GuideOperations::Add<UIScratchcardItem>("UIScratchcardItem", "Unlock",
                                            &UIScratchcardItem::Unlock);
    // UIScratchcardItem has three entries, told apart by the operation string alone.
    GuideOperations::Add<UIScratchcardItem>("UIScratchcardItem", "Procuce",
                                            &UIScratchcardItem::Procuce);
    GuideOperations::Add<UIScratchcardItem>("UIScratchcardItem", "Lock", &UIScratchcardItem::Lock);
    GuideOperations::Add<UIProductionOrder>("UIProductionOrder", "Up", &UIProductionOrder::Up);
    GuideOperations::Add<UIProductionOrder>("UIProductionOrder", "BeginMake",
                                            &UIProductionOrder::BeginMake);
    GuideOperations::Add<UIProcudeCardItem>("UIProcudeCardItem", "AdsShow",
                                            &UIProcudeCardItem::AdsShow);
    GuideOperations::Add<UIProductionOrderAds>("UIProductionOrderAds", "ShowAds",
                                               &UIProductionOrderAds::ShowAds);
}

}  // namespace Mirvane
