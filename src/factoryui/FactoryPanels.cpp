/*
 * Connects callers that know only an interface to the factory's UI panels. Init puts this object
 * into four slots, through which the map, shop and task code reach it, and OnDestroy takes it out
 * again. The open calls pack the line or counter into a data object for UIManager; the task calls
 * build on them, then fetch the open panel, find the row and answer a transform on it.
 */
#include "factoryui/FactoryPanels.h"

#include <memory>

#include "core/LongClickButton.h"
#include "core/UIManager.h"
#include "factoryui/UIEquipmentItem.h"
#include "factoryui/UIPipelinePanel.h"
#include "factoryui/UIScratchcardItem.h"
#include "factoryui/UIScratchcardPanel.h"
#include "platform/scene/Transform.h"

namespace Mirvane {
namespace {

// A task's row sitting lower than third is moved to the top, where the finger can reach it.
void BringUp(sw::Transform& row) {
    // Indexes count from 0, so the first three rows stay put; a row moved to the top pushes the
    // ones above it down by one.
    if (row.GetSiblingIndex() > 2)
        row.SetSiblingIndex(0);
}

template <class Slot, class T>
void Leave(T* self) {
    // Clears the slot only while it still points here, so an object that has since taken the slot
    // over is not wiped out.
    if (Slot::Instance().served == self)
        Slot::Instance().served = nullptr;
}

}  // namespace

void FactoryPanels::Init() {
    PipelinePanelSlot::Instance().served = this;
    ShopPanelsSlot::Instance().served = this;
    LineRowPanelSlot::Instance().served = this;
    CardsRowPanelSlot::Instance().served = this;
}

void FactoryPanels::OnDestroy() {
    Leave<PipelinePanelSlot>(static_cast<PipelinePanelSeam*>(this));
    Leave<ShopPanelsSlot>(static_cast<ShopPanels*>(this));
    Leave<LineRowPanelSlot>(static_cast<LineRowPanel*>(this));
    Leave<CardsRowPanelSlot>(static_cast<CardsRowPanel*>(this));
}

void FactoryPanels::OpenPipelinePanel(PipelineID line) {
    auto data = std::make_shared<UIPipelinePanelData>();
    data->pipeline = line;
    UIManager::Instance().OpenUI<UIPipelinePanel>(UILevel::PopUp, data);
}

void FactoryPanels::OpenScratchcardPanel(CounterID counter) {
    auto data = std::make_shared<UIScratchcardPanelData>();
    data->counter = counter;
    UIManager::Instance().OpenUI<UIScratchcardPanel>(UILevel::PopUp, data);
}

void FactoryPanels::InitScratchcardPanel(CounterID counter) {
    // Does nothing when no such panel is found; it does not open one.
    if (auto* panel = UIManager::Instance().GetUI<UIScratchcardPanel>())
        panel->InitState(counter);
}

sw::Transform* FactoryPanels::OpenLineAtEquipment(PipelineID line, EquipmentID equipment) {
    // Must come before GetUI, which looks for the panel this opens.
    OpenPipelinePanel(line);
    auto* panel = UIManager::Instance().GetUI<UIPipelinePanel>();
    UIEquipmentItem* row = panel ? panel->GetItem(equipment) : nullptr;
    if (!row)
        return nullptr;
    BringUp(row->transform());
    // The row has been moved up by now even if it has no button and the answer is null.
    return row->upgradeButton() ? &row->upgradeButton()->transform() : nullptr;
}

sw::Transform* FactoryPanels::OpenCardsAtKind(CounterID counter, ScratchcardID card) {
    OpenScratchcardPanel(counter);
    auto* panel = UIManager::Instance().GetUI<UIScratchcardPanel>();
    UIScratchcardItem* row = panel ? panel->GetItem(card) : nullptr;
    if (!row)
        return nullptr;
    BringUp(row->transform());
    // The row picks which of its buttons to answer, unlike the equipment row, where it is the
    // upgrade button.
    return row->ActionButton();
}

}  // namespace Mirvane
