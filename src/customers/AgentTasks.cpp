// The rich man's task, Seek for any agent, and the registration of every customer task.
#include "core/EventManager.h"
#include "customers/CustomerTasks.h"
#include "customers/RichMan.h"
#include "platform/base/Log.h"
#include "platform/bt/Blackboard.h"

using namespace Mirvane;
using sw::bt::Status;

// The pointer is fetched once and kept raw; when it is null, OnStart does nothing and OnUpdate
// answers Failure.
void ReachDance::OnSetup() {
    man = GetOwnerComponent<RichMan>();
    if (!man)
        sw::log::Error("不存在RichMan组件，无法使用ReachDance行为");
}

// Gives the walking order once per run of the task; go2Dance picks the direction. Progress is read
// later from the man's own Exit flag, not from a callback.
void ReachDance::OnStart() {
    if (!man)
        return;
    if (go2Dance)
        man->SetDoorPos();
    else
        man->ExitDoor();
}

Status ReachDance::OnUpdate() {
    if (!man)
        return Status::Failure;
    // The && is evaluated before the ?:, so Success needs both go2Dance and man->Exit. With
    // go2Dance false the task answers Running for as long as it is updated, even when Exit is set.
    return go2Dance && man->Exit ? Status::Success : Status::Running;
}

// The agent is resolved again at each start, the shared variable first and the tree's own object
// second, so one Seek node can move a different agent from run to run.
void Seek::OnStart() {
    _ai = agent.Get();
    if (!_ai)
        _ai = sw::Handle<AIComponent>(GetOwnerComponent<AIComponent>());
    if (!_ai) {
        sw::log::Error("不存在AIComponent组建，无法使用Seek行为");
        return;
    }
    // No callback is passed, as OnUpdate polls IsReach instead. An unknown TargetId does not block
    // the tree: the refused order counts as arrived at the next movement step, so Seek still
    // succeeds and sends its event.
    _ai->SetPos(PointManager::Instance().FindNode(TargetId), PathRange);
}

Status Seek::OnUpdate() {
    // Resolved through the handle on every update, because the agent may go away while the task is
    // running; a start that found no agent ends here too.
    AIComponent* ai = _ai.Get();
    if (!ai)
        return Status::Failure;
    // IsReach belongs to the agent's current order. If something else redirects the agent
    // meanwhile, this waits for that later order.
    if (!ai->IsReach)
        return Status::Running;
    // Left of :: the compiler looks up types and namespaces only, so the member that shares the
    // enum's name does not get in the way here.
    if (EventID != EventID::None)
        EventManager::Instance().Send(EventID, Payload());
    return Status::Success;
}

// Builds the arguments in the order of Params. A skipped entry leaves no gap: with Params a, b, c
// and b unknown, c arrives at index 1, so listeners that read by position depend on each name
// resolving.
EventArgs Seek::Payload() const {
    // Objects and components have no place in an event payload; they are left out.
    EventArgs args;
    const sw::bt::Blackboard& board = blackboard();
    for (const std::string& name : Params) {
        const int slot = board.IndexOf(name);
        if (slot < 0) {
            sw::log::Warning("Seek行为的参数<color=red>" + name + "</color>不是树的共享变量");
            continue;
        }
        std::visit(
            [&args](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                // if constexpr removes the push for other types at compile time, so EventValue
                // need not be constructible from everything a blackboard slot can hold.
                if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> ||
                              std::is_same_v<V, float> || std::is_same_v<V, std::string>)
                    args.push_back(sw::EventValue(value));
            },
            board.At(slot));
    }
    return args;
}

// The string is the key a tree names its task by and is separate from the name used in error logs:
// ReachPoint is registered as such but logs as ReachBuyPoint. A new task needs its own line here.
void RegisterCustomerTasks() {
    using sw::bt::NodeRegistry;
    NodeRegistry::Register<AcceptWin>("AcceptWin");
    NodeRegistry::Register<BuyFood>("BuyFood");
    NodeRegistry::Register<BuyScratchcard>("BuyScratchcard");
    NodeRegistry::Register<ClearingQueue>("ClearingQueue");
    NodeRegistry::Register<ExitCounter>("ExitCounter");
    NodeRegistry::Register<ExitQueue>("ExitQueue");
    NodeRegistry::Register<FirmScratchcard>("FirmScratchcard");
    NodeRegistry::Register<GainQueue>("GainQueue");
    NodeRegistry::Register<Lotto>("Lotto");
    NodeRegistry::Register<PassCounter>("PassCounter");
    NodeRegistry::Register<Queueing>("Queueing");
    NodeRegistry::Register<ReachDoor>("ReachDoor");
    NodeRegistry::Register<ReachExitQueue>("ReachExitQueue");
    NodeRegistry::Register<ReachPoint>("ReachPoint");
    NodeRegistry::Register<ReachQueue>("ReachQueue");
    NodeRegistry::Register<WaitCounter>("WaitCounter");
    NodeRegistry::Register<WanderPath>("WanderPath");
    NodeRegistry::Register<JudgmentCanBuy>("JudgmentCanBuy");
    NodeRegistry::Register<JudgmentExit>("JudgmentExit");
    NodeRegistry::Register<JudgmentFood>("JudgmentFood");
    NodeRegistry::Register<JudgmentIsWaitNpc>("JudgmentIsWaitNpc");
    NodeRegistry::Register<JudgmentLotto>("JudgmentLotto");
    NodeRegistry::Register<JudgmentPass>("JudgmentPass");
    NodeRegistry::Register<JudgmentQueue>("JudgmentQueue");
    NodeRegistry::Register<JudgmentScratchcard>("JudgmentScratchcard");
    NodeRegistry::Register<JudgmentWin>("JudgmentWin");
    NodeRegistry::Register<ReachDance>("ReachDance");
    NodeRegistry::Register<Seek>("Seek");
}

namespace {
// Templates load their trees when they are first made, so the tasks must be known before any
// scene or template is read; the library is linked whole, so this runs at start-up.
const bool kTasksRegistered = [] {
    RegisterCustomerTasks();
    return true;
}();
}  // namespace
