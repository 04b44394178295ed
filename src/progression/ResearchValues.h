#pragma once
// What other systems read of research: an item's level and its value once researched, and the
// clock research runs on (the player's wall clock, as OLE Automation dates).
#include <string_view>

#include "core/Ids.h"
#include "core/Records.h"

namespace Mirvane {

// Days since 1899-12-30 00:00, fraction = time of day, in the player's local time.
double LocalSecondsToOleDate(double localSeconds);
// Now, by the current world's wall clock.
double OleDateNow();

int ResearchLevel(const ResearchItemData& item);
// The item's level; 0 (after the table's warning) for an item that is not in the table.
int ResearchLevel(ResearchItemID id);
int ResearchLevel(std::string_view id);

// The rule every reader of a research bonus follows: the item's Value once it is researched
// (level above 0), else 0. A missing item counts 0 after the table's warning.
float ResearchValue(ResearchItemID id);

}  // namespace Mirvane
