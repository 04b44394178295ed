// The tasks that walk a customer somewhere and wait for the arrival.
#include "core/Save.h"
#include "customers/CustomerTasks.h"
#include "customers/NPC.h"
#include "progression/GuidePointer.h"

using namespace Mirvane;
using sw::bt::Status;

void GainQueue::OnStart() {
    if (npc)
        npc->SetPathPos();
}

// Wanders until a queue place can be claimed: SetReachQueue() runs before Success, so the claim is
// made by the time the tree moves on. Until then each arrival starts another walk, and with a
// customer present this task does not fail.
Status GainQueue::OnUpdate() {
    if (!npc)
        return Status::Failure;
    if (npc->CanPriorityQueue()) {
        npc->SetReachQueue();
        return Status::Success;
    }
    if (npc->IsReach)
        npc->SetPathPos();
    return Status::Running;
}

void Queueing::OnStart() {
    if (npc)
        npc->SetQueuePos();
}

Status Queueing::OnUpdate() {
    if (!npc)
        return Status::Failure;
    // Walk on the moment the place ahead frees, arrived or not: a customer still heading for
    // its old place would meet the next ticket there, and neither could arrive.
    if (npc->CanNextPos())
        npc->SetQueuePos();
    // Comes before the arrival test, so tickets can also be traded while the customer is still
    // walking.
    npc->TradeTicketIfOvertaken();
    if (!npc->IsReach)
        return Status::Running;
    return npc->CanClearing() ? Status::Success : Status::Running;
}

void ReachDoor::OnStart() {
    if (npc)
        npc->ReachDoor();
}

Status ReachDoor::OnUpdate() {
    if (!npc)
        return Status::Failure;
    if (!npc->IsReach)
        return Status::Running;
    // Applies to tasks flagged isAward, and only while OfficeGuidance is unset in the save; the
    // task succeeds either way.
    if (isAward && !Save::Get(keys::OfficeGuidance)) {
        Save::Set(keys::OfficeBegin, true);
        PointGuideAt(&npc->gameObject());
    }
    return Status::Success;
}

void ReachExitQueue::OnStart() {
    if (npc)
        npc->SetExitQueuePos();
}

Status ReachExitQueue::OnUpdate() {
    if (!npc)
        return Status::Failure;
    return npc->IsReach ? Status::Success : Status::Running;
}

// An area outside the four cases starts no walk, so OnUpdate() then goes by whatever IsReach
// already holds.
void ReachPoint::OnStart() {
    if (!npc)
        return;
    switch (l_ID) {
        case LayerID::架子区:
            npc->SetScratchcardPos();
            break;
        case LayerID::食品区:
            npc->SetFoodPos();
            break;
        case LayerID::乐透台:
            npc->SetLottoPos();
            break;
        case LayerID::中奖台:
            npc->SetWinPos();
            break;
        default:
            break;
    }
}

Status ReachPoint::OnUpdate() {
    if (!npc)
        return Status::Failure;
    return npc->IsReach ? Status::Success : Status::Running;
}

void ReachQueue::OnStart() {
    if (npc)
        npc->SetReachQueuePos();
}

Status ReachQueue::OnUpdate() {
    if (!npc)
        return Status::Failure;
    // Waits on IsReachQueue, not on the IsReach flag the other walks use.
    return npc->IsReachQueue ? Status::Success : Status::Running;
}

void WanderPath::OnStart() {
    if (npc)
        npc->SetPathPos();
}

Status WanderPath::OnUpdate() {
    // Failure is the only way out of wandering: it is returned once the customer can queue, and
    // Success never is.
    if (!npc || npc->CanQueue())
        return Status::Failure;
    if (npc->IsReach)
        npc->SetPathPos();
    return Status::Running;
}
