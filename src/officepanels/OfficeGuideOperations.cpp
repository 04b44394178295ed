/*
 * Registers the row's upgrade press under its type and method names, bound to the handler the
 * button itself calls.
 */
#include "officepanels/OfficeGuideOperations.h"

#include "core/GuideOperations.h"
#include "officepanels/UIOfficeItem.h"

namespace Mirvane {

void RegisterOfficeGuideOperations() {
    GuideOperations::Add<UIOfficeItem>("UIOfficeItem", "OnUpgradeClick",
                                       &UIOfficeItem::OnUpgradeClick);
}

}  // namespace Mirvane
