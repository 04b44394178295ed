#pragma once
// The building panels a task's go action opens with the task's row brought up (moved to the top
// when it sits lower than third), answering the button the soft finger should point at. Each
// building panel serves its own seam, as the map's panel seams do: the line and card panels come
// from the factory's panels, the food and offices panels from the shop's. Until a panel serves
// its seam, the go action opens the plain panel through the map's and the shop's panel seams, and
// the finger has nothing to point at.
#include "core/Ids.h"
#include "platform/scene/Served.h"

namespace sw {
class Transform;
}

namespace Mirvane {

class LineRowPanel {
public:
    virtual ~LineRowPanel() = default;
    // The production-line panel at the equipment's row: its upgrade button.
    virtual sw::Transform* OpenLineAtEquipment(PipelineID line, EquipmentID equipment) = 0;
};
class FoodRowPanel {
public:
    virtual ~FoodRowPanel() = default;
    // The food panel at the store's row: its unlock or its upgrade button.
    virtual sw::Transform* OpenFoodAtStore(FoodID food, bool upgrade) = 0;
};
class CardsRowPanel {
public:
    virtual ~CardsRowPanel() = default;
    // The card panel of the counter at the kind's row: its locked-card (buy) button.
    virtual sw::Transform* OpenCardsAtKind(CounterID counter, ScratchcardID card) = 0;
};
class OfficesRowPanel {
public:
    virtual ~OfficesRowPanel() = default;
    // The offices panel at the office's row: its upgrade button.
    virtual sw::Transform* OpenOfficesAtOffice(OfficeID office) = 0;
};

using LineRowPanelSlot = sw::Served<LineRowPanel>;
using FoodRowPanelSlot = sw::Served<FoodRowPanel>;
using CardsRowPanelSlot = sw::Served<CardsRowPanel>;
using OfficesRowPanelSlot = sw::Served<OfficesRowPanel>;

}  // namespace Mirvane
