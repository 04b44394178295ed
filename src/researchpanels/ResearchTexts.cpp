/*
 * Helpers that let the panels pass in widgets their template may lack, plus lookups on research
 * records. The show, label and replay functions do nothing on null, so callers need no checks of
 * their own. IsResearching and FinishPrice read the live research state on each call, so their
 * answers can change between frames.
 */
#include "researchpanels/ResearchTexts.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/LocalizationManager.h"
#include "core/NumberFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"
#include "progression/MapData.h"
#include "progression/ResearchItemRecord.h"
#include "progression/ResearchManager.h"

namespace Mirvane {

void ShowWidget(sw::Component* widget, bool on) {
    if (widget)
        widget->gameObject().SetActive(on);
}

void ShowObject(sw::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

void SetLabel(sw::UiText* text, const std::string& value) {
    if (text)
        text->SetText(value);
}

void Replay(sw::GameObject* particle) {
    if (!particle)
        return;
    particle->SetActive(false);
    particle->SetActive(true);
}

sw::GameObject* FindChildObject(const sw::GameObject& from, std::string_view path) {
    sw::Transform* t = from.transform().Find(std::string(path));
    return t ? &t->gameObject() : nullptr;
}

std::string BuildingName(const ResearchUIData& topic) {
    const DataManager& data = DataManager::Instance();
    const std::string& id = topic.Conditions.ID;
    const std::string* key = nullptr;
    // UnlockID picks the table in which the condition's ID is looked up. The key stays null for
    // another kind or an ID not found, and the name is then empty.
    switch (topic.UnlockID) {
        case static_cast<int>(MapDataKind::Counter):
            if (const CounterData* counter = data.GetCounterData(id))
                key = &counter->Name;
            break;
        case static_cast<int>(MapDataKind::Pipeline):
            if (const PipelineData* line = data.GetPipelineData(id))
                key = &line->Name;
            break;
        case static_cast<int>(MapDataKind::Food):
            if (const FoodData* food = data.GetFoodData(id))
                key = &food->Name;
            break;
        default:
            break;
    }
    return key ? AsLocalization(*key) : std::string();
}

bool IsResearching(const ResearchItemData& item) {
    const auto& doing = ResearchManager::Instance().doingItems();
    // The running items are compared by address, so pass the record held by DataManager and not a
    // copy of it.
    return ResearchItemRecord(item).InBuilding() &&
           std::find(doing.begin(), doing.end(), &item) != doing.end();
}

int FinishPrice(const ResearchItemData& item) {
    // Tested before the clock is read, so this item costs 0 however much time is left.
    if (item.ID == kTutorialResearchItem)
        return 0;
    return NumberFormat::Second2Diamond(ResearchItemRecord(item).RemainingTime());
}

}  // namespace Mirvane
