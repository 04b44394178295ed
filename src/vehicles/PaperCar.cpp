/*
 * Carries one paper truck through a visit, each step started by a behaviour-tree task that then
 * watches a flag. SetReachBacking and ExitTransport drive to a point, while SetBacking reverses
 * along the bay's curve and chains into PaperTransport, whose callback sets FinishBack. Trucks are
 * reused, so Init must reset what the last visit left behind.
 */
#include "vehicles/PaperCar.h"

#include "platform/base/Log.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "production/PipelineManager_A.h"
#include "vehicles/ParkingPath.h"
#include "vehicles/PathDrive.h"

using namespace Mirvane;

void PaperCar::Init(int machineIndex, ParkingPath* backingPath) {
    MachineIndex = machineIndex;
    path = backingPath;
    // Still true from an earlier visit, it would let the Backing task succeed before any paper is
    // unloaded.
    FinishBack = false;
    if (!bt)
        bt = gameObject().GetComponent<sw::bt::BehaviorTree>();
    if (bt) {
        bt->SetEnabled(true);
        bt->Restart();
    }
}

void PaperCar::SetReachBacking() {
    SetPos(PointManager::Instance().FindNode(PaperCarArea::倒车点, MachineIndex), PathRange::外围);
}

void PaperCar::SetBacking() {
    ParkingPath* bay = path.Get();
    if (!bay) {
        // No curve to reverse along (logged when it was looked up): unload where it stands so
        // the paper still arrives and the truck can leave.
        sw::log::Warning(gameObject().name() + "没有倒车路径, 就地卸纸");
        PaperTransport();
        return;
    }
    DriveAlong(transform(), bay->Path(), MoveSpeed, true, [this] { PaperTransport(); });
}

void PaperCar::PaperTransport() {
    // Unloading ends later, so the callback holds a handle, which reads as null if the truck is
    // gone by then.
    sw::Handle<PaperCar> self(this);
    PipelineManager_A::Instance().PaperTransport(MachineIndex, [self] {
        if (PaperCar* truck = self.Get())
            truck->FinishBack = true;
    });
}

void PaperCar::ExitTransport() {
    if (bt)
        bt->SetEnabled(true);
    SetPos(PointManager::Instance().FindNode(PaperCarArea::终点, 0), PathRange::外围);
}

void PaperCar::RecycleSelf(bool includeChild) {
    if (bt)
        bt->SetEnabled(false);
    AIComponent::RecycleSelf(includeChild);
}

void PaperCar::OnRecycle() {
    sw::tween::Kill(&transform());
    AIComponent::OnRecycle();
}
