/*
 * Turns orders into finished batches, driven by MakeScratchcard events. Begin writes the order to
 * the line's record and either starts a job timer or queues the kind; timer ticks add cards to the
 * record until a tick or the timer's end sends Finish. That event comes back here, frees the line,
 * feeds the next waiting order and lists the batch for the cart. isMakeScratchcard and runningKind
 * change together, while the order's card counts live in the record. The static per-line queries
 * answer false or 0 when the line has no record.
 */
#include "production/PipelineManager.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/Save.h"
#include "core/TipsManager.h"
#include "core/TutorialFlags.h"
#include "platform/base/Log.h"
#include "production/CartSpawner.h"
#include "production/LineAnimation.h"
#include "production/LinePanel.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "production/ScratchcardRecord.h"
#include "ui/MainHud.h"
#include "world/CameraMoves.h"

using namespace Mirvane;

namespace {

// A line's record, by any of its identifiers; null after the table's warning.
const PipelineData* Line(PipelineID p) {
    return PipelineRecord::Find(p);
}

// An object that outlives the calls, so WaitingOrders and FinishedBatches can return a reference
// even when a line has no list.
const std::vector<ScratchcardID> kNoOrders;

}  // namespace

void PipelineManager::Init() {
    for (int n = 1; n <= kLineCount; ++n)
        wait2Make[N_ID2P_ID(static_cast<NumberID>(n))] = {};
    EventManager& events = EventManager::Instance();
    for (EventID id : {EventID::UnLockDevice, EventID::MakeScratchcard})
        registrations_.push_back(events.Register(id, [this](int key, const EventArgs& param) {
            DoEvent(static_cast<EventID>(key), param);
        }));
}

void PipelineManager::OnDestroy() {
    // At shutdown the event manager may already be gone, and then there is nothing to unregister
    // from. Otherwise the handlers must go, because they capture this object.
    if (!EventManager::HasInstance())
        return;
    for (const auto& r : registrations_)
        EventManager::Instance().UnRegister(r);
    registrations_.clear();
}

// Queries and forwards ------------------------------------------------------------------------

int PipelineManager::GetPipelineLevel() {
    return PipelineRecord::GetPipelineLevel();
}

bool PipelineManager::PipelineIsUnLock(NumberID numberID) {
    const PipelineData* line = Line(N_ID2P_ID(numberID));
    return line && PipelineRecord(*line).IsUnLock();
}

bool PipelineManager::IsMakeScratchcard(PipelineID p, ScratchcardID s) {
    const PipelineData* line = Line(p);
    return line && PipelineRecord(*line).IsMakeScratchcard(s);
}

bool PipelineManager::IsMakeScratchcard(NumberID n, ScratchcardID s) {
    return IsMakeScratchcard(N_ID2P_ID(n), s);
}

int PipelineManager::ScratchcardCount(PipelineID p, ScratchcardID s) {
    const PipelineData* line = Line(p);
    return line ? PipelineRecord(*line).ScratchcardCount(s) : 0;
}

int PipelineManager::CurrentScratchcardCount(NumberID n, ScratchcardID s) {
    return ScratchcardCount(N_ID2P_ID(n), s);
}

int PipelineManager::RemianMakeCount(PipelineID p, ScratchcardID s) {
    const PipelineData* line = Line(p);
    return line ? PipelineRecord(*line).RemainMakeCount(s) : 0;
}

int PipelineManager::RemianMakeCount(NumberID n, ScratchcardID s) {
    return RemianMakeCount(N_ID2P_ID(n), s);
}

int PipelineManager::GetRate(PipelineID p, ScratchcardID s) {
    const PipelineData* line = Line(p);
    return line ? PipelineRecord(*line).GetRate(s) : 0;
}

void PipelineManager::PutCard(PipelineID p, ScratchcardID s) {
    if (const PipelineData* line = Line(p))
        PipelineRecord(*line).Put(s, p);
}

void PipelineManager::RecordMakeCount(ScratchcardID s, int count) {
    if (const ScratchcardData* card = DataManager::Instance().GetScratchcardData(s))
        ScratchcardRecord(*card).SetRecordMakeCount(count);
}

int PipelineManager::GetRecordMakeCount(ScratchcardID s) {
    const ScratchcardData* card = DataManager::Instance().GetScratchcardData(s);
    return card ? ScratchcardRecord(*card).RecordMakeCount() : 0;
}

bool PipelineManager::CanBuyScratchcard(CounterID counterID, ScratchcardID s) {
    const PipelineData* line = Line(C_ID2P_ID(counterID));
    return line && PipelineRecord(*line).CanBuyScratchcard(s);
}

int PipelineManager::SellScratchcard(CounterID counterID, ScratchcardID s, int count) {
    const PipelineData* line = Line(C_ID2P_ID(counterID));
    return line ? PipelineRecord(*line).SellScratchcard(count, s) : 0;
}

// Jobs ------------------------------------------------------------------------------------------

int PipelineManager::GetMakeCardCount(PipelineID p) const {
    return static_cast<int>(WaitingOrders(p).size()) + (IsRunning(p) ? 1 : 0);
}

bool PipelineManager::AddScratchcard(PipelineID p, ScratchcardID s) {
    const PipelineData* line = Line(p);
    if (!line)
        return false;
    // Recomputed every tick, so an upgrade speeds up the running job at once.
    std::string key = GetKey(p, s);
    // Productivity is per minute and a tick is one second, hence the division by 60. At 150 a
    // minute a tick is worth 2.5 cards: the first adds 2 and carries 0.5, the second reaches 3.0,
    // adds 3 and carries nothing.
    float made = makeMap[key] + GetTotalProductivity(p, s) / 60;
    int whole = static_cast<int>(made);
    makeMap[key] = made - static_cast<float>(whole);
    if (PipelineRecord(*line).AddScratchcard(whole, s) > 0)
        return false;
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Finish, p, s});
    RemoveTimeMap(p, s);
    return true;
}

bool PipelineManager::AddScratchcard(NumberID n, ScratchcardID s) {
    return AddScratchcard(N_ID2P_ID(n), s);
}

void PipelineManager::BeginMakeMakeScratchcard(PipelineID p, ScratchcardID s, int count) {
    const PipelineData* line = Line(p);
    if (!line || !IsLine(p))
        return;
    // Written to the record before the running check, so a queued order has its count stored as
    // well; FinishScratchcard reads it when the order's turn comes.
    PipelineRecord(*line).BeginMakeScratchcard(s, count);
    size_t index = static_cast<size_t>(GetIndex(p));
    if (isMakeScratchcard[index]) {
        wait2Make[p].push_back(s);
        return;
    }
    isMakeScratchcard[index] = true;
    runningKind[index] = s;
    // During the tutorial the order-finish panel ends the first job; it has no timer.
    if (FirstTutorialFinished())
        StartJobTimer(p, s);
}

void PipelineManager::StartJobTimer(PipelineID p, ScratchcardID s) {
    // The map holds one timer per line and kind, so an earlier one is cancelled before its entry
    // is overwritten.
    RemoveTimeMap(p, s);
    float seconds = MakeScratchcardTime(p, s);
    timerMap[GetKey(p, s)] = sw::timer::Start({
        .duration = seconds,
        .interval = 1,
        .time = sw::timer::TimeMode::Real,
        .onUpdate = [this, p, s](const sw::timer::Tick&) { AddScratchcard(p, s); },
        .onComplete =
            [this, p, s] {
                // The planned time is up: whatever is left is made at the finish.
                timerMap.erase(GetKey(p, s));
                // The entry is already erased, so RemoveTimeMap inside FinishScratchcard finds
                // nothing and does not cancel this timer from within its own callback.
                EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Finish, p, s});
            },
    });
}

void PipelineManager::FinishScratchcard(PipelineID p, ScratchcardID s) {
    const PipelineData* line = Line(p);
    if (!line || !IsLine(p))
        return;
    ShowFinishCardNotice();
    FinishLineAnimation(p);
    // Drops the carried fraction, or the next order of this kind on the line would start with it.
    makeMap[GetKey(p, s)] = 0;
    // A job finished early (diamonds, an advertisement, the tutorial) leaves no timer behind.
    RemoveTimeMap(p, s);
    PipelineRecord record(*line);
    // An order with 30 cards left gets those 30 here; one completed by its ticks gets 0.
    record.AddScratchcard(record.RemainMakeCount(s), s);
    record.FinishScratchcard(s);
    // Freed before the next roll is fed, because a Begin that arrives while the line counts as
    // running would only be queued.
    isMakeScratchcard[static_cast<size_t>(GetIndex(p))] = false;
    runningKind[static_cast<size_t>(GetIndex(p))] = ScratchcardID::None;

    std::vector<ScratchcardID>& waiting = wait2Make[p];
    if (waiting.empty()) {
        LoadNextPaper(p);
        return;
    }
    // The next order starts when its roll has been fed in (its Begin is not charged again).
    ScratchcardID next = waiting.front();
    waiting.erase(waiting.begin());
    FeedPaper(p, next, record.RemainMakeCount(next));
}

// With needRemove the loop stops at the first line that has a batch and takes its oldest one.
// Without it nothing is removed and the scan runs on through the later lines, so the call tells
// whether a batch waits, not which one the cart will take.
void PipelineManager::IsFinishCar(PipelineID& p, ScratchcardID& s, bool needRemove) {
    p = PipelineID::None;
    s = ScratchcardID::None;
    for (auto& [line, batches] : cardFinishMap) {
        if (batches.empty())
            continue;
        p = line;
        s = batches.front();
        if (needRemove) {
            batches.erase(batches.begin());
            sw::log::Info("拿走了" + std::string(EnumName(s)));
            return;
        }
    }
}

void PipelineManager::CreateCart() {
    if (isCreateCart)
        return;
    // A spawn that returns false leaves the flag down, so a later call tries again.
    isCreateCart = SpawnCart();
}

// Does nothing when the order has no timer. The handle is copied out first because erasing the
// entry invalidates the iterator, and the entry is gone by the time Cancel runs.
void PipelineManager::RemoveTimeMap(PipelineID p, ScratchcardID s) {
    auto it = timerMap.find(GetKey(p, s));
    if (it == timerMap.end())
        return;
    sw::timer::Timer timer = it->second;
    timerMap.erase(it);
    timer.Cancel();
}

// The line panel ------------------------------------------------------------------------------

void PipelineManager::LeftClick() {
    int level = GetPipelineLevel();
    if (level < 2) {
        TipsManager::Instance().ShowTips("只有一个流水线还不能左移");
        return;
    }
    int number = GetIndex(curPipeline) + 1;
    SwitchLine(number > 1 ? number - 1 : level);
}

void PipelineManager::RightClick() {
    int level = GetPipelineLevel();
    if (level < 2) {
        TipsManager::Instance().ShowTips("只有一个流水线还不能右移");
        return;
    }
    int number = GetIndex(curPipeline) + 1;
    SwitchLine(number < level ? number + 1 : 1);
}

void PipelineManager::SwitchLine(int number) {
    PipelineID target = N_ID2P_ID(static_cast<NumberID>(number));
    // Set before the camera moves, so another click during the move counts on from the new line.
    curPipeline = target;
    // Line numbers start at 1 and buildings at 0. The callback keeps its own copy of target, as it
    // may run after this method has returned.
    MoveCameraToBuilding(LayerID::流水线区, number - 1, [target] {
        EnableCameraTouch(false);
        ShowLineInPanel(target);
    });
}

// Events ----------------------------------------------------------------------------------------

void PipelineManager::DoEvent(EventID eventID, const EventArgs& param) {
    switch (eventID) {
        case EventID::UnLockDevice:
            if (param[0].As<LayerID>() == LayerID::流水线区)
                CreateCart();
            break;
        case EventID::MakeScratchcard:
            OnMakeScratchcard(param);
            break;
        default:
            break;
    }
}

void PipelineManager::OnMakeScratchcard(const EventArgs& param) {
    PipelineID p = param[1].As<PipelineID>();
    ScratchcardID s = param[2].As<ScratchcardID>();
    switch (param[0].As<MakeID>()) {
        case MakeID::Begin:
            BeginMakeMakeScratchcard(p, s, param.size() == 4 ? param[3].As<int>() : 0);
            break;
        case MakeID::Finish:
            // Stops an ID that is no line before cardFinishMap[p] would create an entry for it.
            if (!IsLine(p))
                break;
            FinishScratchcard(p, s);
            cardFinishMap[p].push_back(s);  // where the cart finds it
            break;
        case MakeID::Continue:
            // The line animation feeds the resumed order when there is one; without it the
            // feed is instant.
            if (!HasLineAnimation())
                FeedPaper(p, s, param[3].As<int>());
            break;
        default:
            break;
    }
}

// State for summaries -----------------------------------------------------------------------

bool PipelineManager::IsRunning(PipelineID p) const {
    // IsLine is tested first, since the index of an ID that is no line must not reach the array.
    return IsLine(p) && isMakeScratchcard[static_cast<size_t>(GetIndex(p))];
}

ScratchcardID PipelineManager::RunningOrder(PipelineID p) const {
    return IsRunning(p) ? runningKind[static_cast<size_t>(GetIndex(p))] : ScratchcardID::None;
}

// Uses find because operator[] would add an entry and cannot be called in a const method. The
// reference is to the live queue, so copy it before doing anything that starts or finishes orders.
const std::vector<ScratchcardID>& PipelineManager::WaitingOrders(PipelineID p) const {
    auto it = wait2Make.find(p);
    return it == wait2Make.end() ? kNoOrders : it->second;
}

const std::vector<ScratchcardID>& PipelineManager::FinishedBatches(PipelineID p) const {
    auto it = cardFinishMap.find(p);
    return it == cardFinishMap.end() ? kNoOrders : it->second;
}

// False does not mean the line is idle: a job begun before the first tutorial is finished runs
// without a timer.
bool PipelineManager::HasJobTimer(PipelineID p, ScratchcardID s) const {
    return timerMap.count(GetKey(p, s)) > 0;
}
