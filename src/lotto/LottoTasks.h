#pragma once
// The lotto stage's node for the tutorial's trees.
#include "platform/bt/Node.h"
#include "platform/bt/NodeRegistry.h"

namespace Mirvane {

// Presents the main screen's power-ball button when it starts, then succeeds.
class ShowLotto : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<ShowLotto>&) {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override { return sw::bt::Status::Success; }
};

void RegisterLottoTasks();

}  // namespace Mirvane
