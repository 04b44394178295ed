/*
 * Keeps the books that customers share: prizes waiting for a winner, counter spots, cashier queues
 * and running totals. Events add pending prizes and queues, and each customer created takes at
 * most one prize. At the checkout the order of calls matters: SetReachQueue commits a customer to
 * a queue, GetNumber draws its ticket, and ClaimPrize or FinishQueue serves the head. Places are
 * computed from ticket and head instead of being stored, so serving one customer moves up everyone
 * behind it.
 */
#include "customers/NPCManager.h"

#include <algorithm>
#include <cmath>

#include "core/DataManager.h"
#include "core/ExtendTool.h"
#include "core/LayerID.h"
#include "core/PoolManager.h"
#include "core/Save.h"
#include "core/TutorialFlags.h"
#include "customers/IncomeBoost.h"
#include "customers/NPC.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "production/PipelineManager.h"
#include "production/ProductionIds.h"
#include "progression/OfficeManager.h"
#include "progression/ResearchValues.h"
#include "shop/CounterRecord.h"
#include "shop/FoodStoreManager.h"

using namespace Mirvane;

namespace {

constexpr int kFoodCount = 6;
// Research items 新食品区1..6 open the food areas 1..6.
constexpr int kFirstFoodResearch = static_cast<int>(ResearchItemID::新食品区1);
// 柜台1增加柜台收益1; each counter's pair of income items follows eight items later.
constexpr int kFirstCounterIncome = static_cast<int>(ResearchItemID::柜台1增加柜台收益1);
constexpr int kResearchPerCounter = 8;
// Width in game seconds of one slot in tally.billsPerTenMinutes; changing it changes what that
// list means.
constexpr double kTallySeconds = 600;

}  // namespace

void NPCManager::Init() {
    carWinCount = 0;
    priorityCount = 0;
    lottoWind = false;
    // Both maps get a row for each counter index 0..5. The lookups below treat a missing row as a
    // bad index, so this must run before a customer asks for a spot.
    for (int c = 0; c < kCounterCount; ++c) {
        waitMap[c] = {};
        pointOwners[c] = {};
    }
    // Queue keys run 0, 1, 2 without gaps, which lets the Upgrade handler use QueueCount() as the
    // next free key.
    for (int k = 0; k < OfficeManager::CashierCount(); ++k)
        AddQueue(k);
    EventManager& events = EventManager::Instance();
    // The callback captures this, so the registrations are kept and must be undone before the
    // manager goes away.
    for (EventID id : {EventID::MakeScratchcard, EventID::LottoStateChange, EventID::Upgrade})
        registrations_.push_back(events.Register(id, [this](int key, const EventArgs& param) {
            DoEvent(static_cast<EventID>(key), param);
        }));
}

void NPCManager::OnDestroy() {
    // At shutdown the event manager may already be gone, and then there is nothing left to
    // unregister from.
    if (!EventManager::HasInstance())
        return;
    for (const auto& r : registrations_)
        EventManager::Instance().UnRegister(r);
    registrations_.clear();
}

// Next ticket and head both start at 0, so the first customer draws ticket 0 and stands at place
// 0. Use it only for a new key: on a running queue it would restart the numbering while customers
// still hold tickets.
void NPCManager::AddQueue(int key) {
    queueCount[key] = 0;
    queueNum[key] = 0;
    queueHead[key] = 0;
}

// Creation -----------------------------------------------------------------------------------

NPC* NPCManager::CreateNpc(int index, int order) {
    // Both steps that can fail come before a pending prize is taken, so a failed creation does not
    // use one up.
    PointNode* boarding = PointManager::Instance().FindNode(NpcArea::上车点, index, order);
    if (!boarding)
        return nullptr;
    NPC* npc = PoolManager::Instance().CreateObj<NPC>("NPC", boarding->Position());
    if (!npc)
        return nullptr;
    // A pending lotto winner goes before pending card winners; one prize per customer.
    WinID winner = WinID::None;
    if (lottoWind) {
        lottoWind = false;
        winner = WinID::Lotto;
    } else if (carWinCount > 0) {
        --carWinCount;
        winner = WinID::Card;
    }
    const bool vip = OfficeManager::IsVip();
    npc->Init(index, order, winner, vip);
    ++tally.customers;
    // Until the first tutorial is finished each new customer replaces the handle, so it refers to
    // the latest one.
    if (!FirstTutorialFinished())
        GuidNpc = sw::Handle<NPC>(npc);
    return npc;
}

// Plans --------------------------------------------------------------------------------------

std::vector<int> NPCManager::GetCounterIndexs() const {
    std::vector<int> indexes;
    for (const CounterData& data : DataManager::Instance().GetAllCounterData()) {
        CounterRecord counter(data);
        // Counters with nothing on offer are left out, so the plan can be empty. Counter number 3
        // enters it as index 2.
        if (!counter.GetIsLockScratchcardID().empty())
            indexes.push_back(counter.Number() - 1);
    }
    ExtendTool::Shuffle(indexes);
    return indexes;
}

std::vector<int> NPCManager::GetFoodLock() const {
    std::vector<int> foods;
    for (int i = 1; i <= kFoodCount; ++i)
        if (GetValue(static_cast<ResearchItemID>(kFirstFoodResearch + i - 1)) != 0)
            foods.push_back(i);
    ExtendTool::Shuffle(foods);
    return foods;
}

std::deque<PointNode*> NPCManager::GetFoodPoints() const {
    std::deque<PointNode*> points;
    // A food without an interaction point is skipped, and the rest keep their shuffled order.
    for (int food : GetFoodLock())
        if (PointNode* point = GetFoodPoint(food))
            points.push_back(point);
    return points;
}

PointNode* NPCManager::GetFoodPoint(int foodIndex) const {
    return PointManager::Instance().FindNode(static_cast<FoodArea>(foodIndex));
}

// Standing points ----------------------------------------------------------------------------

const std::array<bool, NPCManager::kStandingPoints>* NPCManager::Points(int countIndex) const {
    // Uses find because operator[] would quietly add a row for an unknown index. WaitCounter and
    // ExitCounter index the map only after this check has passed.
    auto it = waitMap.find(countIndex);
    if (it == waitMap.end()) {
        sw::log::Error("不存在柜台序号<color=red>" + std::to_string(countIndex) + "</color>");
        return nullptr;
    }
    return &it->second;
}

PointNode* NPCManager::GetCounterPoint(int countIndex, int index) const {
    return PointManager::Instance().FindNode(NpcArea::柜台, countIndex, index);
}

bool NPCManager::IsWaitNpc(int countIndex, int index) const {
    const auto* points = Points(countIndex);
    return points && index >= 0 && index < kStandingPoints && (*points)[static_cast<size_t>(index)];
}

// Marks a spot as held by a waiting customer. This is separate from the claim in pointOwners, and
// neither record updates the other, so callers must maintain both.
void NPCManager::WaitCounter(int countIndex, int index) {
    if (Points(countIndex) && index >= 0 && index < kStandingPoints)
        waitMap[countIndex][static_cast<size_t>(index)] = true;
}

void NPCManager::ExitCounter(int countIndex, int index) {
    if (Points(countIndex) && index >= 0 && index < kStandingPoints)
        waitMap[countIndex][static_cast<size_t>(index)] = false;
}

// Looks at waiting marks, not claims: with six spots claimed but only five marked, the counter is
// not full. An unknown index also answers false.
bool NPCManager::IsFullCounter(int countIndex) const {
    const auto* points = Points(countIndex);
    return points && std::all_of(points->begin(), points->end(), [](bool held) { return held; });
}

bool NPCManager::ClaimCounterPoint(int countIndex, int index, const NPC* who) {
    if (!Points(countIndex) || index < 0 || index >= kStandingPoints)
        return false;
    // A reference into the map, so the assignment below stores the claim. The row exists because
    // Init fills both maps with the same keys.
    const NPC*& owner = pointOwners[countIndex][static_cast<size_t>(index)];
    if (owner && owner != who)
        return false;
    owner = who;
    return true;
}

void NPCManager::ReleaseCounterPoint(int countIndex, int index, const NPC* who) {
    auto it = pointOwners.find(countIndex);
    if (it == pointOwners.end() || index < 0 || index >= kStandingPoints)
        return;
    // Comparing owners means a late release by a former holder leaves the new holder's claim in
    // place.
    const NPC*& owner = it->second[static_cast<size_t>(index)];
    if (owner == who)
        owner = nullptr;
}

bool NPCManager::IsClaimedByOther(int countIndex, int index, const NPC* who) const {
    auto it = pointOwners.find(countIndex);
    if (it == pointOwners.end() || index < 0 || index >= kStandingPoints)
        return false;
    const NPC* owner = it->second[static_cast<size_t>(index)];
    return owner && owner != who;
}

// Selling ------------------------------------------------------------------------------------

bool NPCManager::CanBuyScratchcard(CounterID counter, ScratchcardID kind) {
    return PipelineManager::CanBuyScratchcard(counter, kind);
}

int NPCManager::BuyScratchcard(CounterID counter, ScratchcardID kind) {
    int sold =
        PipelineManager::SellScratchcard(counter, kind, OfficeManager::ConsumptionQuantity());
    // This is static, so a sale can go through without a manager; it is then just not tallied. The
    // tally takes the number really sold, not the quantity asked for.
    if (HasInstance())
        Instance().tally.cardsSold += sold;
    return sold;
}

// Queues -------------------------------------------------------------------------------------

int NPCManager::GetQueueMinCounter() const {
    if (queueCount.empty())
        return 0;
    // Only a strictly shorter queue takes over: ties keep the lower index.
    auto best = queueCount.begin();
    for (auto it = queueCount.begin(); it != queueCount.end(); ++it)
        if (it->second < best->second)
            best = it;
    return best->first;
}

// With queues of 5 and 4 a customer may still join, as the shortest is below the limit; with 5 and
// 5 it may not.
bool NPCManager::CanQueue() const {
    if (priorityCount > 0 || queueCount.empty())
        return false;
    return queueCount.at(GetQueueMinCounter()) < maxQueueCount;
}

// Applies the same length limit as CanQueue but ignores open reservations. A true answer changes
// state, so ask once per place: with two reservations, the first success leaves one and ordinary
// customers stay blocked.
bool NPCManager::CanPriorityQueue() {
    if (queueCount.empty() || queueCount.at(GetQueueMinCounter()) > maxQueueCount - 1)
        return false;
    // A place taken without a reservation leaves the count at 0 instead of owing one.
    priorityCount = std::max(0, priorityCount - 1);
    return true;
}

int NPCManager::SetReachQueue() {
    const int queue = GetQueueMinCounter();
    // Counted on commitment, before a ticket is drawn, so customers still on their way already
    // weigh in the choice of the shortest queue.
    ++queueCount[queue];
    return queue;
}

bool NPCManager::ValidQueue(int counterNum) const {
    if (queueCount.count(counterNum))
        return true;
    sw::log::Error("不存在收银队列<color=red>" + std::to_string(counterNum) + "</color>");
    return false;
}

int NPCManager::GetNumber(int counterNum) {
    if (!ValidQueue(counterNum))
        return 0;
    return queueNum[counterNum]++;
}

// With the head at 3, ticket 5 is at place 2, and at place 1 once the head is served. A ticket
// already served gives a negative place.
int NPCManager::GetOrder(int counterNum, int num) const {
    if (!ValidQueue(counterNum))
        return 0;
    return num - queueHead.at(counterNum);
}

PointNode* NPCManager::GetReachQueuePoint(int counterNum) const {
    // Order 5 is the entry point, one past places 0..4 of a full queue.
    return PointManager::Instance().FindNode(NpcArea::排队, counterNum, maxQueueCount);
}

PointNode* NPCManager::GetQueuePoint(int counterNum, int num) const {
    return PointManager::Instance().FindNode(NpcArea::排队, counterNum, GetOrder(counterNum, num));
}

void NPCManager::HoldTicket(int counterNum, int num, NPC* holder) {
    ticketHolders_[counterNum][num] = holder;
}

// Removes the entry only if it still names this holder, so after a trade a customer cannot erase
// the ticket's new owner.
void NPCManager::DropTicket(int counterNum, int num, const NPC* holder) {
    auto queue = ticketHolders_.find(counterNum);
    if (queue == ticketHolders_.end())
        return;
    auto it = queue->second.find(num);
    if (it != queue->second.end() && it->second == holder)
        queue->second.erase(it);
}

NPC* NPCManager::TicketHolder(int counterNum, int num) const {
    auto queue = ticketHolders_.find(counterNum);
    if (queue == ticketHolders_.end())
        return nullptr;
    auto it = queue->second.find(num);
    return it == queue->second.end() ? nullptr : it->second;
}

// The order passed in is the place the customer last took; a difference means the head has moved
// or its ticket has changed.
bool NPCManager::CanNextPos(int counterNum, int num, int order) const {
    return GetOrder(counterNum, num) != order;
}

// Lowering the count frees a place for newcomers, and raising the head moves the others up. Call
// it once per served customer, or a waiting ticket is skipped.
void NPCManager::ServeHead(int counterNum) {
    if (!ValidQueue(counterNum))
        return;
    --queueCount[counterNum];
    ++queueHead[counterNum];
}

void NPCManager::ClaimPrize(int counterNum) {
    ServeHead(counterNum);
    ++tally.prizesClaimed;
}

// With a food charge of 4 and three cards at a raised price of 10, the bill is 34; under a boost
// it is 68, with 8 of that reported as food.
float NPCManager::FinishQueue(int counterNum, const BuyMap& buyMap, BillParts* parts) {
    ServeHead(counterNum);
    // The food income is charged once per paying customer, whether it stopped at a store.
    const float food = FoodStoreManager::GetExtraIncome();
    float bill = food;
    for (const auto& [kind, count] : buyMap) {
        if (kind == ScratchcardID::None || count == 0)
            continue;
        const ScratchcardData* data = DataManager::Instance().GetScratchcardData(kind);
        if (!data)
            continue;
        bill += GetFacePrice(*data) * static_cast<float>(count);
        const auto counter = TryParseEnum<CounterID>(data->CounterID);
        // Cards whose counter name does not parse are still billed; they are only missing from the
        // per-counter statistics.
        if (parts && counter && *counter != CounterID::None)
            parts->cardsByCounter[static_cast<int>(*counter) - static_cast<int>(CounterID::None)] +=
                count;
    }
    const float boost = IsIncomeBoost() ? 2.0f : 1.0f;
    bill *= boost;
    if (parts)
        parts->food = food * boost;
    ++tally.billsPaid;
    // Only the tally is cut: a bill of 12.7 adds 12 here, while the caller receives 12.7.
    tally.billed += std::trunc(bill);  // credited as a whole number
    // A bill at 1500 seconds falls in slot 2. Growing the list fills skipped slots with 0, so
    // quiet spells stay visible.
    const auto ten = static_cast<size_t>(world().time().time() / kTallySeconds);
    if (tally.billsPerTenMinutes.size() <= ten)
        tally.billsPerTenMinutes.resize(ten + 1, 0);
    ++tally.billsPerTenMinutes[ten];
    return bill;
}

// Prices -------------------------------------------------------------------------------------

float NPCManager::GetFacePrice(const ScratchcardData& kind) {
    const float price = static_cast<float>(kind.FacePrice);
    const auto counter = TryParseEnum<CounterID>(kind.CounterID);
    if (!counter || *counter == CounterID::None)
        return price;
    const int n = static_cast<int>(*counter) - static_cast<int>(CounterID::None);
    // For counter 3 the pair sits 16 and 17 items after the first income item.
    const int first = kFirstCounterIncome + kResearchPerCounter * (n - 1);
    const float raise = GetValue(static_cast<ResearchItemID>(first)) +
                        GetValue(static_cast<ResearchItemID>(first + 1));
    // The two percentages are added, not compounded: 10 and 20 raise a price of 5 to 6.5.
    return price * (1 + raise / 100);
}

float NPCManager::GetValue(ResearchItemID id) {
    return ResearchValue(id);
}

// Events -------------------------------------------------------------------------------------

void NPCManager::DoEvent(EventID eventID, const EventArgs& param) {
    switch (eventID) {
        case EventID::MakeScratchcard:
            if (param[0].As<MakeID>() == MakeID::Winer)
                ++carWinCount;
            break;
        case EventID::LottoStateChange:
            // The type is checked before the value is read; only a bool that is false makes a
            // lotto winner pending.
            if (param[0].Is<bool>() && !param[0].As<bool>())
                lottoWind = true;
            break;
        case EventID::Upgrade:
            // One queue per event, however many desks the office now has.
            if (param[0].As<LayerID>() == LayerID::办公室 &&
                OfficeManager::CashierCount() != QueueCount())
                AddQueue(QueueCount());
            break;
        default:
            break;
    }
}
