// The customer's questions to its tree.
#include "customers/CustomerTasks.h"
#include "customers/NPC.h"
#include "customers/NPCManager.h"

bool JudgmentCanBuy::Holds() {
    return npc->CanBuy();
}

bool JudgmentExit::Holds() {
    if (!npc->IsExit())
        return false;
    // Asking has a side effect: each yes raises the tally, so a tree that asks twice counts the
    // same customer twice.
    ++NPCManager::Instance().tally.leftEmptyHanded;
    return true;
}

bool JudgmentFood::Holds() {
    return !npc->IsFinishFood();
}

bool JudgmentIsWaitNpc::Holds() {
    // Fails when another waiting customer holds the point.
    return !npc->IsWaitNpc();
}

bool JudgmentLotto::Holds() {
    return npc->CanJionLotto();
}

bool JudgmentPass::Holds() {
    return npc->IsPassCounter();
}

bool JudgmentQueue::Holds() {
    if (!npc->CanQueue())
        return false;
    // A yes also commits the customer: this moves it to the Queue stage and stores the
    // QueueCounterNum that SetReachQueuePos and GetQueueNumber rely on.
    npc->SetReachQueue();
    return true;
}

bool JudgmentScratchcard::Holds() {
    return !npc->IsFinishScratchcard();
}

bool JudgmentWin::Holds() {
    return npc->winID == winID;
}
