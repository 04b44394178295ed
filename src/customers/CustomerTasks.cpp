// The bases, the timed tasks and the one-step tasks of a customer's visit.
#include "customers/CustomerTasks.h"

#include "core/Save.h"
#include "customers/NPC.h"
#include "platform/base/Log.h"
#include "progression/OfficeManager.h"
#include "world/MapEffects.h"

using namespace Mirvane;
using sw::bt::Status;

namespace {

void LogMissingNpc(std::string_view task) {
    sw::log::Error("不存在NPC组件，无法使用" + std::string(task) + "行为");
}

}  // namespace

// Bases --------------------------------------------------------------------------------------

void NpcAction::OnSetup() {
    // npc stays null when the component is missing, so each task step must check it before use.
    npc = GetOwnerComponent<NPC>();
    if (!npc)
        LogMissingNpc(task_);
}

void NpcCondition::OnSetup() {
    npc = GetOwnerComponent<NPC>();
    if (!npc)
        LogMissingNpc(task_);
}

// Call it once per update, since each call adds a frame. The frame is added before the comparison:
// with awaitTime 1 and frames of 0.4 s, curTime reads 0.4, 0.8, 1.2 and the third update returns
// true. An awaitTime of 0 is over on the first update.
bool NpcTimedAction::Waited() {
    curTime += deltaTime();
    return awaitTime <= curTime;
}

// Timed tasks --------------------------------------------------------------------------------

void AcceptWin::OnStart() {
    NpcTimedAction::OnStart();
    PlayMapParticle("Lotto");
}

Status AcceptWin::OnUpdate() {
    if (!npc)
        return Status::Failure;
    if (!Waited())
        return Status::Running;
    npc->AcceptWin();
    return Status::Success;
}

void BuyFood::OnStart() {
    NpcTimedAction::OnStart();
    if (!npc)
        return;
    // The bar only mirrors the wait. It gets no callback, because Waited decides when the step
    // ends. The food is bought at the start, unlike the scratchcard, which is bought once the wait
    // is over.
    npc->ShowProgress(awaitTime, {});
    npc->BuyFood();
}

Status BuyFood::OnUpdate() {
    if (!npc)
        return Status::Failure;
    if (!Waited())
        return Status::Running;
    // Failure here also means that IsFinishFood holds, so the parent node cannot tell it from a
    // missing NPC.
    return npc->IsFinishFood() ? Status::Failure : Status::Success;
}

void BuyScratchcard::OnStart() {
    NpcTimedAction::OnStart();
    if (npc)
        npc->ShowProgress(awaitTime, {});
}

Status BuyScratchcard::OnUpdate() {
    if (!npc)
        return Status::Failure;
    if (!Waited())
        return Status::Running;
    npc->BuyScratchcard();
    // Asked after the purchase, so that the answer takes this card into account.
    return npc->IsFinishScratchcard() ? Status::Failure : Status::Success;
}

void ClearingQueue::OnStart() {
    const bool tutorial = !Save::Get(keys::FinishGuidance);
    // Chosen anew at every start, so any awaitTime set beforehand is overwritten and a changed
    // cashier time applies from the next checkout. It must be set before ShowProgress, or the bar
    // and the wait would differ.
    awaitTime = tutorial ? kTutorialSeconds : OfficeManager::CashierTime();
    NpcTimedAction::OnStart();
    if (npc)
        npc->ShowProgress(awaitTime, {});
}

Status ClearingQueue::OnUpdate() {
    if (!npc)
        return Status::Failure;
    if (!Waited())
        return Status::Running;
    npc->Clearing(win);
    return Status::Success;
}

Status Lotto::OnUpdate() {
    if (!npc)
        return Status::Failure;
    if (!Waited())
        return Status::Running;
    npc->JoinLotto();
    return Status::Success;
}

void WaitCounter::OnStart() {
    // This task has its own clock instead of NpcTimedAction's, so it must reset it here; otherwise
    // a second run would begin with the time of the first.
    curTime = 0;
    if (npc)
        npc->WaitCounter(waitTime);
}

Status WaitCounter::OnUpdate() {
    if (!npc)
        return Status::Failure;
    curTime += deltaTime();
    // Ends at whichever comes first. With waitTime 10, a customer able to buy at 3 s succeeds at 3
    // s, otherwise at 10 s. Both cases give Success, so a later step has to ask CanBuy again, as
    // ExitCounter does.
    return waitTime <= curTime || npc->CanBuy() ? Status::Success : Status::Running;
}

// One-step tasks -----------------------------------------------------------------------------

void ExitCounter::OnStart() {
    if (!npc)
        return;
    // All the work happens once, at the start; OnUpdate only reports whether there was an NPC.
    // CanBuy is asked after leaving the counter, which gives a customer whose wait ran out a last
    // chance to buy.
    npc->ExitCounter();
    if (npc->CanBuy())
        npc->BuyScratchcard();
}

Status ExitCounter::OnUpdate() {
    return npc ? Status::Success : Status::Failure;
}

void ExitQueue::OnStart() {
    if (npc)
        npc->ExitQueue();
}

Status ExitQueue::OnUpdate() {
    return npc ? Status::Running : Status::Failure;
}

void FirmScratchcard::OnStart() {
    if (npc)
        npc->FirmScratchcard();
}

Status FirmScratchcard::OnUpdate() {
    return npc ? Status::Success : Status::Failure;
}

void PassCounter::OnStart() {
    if (npc)
        npc->PassCounter();
}

Status PassCounter::OnUpdate() {
    return npc ? Status::Success : Status::Failure;
}
