#pragma once
// Opens the factory's panels for the rest of the game: a tapped line or counter (the map's and
// the shop's panel seams) and a task's go action at the task's row (the task panel seams).
// Serves those seams from its creation at start-up and clears them when the world ends.
#include "core/Ids.h"
#include "map/MapPanels.h"
#include "platform/scene/Singleton.h"
#include "shop/ShopPanels.h"
#include "tasks/TaskGoPanels.h"

namespace Mirvane {

class FactoryPanels : public sw::SingletonComponent<FactoryPanels>,
                      public PipelinePanelSeam,
                      public ShopPanels,
                      public LineRowPanel,
                      public CardsRowPanel {
public:
    void OpenPipelinePanel(PipelineID line) override;
    void OpenScratchcardPanel(CounterID counter) override;
    void InitScratchcardPanel(CounterID counter) override;
    sw::Transform* OpenLineAtEquipment(PipelineID line, EquipmentID equipment) override;
    sw::Transform* OpenCardsAtKind(CounterID counter, ScratchcardID card) override;

protected:
    void Init() override;
    void OnDestroy() override;
};

}  // namespace Mirvane
