#pragma once
// The behaviour-tree tasks customers and the rich man are built from, and Seek for any moving
// agent. Each task is a thin step over the agent's operations: it fetches its agent once when
// the tree is made (logging the missing component), and without it answers failure.
#include <string>
#include <string_view>
#include <vector>

#include "customers/AIComponent.h"
#include "customers/TaskFields.h"
#include "platform/bt/Node.h"
#include "platform/bt/NodeRegistry.h"

class NPC;
class RichMan;

// Bases ----------------------------------------------------------------------------------------

class NpcAction : public sw::bt::Action {
protected:
    explicit NpcAction(std::string_view task) : task_(task) {}
    void OnSetup() override;
    NPC* npc = nullptr;

private:
    std::string_view task_;
};

class NpcCondition : public sw::bt::Condition {
protected:
    explicit NpcCondition(std::string_view task) : task_(task) {}
    void OnSetup() override;
    bool Check() final { return npc && Holds(); }
    virtual bool Holds() = 0;
    NPC* npc = nullptr;

private:
    std::string_view task_;
};

// Waits awaitTime seconds of game time, counted from the task's start.
class NpcTimedAction : public NpcAction {
public:
    float awaitTime = 1;
    float curTime = 0;

protected:
    using NpcAction::NpcAction;
    void OnStart() override { curTime = 0; }
    // Adds the frame; true on the first update where the wait is over.
    bool Waited();
};

// Timed tasks -------------------------------------------------------------------------------

class AcceptWin : public NpcTimedAction {
public:
    AcceptWin() : NpcTimedAction("AcceptWin") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class BuyFood : public NpcTimedAction {
public:
    BuyFood() : NpcTimedAction("BuyFood") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class BuyScratchcard : public NpcTimedAction {
public:
    BuyScratchcard() : NpcTimedAction("BuyScratchcard") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class ClearingQueue : public NpcTimedAction {
public:
    // Seconds a checkout takes while the tutorial runs.
    static constexpr float kTutorialSeconds = 2;
    bool win = false;
    static void Declare(sw::bt::NodeSpec<ClearingQueue>& fields) {
        fields.Field("win", &ClearingQueue::win);
    }
    ClearingQueue() : NpcTimedAction("ClearingQueue") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class Lotto : public NpcTimedAction {
public:
    Lotto() : NpcTimedAction("Lotto") { awaitTime = 2; }

protected:
    sw::bt::Status OnUpdate() override;
};

class WaitCounter : public NpcAction {
public:
    float waitTime = 10;
    float curTime = 0;
    static void Declare(sw::bt::NodeSpec<WaitCounter>& fields) {
        fields.Field("waitTime", &WaitCounter::waitTime);
    }
    WaitCounter() : NpcAction("WaitCounter") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// One-step tasks ----------------------------------------------------------------------------

class ExitCounter : public NpcAction {
public:
    ExitCounter() : NpcAction("ExitCounter") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// Walks back to the car; the customer is recycled on arrival, so this never succeeds.
class ExitQueue : public NpcAction {
public:
    ExitQueue() : NpcAction("ExitQueue") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class FirmScratchcard : public NpcAction {
public:
    FirmScratchcard() : NpcAction("FirmScratchcard") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class PassCounter : public NpcAction {
public:
    PassCounter() : NpcAction("PassCounter") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// Walking tasks -----------------------------------------------------------------------------

// Wanders until a reserved queue place is free, then commits to the shortest queue.
class GainQueue : public NpcAction {
public:
    GainQueue() : NpcAction("GainQueue") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class Queueing : public NpcAction {
public:
    Queueing() : NpcAction("Queueing") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class ReachDoor : public NpcAction {
public:
    // The prize winner's exit: it starts the office tutorial while that is not yet done.
    bool isAward = false;
    static void Declare(sw::bt::NodeSpec<ReachDoor>& fields) {
        fields.Field("isAward", &ReachDoor::isAward);
    }
    ReachDoor() : NpcAction("ReachDoor") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class ReachExitQueue : public NpcAction {
public:
    ReachExitQueue() : NpcAction("ReachExitQueue") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class ReachPoint : public NpcAction {
public:
    Mirvane::LayerID l_ID = Mirvane::LayerID::None;
    static void Declare(sw::bt::NodeSpec<ReachPoint>& fields) {
        fields.Required("l_ID", &ReachPoint::l_ID);
    }
    ReachPoint() : NpcAction("ReachBuyPoint") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

class ReachQueue : public NpcAction {
public:
    ReachQueue() : NpcAction("ReachQueue") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// Wanders while every queue is full; fails the frame a place frees up.
class WanderPath : public NpcAction {
public:
    WanderPath() : NpcAction("WanderPath") {}

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// Conditions --------------------------------------------------------------------------------

class JudgmentCanBuy : public NpcCondition {
public:
    JudgmentCanBuy() : NpcCondition("JudgmentCanBuy") {}

protected:
    bool Holds() override;
};

class JudgmentExit : public NpcCondition {
public:
    JudgmentExit() : NpcCondition("JudgmentExit") {}

protected:
    bool Holds() override;
};

class JudgmentFood : public NpcCondition {
public:
    JudgmentFood() : NpcCondition("JudgmentFood") {}

protected:
    bool Holds() override;
};

class JudgmentIsWaitNpc : public NpcCondition {
public:
    JudgmentIsWaitNpc() : NpcCondition("JudgmentIsWaitNpc") {}

protected:
    bool Holds() override;
};

class JudgmentLotto : public NpcCondition {
public:
    JudgmentLotto() : NpcCondition("JudgmentLotto") {}

protected:
    bool Holds() override;
};

class JudgmentPass : public NpcCondition {
public:
    JudgmentPass() : NpcCondition("JudgmentPass") {}

protected:
    bool Holds() override;
};

// Succeeding commits the customer to the shortest queue (its count is raised already).
class JudgmentQueue : public NpcCondition {
public:
    JudgmentQueue() : NpcCondition("JudgmentQueue") {}

protected:
    bool Holds() override;
};

class JudgmentScratchcard : public NpcCondition {
public:
    JudgmentScratchcard() : NpcCondition("JudgmentScratchcard") {}

protected:
    bool Holds() override;
};

class JudgmentWin : public NpcCondition {
public:
    Mirvane::WinID winID = Mirvane::WinID::None;
    static void Declare(sw::bt::NodeSpec<JudgmentWin>& fields) {
        fields.Required("winID", &JudgmentWin::winID);
    }
    JudgmentWin() : NpcCondition("JudgmentWin") {}

protected:
    bool Holds() override;
};

// The rich man and any agent ----------------------------------------------------------------

class ReachDance : public sw::bt::Action {
public:
    bool go2Dance = false;
    static void Declare(sw::bt::NodeSpec<ReachDance>& fields) {
        fields.Field("go2Dance", &ReachDance::go2Dance);
    }

protected:
    void OnSetup() override;
    void OnStart() override;
    sw::bt::Status OnUpdate() override;

private:
    RichMan* man = nullptr;
};

// Walks an agent to the waypoint TargetId on the graph PathRange; on arrival sends EventID
// (unless None) with the named shared variables as its payload.
class Seek : public sw::bt::Action {
public:
    std::string TargetId;
    Mirvane::PathRange PathRange = Mirvane::PathRange::室内;
    Mirvane::EventID EventID = Mirvane::EventID::None;
    std::vector<std::string> Params;
    // The agent to move; the AIComponent on the tree's object when not given.
    sw::bt::Shared<sw::Handle<Mirvane::AIComponent>> agent;
    static void Declare(sw::bt::NodeSpec<Seek>& fields) {
        fields.Required("TargetId", &Seek::TargetId)
            .Field("PathRange", &Seek::PathRange)
            .Field("EventID", &Seek::EventID)
            .Field("Params", &Seek::Params)
            .Field("agent", &Seek::agent);
    }

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;

private:
    Mirvane::EventArgs Payload() const;
    sw::Handle<Mirvane::AIComponent> _ai;
};

// Registers every task above with the tree loader (also done once at start-up).
void RegisterCustomerTasks();
