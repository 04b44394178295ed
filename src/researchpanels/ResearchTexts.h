#pragma once
// Small pieces every research panel shares: showing or hiding a widget that may be missing
// from a template, the names of a topic's building, and what finishing an item early costs.
#include <string>
#include <string_view>

#include "core/Records.h"

namespace sw {
class Component;
class GameObject;
class UiText;
}  // namespace sw

namespace Mirvane {

void ShowWidget(sw::Component* widget, bool on);
void ShowObject(sw::GameObject* object, bool on);
void SetLabel(sw::UiText* text, const std::string& value);
// Switches a particle object off and on so it plays from the start.
void Replay(sw::GameObject* particle);
// The object at the path below `from`, or null.
sw::GameObject* FindChildObject(const sw::GameObject& from, std::string_view path);

// The localized name of the building a topic belongs to; empty when it has none.
std::string BuildingName(const ResearchUIData& topic);

// The item is the one being researched now (finished items are not, whatever the clock says).
bool IsResearching(const ResearchItemData& item);
// The diamonds finishing the item now takes, as CompleteByDiamond charges them (the
// tutorial's first item is free).
int FinishPrice(const ResearchItemData& item);

}  // namespace Mirvane
