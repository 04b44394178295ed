#pragma once
// The building panels a task's go action opens with the task's row brought up (moved to the top
// when it sits lower than third), answering the button the soft finger should point at. The
// building panels serve this once they exist; until then the go action opens the plain panel
// through the map's and the shop's panel seams, and the finger has nothing to point at.
#include "core/Ids.h"
#include "platform/scene/Served.h"

namespace sw {
class Transform;
}

namespace Mirvane {

class TaskGoPanels {
public:
    virtual ~TaskGoPanels() = default;
    // The production-line panel at the equipment's row: its upgrade button.
    virtual sw::Transform* OpenLineAtEquipment(PipelineID line, EquipmentID equipment) = 0;
    // The food panel at the store's row: its unlock or its upgrade button.
    virtual sw::Transform* OpenFoodAtStore(FoodID food, bool upgrade) = 0;
    // The card panel of the counter at the kind's row: its locked-card (buy) button.
    virtual sw::Transform* OpenCardsAtKind(CounterID counter, ScratchcardID card) = 0;
    // The offices panel at the office's row: its upgrade button.
    virtual sw::Transform* OpenOfficesAtOffice(OfficeID office) = 0;
};

using TaskGoPanelsSlot = sw::Served<TaskGoPanels>;

}  // namespace Mirvane
