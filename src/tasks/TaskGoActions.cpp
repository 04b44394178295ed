// Where each kind of task takes the player: the camera to the building, its panel with the
// task's row brought up, and a soft finger at the button to press.
#include <string>

#include "core/DataManager.h"
#include "core/Save.h"
#include "core/SoftFinger.h"
#include "core/UIManager.h"
#include "map/MapPanels.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Shortcuts.h"
#include "progression/ResearchManager.h"
#include "shop/ShopPanels.h"
#include "tasks/TaskGoPanels.h"
#include "tasks/TaskManager.h"
#include "world/CameraMoves.h"
#include "world/MapManager.h"

namespace Mirvane {
namespace {

const sw::Vector3 kFingerOffset{0, -50, 0};

// Points the soft finger at the button once the panel has settled.
void FingerAfter(float seconds, sw::Transform* button) {
    // Callers pass on whatever the panel or the HUD answered, which may be null; then no finger is
    // shown.
    if (!button)
        return;
    // The panel can be closed during the delay, so the callback keeps a handle and looks the
    // object up again instead of holding a raw pointer.
    sw::Handle<sw::GameObject> target(&button->gameObject());
    sw::tween::DelayedCall(seconds, [target] {
        if (sw::GameObject* object = target.Get())
            ShowSoftFinger(&object->transform(), kFingerOffset);
    });
}

// Flies to the building named by the layer's object name, then runs onReach.
void FlyToLayer(const std::string& layerName, std::function<void(LayerBase&)> onReach) {
    LayerBase* layer = MapManager::Instance().GetLayer(layerName);
    if (!layer)
        return;  // logged by the map
    sw::Handle<LayerBase> handle(layer);
    // The camera move wants a zero-based index while numberID counts from one: building 1 is
    // passed as 0.
    MoveCameraToBuilding(layer->layerID, static_cast<int>(layer->numberID) - 1,
                         [handle, onReach = std::move(onReach)] {
                             // The layer may be gone by the time the camera arrives; then onReach
                             // is not run.
                             if (LayerBase* reached = handle.Get())
                                 onReach(*reached);
                         });
}

// Takes a layer so that it can be passed to FlyToLayer directly as its onReach.
void FingerOnUnlockMarker(LayerBase& layer) {
    ShowSoftFinger(&layer.transform(), kFingerOffset, true);
}

// Answers the panel served in the slot, or null, in which case the caller opens the plain panel.
// The message says that the building panels are not connected yet, so the go action only opens the
// panel without finding the row.
template <class Slot>
auto* RowPanel() {
    return Slot::Find("建筑面板尚未接入, 任务前往只打开面板, 不定位到条目");
}

// The name must be known both to the data table and to the EquipmentID enum; if either fails, the
// camera does not move.
void GoToEquipment(const std::string& equipmentName) {
    const EquipmentData* equipment = DataManager::Instance().GetEquipmentData(equipmentName);
    auto id = TryParseEnum<EquipmentID>(equipmentName);
    if (!equipment || !id)
        return;
    auto line = TryParseEnum<PipelineID>(equipment->PipelineID);
    if (!line)
        return;
    // The PipelineID text serves twice: as the layer's object name for the flight and, parsed
    // above, as the line whose panel opens. The callback takes copies of the ids, because it runs
    // after this function has returned.
    FlyToLayer(equipment->PipelineID, [line = *line, id = *id](LayerBase&) {
        if (auto* panels = RowPanel<LineRowPanelSlot>())
            FingerAfter(0.5f, panels->OpenLineAtEquipment(line, id));
        else
            OpenPipelinePanel(line);
    });
}

void GoToFood(const std::string& foodName, bool upgrade) {
    auto food = TryParseEnum<FoodID>(foodName);
    if (!food) {
        DataManager::Instance().GetFoodData(foodName);  // warns that it names no store
        return;
    }
    // A store has its own layer, named like its FoodID.
    FlyToLayer(foodName, [food = *food, upgrade](LayerBase&) {
        if (auto* panels = RowPanel<FoodRowPanelSlot>()) {
            sw::Transform* button = panels->OpenFoodAtStore(food, upgrade);
            // The upgrade finger waits for the end of the first tutorial.
            if (!upgrade || Save::Get(keys::FinishGuidance))
                FingerAfter(upgrade ? 0.5f : 0.1f, button);
        } else {
            OpenFoodPanel();
        }
    });
}

// Like GoToEquipment, but the card's row names the counter to fly to, and the counter's panel is
// opened at that card.
void GoToCard(const std::string& cardName) {
    const ScratchcardData* card = DataManager::Instance().GetScratchcardData(cardName);
    auto id = TryParseEnum<ScratchcardID>(cardName);
    if (!card || !id)
        return;
    auto counter = TryParseEnum<CounterID>(card->CounterID);
    if (!counter)
        return;
    FlyToLayer(card->CounterID, [counter = *counter, id = *id](LayerBase&) {
        if (auto* panels = RowPanel<CardsRowPanelSlot>())
            FingerAfter(0.5f, panels->OpenCardsAtKind(counter, id));
        else
            OpenScratchcardPanel(counter);
    });
}

void GoToOffice(const std::string& officeName) {
    auto office = TryParseEnum<OfficeID>(officeName);
    if (!office)
        return;
    // Every office shares the one layer named "Office"; the office itself only picks the row in
    // the panel.
    FlyToLayer("Office", [office = *office](LayerBase&) {
        if (auto* panels = RowPanel<OfficesRowPanelSlot>())
            FingerAfter(0.5f, panels->OpenOfficesAtOffice(office));
        else
            OpenOfficesPanel();
    });
}

void GoToResearch(const std::string& target) {
    // The target is two names joined by the first '#': "A#B" is passed on as "A" and "B". The
    // check matters because npos + 1 wraps to 0, and the whole text would then serve as both
    // halves.
    size_t hash = target.find('#');
    if (hash == std::string::npos) {
        sw::log::Warning("任务研究目标缺少#: " + target);
        return;
    }
    // Unlike the other kinds, this one has no flight or finger of its own; ResearchManager takes
    // over from here.
    ResearchManager::Instance().OnUnlockClick(std::string_view(target).substr(0, hash),
                                              std::string_view(target).substr(hash + 1));
}

// The HUD's paper-order button, wherever the HUD's template keeps it.
sw::Transform* HudPaperButton() {
    // Null when the HUD is not found or its template has no such button; FingerAfter accepts that.
    UIBase* hud = UIManager::Instance().GetUI("UIMain");
    return hud ? hud->transform().Find("bntPaper") : nullptr;
}

}  // namespace

// Picks the destination by the task's type. Types 7 and 8 name it in TargetID and the other
// handled types in SkillID, except type 10, which needs no name.
void TaskManager::OnTaskGoAction(const TaskData& task) {
    switch (task.Type) {
        case 1:
        case 5:
            // These two point at the building itself on the map and open no panel.
            FlyToLayer(task.SkillID, FingerOnUnlockMarker);
            break;
        case 2:
            GoToEquipment(task.SkillID);
            break;
        case 3:
        case 4:
            // Types 3 and 4 differ only in this flag: 4 asks for the store's upgrade button, 3 for
            // its unlock button.
            GoToFood(task.SkillID, task.Type == 4);
            break;
        case 6:
            GoToCard(task.SkillID);
            break;
        case 7:
            GoToOffice(task.TargetID);
            break;
        case 8:
            GoToResearch(task.TargetID);
            break;
        case 10:
            // The button belongs to the HUD, so there is no camera flight to wait for.
            FingerAfter(0.5f, HudPaperButton());
            break;
        default:
            break;  // customers and prizes come by themselves
    }
}

}  // namespace Mirvane
