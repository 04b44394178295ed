/*
 * Registers the node under the name "ShowLotto" and shows the button when it starts.
 */
#include "lotto/LottoTasks.h"

#include "ui/PowerBallButton.h"

namespace Mirvane {

void ShowLotto::OnStart() {
    ShowPowerBallButton();
}

void RegisterLottoTasks() {
    sw::bt::NodeRegistry::Register<ShowLotto>("ShowLotto");
}

}  // namespace Mirvane
