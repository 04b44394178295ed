#include "vehicles/VehicleNodes.h"

#include "platform/bt/Blackboard.h"
#include "vehicles/CarTasks.h"
#include "vehicles/CartTasks.h"
#include "vehicles/PaperCarTasks.h"

void StoreTarget(sw::bt::Blackboard& board, sw::Component& made) {
    constexpr const char* kTarget = "target";
    int slot = board.IndexOf(kTarget);
    if (slot >= 0 && board.Declaration(slot).type == sw::bt::VarType::Object)
        board.Set(kTarget, &made.gameObject());
    else
        board.Set(kTarget, &made);  // a component variable, or logged as undeclared
}

void RegisterVehicleNodes() {
    RegisterCarTasks();
    RegisterPaperCarTasks();
    RegisterCartTasks();
}

namespace {

// Before any template names a vehicle tree.
const bool kVehicleNodesRegistered = [] {
    RegisterVehicleNodes();
    return true;
}();

}  // namespace
