/*
 * Runs one pooled customer through a visit: card counters, food, lotto, the queue and checkout,
 * then the way back to its car. The behavior tree asks the yes/no questions and starts the steps;
 * a step usually picks a point and hands WalkTo a callback for the arrival. curCountIndex and
 * curPointIndex name the standing point in use, and claims, sales and releases all go by them, so
 * a point has to be released before they change. What was bought gathers in buyMap until Clearing
 * turns it into a bill. OnCreate resets all of this before Init sets the winner and VIP state, and
 * RecycleSelf gives back what the customer still holds.
 */
#include "customers/NPC.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/ExtendTool.h"
#include "core/IncomeLedger.h"
#include "core/PoolManager.h"
#include "core/Save.h"
#include "core/TutorialFlags.h"
#include "customers/CarPark.h"
#include "customers/HeadTips.h"
#include "customers/LottoEntry.h"
#include "customers/NPCManager.h"
#include "customers/TaskCounters.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "shop/CounterRecord.h"
#include "world/MapEffects.h"

using namespace Mirvane;

SW_REGISTER_COMPONENT(NPC);

namespace {

constexpr float kTurnSeconds = 0.1f;
constexpr int kCardsPerHand = 3;
constexpr float kCardSpacing = 0.025f;
constexpr float kHappySeconds = 2;
constexpr float kMedalSeconds = 4;
constexpr float kPhotoInterval = 0.4f;
// Wandering points 顾客路径_2 .. 顾客路径_37.
constexpr int kFirstWanderPoint = 2;
constexpr int kLastWanderPoint = 37;

// Counter indexes start at 0 while the IDs start at Counter_1, so index 0 gives Counter_1 and
// index 2 gives the ID two places after it.
CounterID CounterOf(int countIndex) {
    return static_cast<CounterID>(static_cast<int>(CounterID::Counter_1) + countIndex);
}

sw::GameObject* Part(const sw::Transform& root, std::string_view name) {
    sw::Transform* t = root.Find(name);
    return t ? &t->gameObject() : nullptr;
}

// Accepts null, so a prefab without one of the optional parts still works and callers need no
// check of their own.
void SetShown(sw::GameObject* part, bool on) {
    if (part)
        part->SetActive(on);
}

}  // namespace

const char* VisitStageName(VisitStage stage) {
    switch (stage) {
        case VisitStage::Arrived:
            return "arrived";
        case VisitStage::Counters:
            return "counters";
        case VisitStage::Food:
            return "food";
        case VisitStage::Lotto:
            return "lotto";
        case VisitStage::Prize:
            return "prize";
        case VisitStage::Queue:
            return "queue";
        case VisitStage::Leaving:
            return "leaving";
    }
    // Reached only by a value outside the enum; the switch covers each named stage.
    return "arrived";
}

// Set-up -------------------------------------------------------------------------------------

void NPC::FindParts() {
    if (partsFound_)
        return;
    // Set before the search and not reset in OnCreate: the parts belong to the object and stay
    // valid when the pool hands it out again.
    partsFound_ = true;
    if (sw::Transform* models = transform().Find("Modles")) {
        // Child 0 (the shadow) is left alone.
        for (int i = 0; i < kModelCount && i + 1 < models->childCount(); ++i)
            modles[static_cast<size_t>(i)] = &models->GetChild(i + 1)->gameObject();
        VIP = Part(*models, "VIP");
    }
    card = Part(transform(), "WinTicket");
    medal = Part(transform(), "Medal");
    hold = transform().Find("Hold");
    scrape = transform().Find("Scrape");
    bt = gameObject().GetComponent<sw::bt::BehaviorTree>();
}

void NPC::ShowOneModel() {
    // The pick comes from the Looks() generator, while wandering points come from Rules(), so
    // choosing a model draws nothing from the latter.
    const int shown = sw::random::Looks().Range(0, kModelCount);
    for (int i = 0; i < kModelCount; ++i)
        SetShown(modles[static_cast<size_t>(i)], i == shown);
    SetShown(VIP, false);
}

void NPC::OnCreate(const std::string& poolName) {
    AIComponent::OnCreate(poolName);
    // Has to precede ClearHold and ShowOneModel, which work on the parts found here.
    FindParts();
    ClearHold();
    ShowOneModel();

    counterIndexs.clear();
    isGetCounterPoints = false;
    stage = VisitStage::Arrived;
    stageSince = visitSince_ = world().time().time();
    counterTaken_ = false;
    foodPoints = NPCManager::Instance().GetFoodPoints();
    buyMap.clear();
    SetRandomPointIndex();
    // The release names the spot by curCountIndex and curPointIndex, so it must run before the
    // next line sets them to 0; afterwards it would ask for point 0 of counter 0 instead.
    ReleaseStandingPoint();  // a visit cut short keeps no spot
    curCountIndex = curPointIndex = 0;
    curBuyS_ID = ScratchcardID::None;
    curScratchcardPoint = curFoodPoint = nullptr;
    IsReachQueue = IsJoinLotto = IsPay = false;
    QueueCounterNum = QueueNum = QueueOrder = 0;
    winID = WinID::None;
    win = isVip = holding_ = false;
    waitTimer.Cancel();

    // The tree is switched on after the reset, so its first questions see the new visit's state
    // and not the last customer's.
    if (bt)
        bt->SetEnabled(true);
    AddTaskNpcCount(1);
}

// Call after OnCreate, which clears winID, win and isVip. A VIP hides all the ordinary models,
// including the one ShowOneModel picked, and shows its own.
void NPC::Init(int index, int order, WinID winner, bool vip) {
    CarIndex = index;
    CarOrder = order;
    winID = winner;
    win = winner != WinID::None;
    isVip = vip;
    SetShown(card, win);
    SetShown(medal, false);
    if (vip) {
        for (sw::GameObject* model : modles)
            SetShown(model, false);
        SetShown(VIP, true);
    }
}

// Animation ----------------------------------------------------------------------------------

std::string NPC::GetAnimName() {
    // winID stays set for the whole visit while win drops once the prize is collected, so this
    // pair means a lotto winner who has been paid. Asking for the name also puts the medal on
    // show.
    if (winID == WinID::Lotto && !win) {
        SetShown(medal, true);
        return WalkHold;
    }
    if (win)
        return Run;
    if (!IsBuy())
        return Walk;
    // After paying, the cards move from the Hold part to the Scrape part, and the walk has to
    // match the part that Clearing left visible.
    return IsPay ? walkScrape : walkHold_1;
}

std::string NPC::GetIdleName() {
    // Tested before IsBuy, so a card winner gets the wait pose whether or not it has bought
    // something.
    if (winID == WinID::Card)
        return wait;
    return IsBuy() ? idleHold : Idle;
}

// Derived ------------------------------------------------------------------------------------

bool NPC::IsFinishScratchcard() {
    // The list is fetched on the first question of a visit. The flag, not an empty list, records
    // that: PassCounter empties the list as counters are done, and fetching again then would send
    // the customer round once more.
    if (!isGetCounterPoints) {
        isGetCounterPoints = true;
        counterIndexs = NPCManager::Instance().GetCounterIndexs();
    }
    return counterIndexs.empty();
}

bool NPC::CanQueue() const {
    return NPCManager::Instance().CanQueue();
}

bool NPC::CanPriorityQueue() {
    return NPCManager::Instance().CanPriorityQueue();
}

bool NPC::CanNextPos() const {
    return NPCManager::Instance().CanNextPos(QueueCounterNum, QueueNum, QueueOrder);
}

bool NPC::CanJionLotto() const {
    // IsJoinLotto is tested first, so a customer that already has its ticket causes no further
    // roll of the join chance.
    return !IsJoinLotto && CanJoinLotto();
}

bool NPC::IsExit() {
    return IsFinishScratchcard() && !IsBuy();
}

// Moving -------------------------------------------------------------------------------------

void NPC::WalkTo(PointNode* target, Callback onReach, float tolerance, Sharing sharing) {
    SetPos(target, PathRange::室内, std::move(onReach), tolerance, sharing);
}

void NPC::SetStage(VisitStage next) {
    // Setting the same stage again keeps stageSince, so several counters in a row count as one
    // stretch of the Counters stage.
    if (next == stage)
        return;
    const double now = world().time().time();
    // The time goes to the stage being left, so this must run before stage changes. Entered at 100
    // and left at 112, it books 12 seconds.
    NPCManager::Instance().tally.AddStage(static_cast<int>(stage), now - stageSince);
    stage = next;
    stageSince = now;
}

std::string NPC::DescribeState() const {
    std::string state = VisitStageName(stage);
    // The counter is printed counting from 1 and the point from 0, so indexes 0 and 3 read as
    // counter 1, point 3. After a wait that ran out the point reads -1.
    if (stage == VisitStage::Counters)
        state +=
            " 柜台" + std::to_string(curCountIndex + 1) + " 站点" + std::to_string(curPointIndex);
    if (stage == VisitStage::Queue)
        state += " 队列" + std::to_string(QueueCounterNum) + " 号" + std::to_string(QueueNum) +
                 " 位" + std::to_string(QueueOrder);
    return state;
}

void NPC::TurnTo(float yDegrees) {
    sw::tween::DORotate(transform(), {0, yDegrees, 0}, kTurnSeconds);
}

// Prize point --------------------------------------------------------------------------------

void NPC::SetWinPos() {
    SetStage(VisitStage::Prize);
    WalkTo(PointManager::Instance().FindNode(FunctionArea::中奖点交互点),
           [this] { CelebrateAtPrizePoint(); });
}

void NPC::CelebrateAtPrizePoint() {
    PlayAnim(Lotto);
    SetShown(medal, true);
    // The current heading plus 180 turns the customer to face back the way it came, whatever
    // direction it arrived from.
    TurnTo(transform().eulerAngles().y + 180);
    SetShown(card, false);
    medalTimer_.Cancel();
    medalTimer_ = sw::timer::After(
        kMedalSeconds, [this] { SetShown(medal, false); }, sw::timer::TimeMode::Game, this);
    PlayMapParticle("Lotto");
    photoTimer_.Cancel();
    // Over 4 seconds with a tick each 0.4 this plays the photo effect about ten times. The timer
    // is cancelled first so that a second arrival does not run two series at once.
    photoTimer_ =
        sw::timer::Start({.duration = kMedalSeconds,
                          .interval = kPhotoInterval,
                          .owner = this,
                          .onUpdate = [](const sw::timer::Tick&) { PlayMapParticle("Photo"); }});
    AudioManager::Instance().PlaySound("YX_Reward");
}

void NPC::AcceptWin() {
    // Ends the run animation; winID is kept, so GetAnimName can still tell what kind of winner
    // this is.
    win = false;
    ++NPCManager::Instance().tally.prizesClaimed;
    // ShowPrestige adds the prestige itself besides showing it, so the direct call is just for a
    // customer without a bubble; making both would add it twice.
    if (_tips)
        _tips->ShowPrestige(1, {});
    else
        DataManager::Instance().AddPrestige(1);
    Save::Set(keys::ReceiveAward, true);
    AddTaskWinCount(1);
}

// Counters -----------------------------------------------------------------------------------

void NPC::SetScratchcardPos() {
    SetStage(VisitStage::Counters);
    // Comes before curCountIndex is replaced, since the release needs the old counter. It also
    // clears counterTaken_, so a wait that failed does not spoil the next approach.
    ReleaseStandingPoint();
    if (counterIndexs.empty()) {
        sw::log::Error(gameObject().name() + "没有要去的柜台");
        WalkTo(nullptr);
        return;
    }
    if (randomPointIndex.empty())
        SetRandomPointIndex();
    curCountIndex = counterIndexs.front();
    // Points others hold now count as tried, unless all are held: then head for the counter
    // anyway, as one may be free by the time the customer gets there.
    NPCManager& manager = NPCManager::Instance();
    auto untried = std::find_if(randomPointIndex.begin(), randomPointIndex.end(), [&](int p) {
        return !manager.IsClaimedByOther(curCountIndex, p, this);
    });
    if (untried == randomPointIndex.end())
        untried = randomPointIndex.begin();
    const int point = *untried;
    // Drops the chosen point and the held ones before it. With order 4, 1, 5, 0, 2, 3 and points 4
    // and 1 held, it takes 5 and leaves 0, 2, 3. With all held it takes 4 and leaves the other
    // five. IsPassCounter reads an empty list as all tried.
    randomPointIndex.erase(randomPointIndex.begin(), untried + 1);
    WalkToStandingPoint(point);
    approach_ = Approach::Walking;
}

void NPC::WalkToStandingPoint(int point) {
    curPointIndex = point;
    curScratchcardPoint = NPCManager::Instance().GetCounterPoint(curCountIndex, point);
    // The callback gets copies of counter and point, so the turn on arrival fits the spot this
    // walk was made for, not whatever the fields hold by then.
    const int counter = curCountIndex;
    WalkTo(
        curScratchcardPoint, [this, counter, point] { RotationNpc(counter, point); }, kOwnTolerance,
        Sharing::Exclusive);
}

void NPC::OnMoveUpdate() {
    // Runs ahead of the base update because it can enter or leave Waiting, and the test below must
    // see this frame's answer.
    if (approach_ == Approach::Walking || approach_ == Approach::Waiting)
        ApproachCounter();
    // Waiting for a spot is not walking: no arrival, no watchdog (the patience bounds it).
    if (approach_ != Approach::Waiting)
        AIComponent::OnMoveUpdate();
}

// Each standing point belongs to one customer from a few steps away until it leaves the
// counter, so two are never sent to one spot. Near the counter the customer claims its point,
// or the nearest free one; with all six taken it waits where it is for kPointPatience and then
// passes the counter.
void NPC::ApproachCounter() {
    if (!curScratchcardPoint || IsReach) {
        approach_ = Approach::None;
        return;
    }
    NPCManager& manager = NPCManager::Instance();
    if (approach_ == Approach::Walking) {
        // Height is ignored and the squares are compared, which spares a square root. Until the
        // customer is within kClaimDistance it claims nothing and its point stays open to others.
        const sw::Vector3 d = curScratchcardPoint->Position() - transform().position();
        if (d.x * d.x + d.z * d.z > kClaimDistance * kClaimDistance)
            return;
        if (manager.ClaimCounterPoint(curCountIndex, curPointIndex, this)) {
            approach_ = Approach::Claimed;
            return;
        }
    }
    // Reached when the customer's own point was refused, and again on each later frame of waiting,
    // so a spot that frees up is taken at once.
    const int free = FreeStandingPoint();
    if (free >= 0) {
        manager.ClaimCounterPoint(curCountIndex, free, this);
        approach_ = Approach::Claimed;
        WalkToStandingPoint(free);
        return;
    }
    const double now = world().time().time();
    // First frame with no free spot: stop, start the patience clock and stand idle. Later frames
    // come in as Waiting and go on to the time check.
    if (approach_ == Approach::Walking) {
        approach_ = Approach::Waiting;
        waitingSince_ = now;
        if (navAgent())
            navAgent()->Stop();
        PlayAnim(GetIdleName());
        return;
    }
    if (now - waitingSince_ < kPointPatience)
        return;
    approach_ = Approach::None;
    counterTaken_ = true;
    // With -1 here a later release has no point to give back. counterTaken_ carries the result:
    // CanBuy answers no, while IsWaitNpc and IsPassCounter answer yes.
    curPointIndex = -1;
    curScratchcardPoint = nullptr;
    ++manager.tally.countersTaken;
    WalkTo(nullptr);  // arrives where it stands; the tree then passes the counter
}

// Returns the nearest point not claimed by someone else, or -1 if there is none. A point this
// customer holds itself counts as free, and of two equally near points the lower number wins.
int NPC::FreeStandingPoint() const {
    const NPCManager& manager = NPCManager::Instance();
    int best = -1;
    float bestDistance = 0;
    for (int p = 0; p < NPCManager::kStandingPoints; ++p) {
        if (manager.IsClaimedByOther(curCountIndex, p, this))
            continue;
        PointNode* node = manager.GetCounterPoint(curCountIndex, p);
        if (!node)
            continue;
        const sw::Vector3 d = node->Position() - transform().position();
        const float distance = d.x * d.x + d.z * d.z;
        if (best < 0 || distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

void NPC::ReleaseStandingPoint() {
    counterTaken_ = false;
    approach_ = Approach::None;
    // The manager may already be gone when a customer is cleaned up, and an index of -1 means that
    // no point is held.
    if (curPointIndex >= 0 && NPCManager::HasInstance())
        NPCManager::Instance().ReleaseCounterPoint(curCountIndex, curPointIndex, this);
}

void NPC::RotationNpc(int index_1, int index_2) {
    // Counters 1-2 face along Z, the others along X; points 0-2 and 3-5 stand on either side.
    const bool firstSide = index_2 <= 2;
    float y = 0;
    // Examples: counter index 0 with point 4 gives 0 degrees, and counter index 3 with point 1
    // gives -90.
    if (index_1 <= 1)
        y = firstSide ? 180.0f : 0.0f;
    else
        y = firstSide ? -90.0f : 90.0f;
    TurnTo(y);
}

void NPC::FirmScratchcard() {
    // The kind is chosen once per attempt and kept while the customer waits, until BuyScratchcard
    // or PassCounter clears it. If the counter has no data it stays None, which CanBuy logs and
    // answers with no.
    if (curBuyS_ID != ScratchcardID::None)
        return;
    if (const CounterData* data = CounterRecord::Find(CounterOf(curCountIndex)))
        curBuyS_ID = CounterRecord(*data).GetRandomUnlockScratchcardID();
}

bool NPC::CanBuy() const {
    if (counterTaken_)
        return false;  // not standing at the counter
    if (curBuyS_ID == ScratchcardID::None) {
        sw::log::Error("当前NPC发生错误没有获取相应刮刮乐ID，只能默认没有东西可以买");
        return false;
    }
    return NPCManager::CanBuyScratchcard(CounterOf(curCountIndex), curBuyS_ID);
}

bool NPC::IsWaitNpc() const {
    return counterTaken_ || NPCManager::Instance().IsWaitNpc(curCountIndex, curPointIndex);
}

void NPC::WaitCounter(float waitTime) {
    NPCManager::Instance().WaitCounter(curCountIndex, curPointIndex);
    waitTimer.Cancel();
    // If the customer is still waiting after kPatience, ShowUnHappy gets waitTime - 4; a waitTime
    // of 10 passes 6. ExitCounter cancels this timer, so the face does not appear once the wait is
    // over.
    waitTimer = sw::timer::After(
        kPatience, [this, waitTime] { ShowUnHappy(waitTime - 4); }, sw::timer::TimeMode::Game,
        this);
}

void NPC::ExitCounter() {
    NPCManager::Instance().ExitCounter(curCountIndex, curPointIndex);
    waitTimer.Cancel();
    waitTimer = {};
    HideUnHappy();
}

bool NPC::IsPassCounter() {
    if (counterTaken_ || NPCManager::Instance().IsFullCounter(curCountIndex) ||
        randomPointIndex.empty()) {
        // A yes also refills the list of points to try, so the next counter starts with a full,
        // freshly shuffled set.
        SetRandomPointIndex();
        return true;
    }
    return false;
}

// Takes the current counter off the list, so SetScratchcardPos finds the next one at the front.
// Removing the last one makes IsFinishScratchcard true.
void NPC::PassCounter() {
    if (auto it = std::find(counterIndexs.begin(), counterIndexs.end(), curCountIndex);
        it != counterIndexs.end())
        counterIndexs.erase(it);
    ReleaseStandingPoint();
    SetRandomPointIndex();
    curBuyS_ID = ScratchcardID::None;
}

void NPC::BuyScratchcard() {
    HideUnHappy();
    if (curBuyS_ID == ScratchcardID::None)
        return;
    const int sold = NPCManager::BuyScratchcard(CounterOf(curCountIndex), curBuyS_ID);
    if (sold > 0) {
        CreateHold(curBuyS_ID);
        if (hold)
            hold->gameObject().SetActive(true);
        if (scrape)
            scrape->gameObject().SetActive(false);
        // Adds to what was bought before: 2 cards and later 3 of the same kind make 5. Clearing
        // bills from this map.
        buyMap[curBuyS_ID] += sold;
        ShowEmoji(EmojiType::emoji1, kHappySeconds);
    }
    // Cleared even when nothing was sold, so the next FirmScratchcard makes a new choice.
    curBuyS_ID = ScratchcardID::None;
}

void NPC::SetRandomPointIndex() {
    randomPointIndex = ExtendTool::OrderArray(NPCManager::kStandingPoints, 0);
    ExtendTool::Shuffle(randomPointIndex);
}

void NPC::ClearHold() {
    // Cards that are no longer active are skipped, and the list is emptied afterwards so that
    // CreateHold can fill the hands again on the next visit.
    for (PoolObj* held : holdCards)
        if (held && held->gameObject().activeSelf())
            held->RecycleSelf();
    holdCards.clear();
    SetShown(hold ? &hold->gameObject() : nullptr, false);
    SetShown(scrape ? &scrape->gameObject() : nullptr, false);
}

void NPC::CreateHold(ScratchcardID kind) {
    // The cards in hand show the first kind bought on this visit.
    if (!holdCards.empty())
        return;
    const ScratchcardData* data = DataManager::Instance().GetScratchcardData(kind);
    if (!data)
        return;
    std::string pool = data->PipelineName;
    // Turns the card's pool name into that of its hand-held model, for instance ScratchcardL_1
    // into ScratchcardH_1. Each capital L in the name is replaced, not just the first.
    std::replace(pool.begin(), pool.end(), 'L', 'H');
    for (sw::Transform* hand : {hold, scrape}) {
        if (!hand)
            continue;
        // Stacks three cards at heights 0, 0.025 and 0.05 under each hand, six in all. Both hands
        // are filled now; Clearing later just switches which one is visible.
        for (int i = 0; i < kCardsPerHand; ++i) {
            const sw::Vector3 at{0, kCardSpacing * static_cast<float>(i), 0};
            PoolObj* model = PoolManager::Instance().CreateObj<PoolObj>(pool, at, hand);
            if (!model)
                return;
            model->transform().SetLocalRotation(sw::Quaternion{});
            holdCards.push_back(model);
        }
    }
}

// Food and lotto -----------------------------------------------------------------------------

void NPC::SetFoodPos() {
    SetStage(VisitStage::Food);
    if (foodPoints.empty()) {
        sw::log::Error(gameObject().name() + "没有要去的食品区");
        WalkTo(nullptr);
        return;
    }
    curFoodPoint = foodPoints.front();
    // Removed as soon as it is chosen, so each food point is visited once per visit.
    foodPoints.pop_front();
    WalkTo(curFoodPoint);
}

void NPC::BuyFood() {
    if (!curFoodPoint)
        return;
    const std::string& shelf = curFoodPoint->gameObject().name();
    // The object's name decides which way to face. A shelf not named here leaves the customer's
    // direction as it is.
    if (shelf == "饮料区交互点" || shelf == "面包区交互点" || shelf == "牛奶交互点" ||
        shelf == "卷纸区交互点")
        TurnTo(180);
    else if (shelf == "水果区交互点" || shelf == "薯片交互点")
        TurnTo(90);
}

void NPC::SetLottoPos() {
    SetStage(VisitStage::Lotto);
    WalkTo(PointManager::Instance().FindNode(FunctionArea::乐透台交互点), [this] {
        TurnTo(90);
        AudioManager::Instance().PlaySound("YX_Reward");
    });
}

void NPC::JoinLotto() {
    // Stays set for the rest of the visit, so CanJionLotto answers no from here on.
    IsJoinLotto = true;
    NpcJoinLotto();
}

// Queue and checkout -------------------------------------------------------------------------

void NPC::SetReachQueue() {
    SetStage(VisitStage::Queue);
    QueueCounterNum = NPCManager::Instance().SetReachQueue();
}

void NPC::SetReachQueuePos() {
    if (IsReachQueue)
        return;
    WalkTo(
        NPCManager::Instance().GetReachQueuePoint(QueueCounterNum), [this] { GetQueueNumber(); },
        kPassDistance);
}

void NPC::GetQueueNumber() {
    // From here on the customer has a ticket: SetReachQueuePos does nothing more, and RecycleSelf
    // knows that there is a number to drop.
    IsReachQueue = true;
    QueueNum = NPCManager::Instance().GetNumber(QueueCounterNum);
    NPCManager::Instance().HoldTicket(QueueCounterNum, QueueNum, this);
}

bool NPC::TradeTicketIfOvertaken() {
    // Nearer by more than this counts as ahead (two walking side by side do not trade back
    // and forth).
    constexpr float kAhead = 1.0f;
    NPCManager& manager = NPCManager::Instance();
    NPC* next = manager.TicketHolder(QueueCounterNum, QueueNum + 1);
    if (!next || next == this)
        return false;  // most frames: nobody behind, nothing to look up
    PointNode* cashier = PointManager::Instance().FindNode(NpcArea::排队, QueueCounterNum, 0);
    if (!cashier)
        return false;
    auto distance = [&](const NPC& npc) {
        const sw::Vector3 d = cashier->Position() - npc.transform().position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    };
    // If this customer is 5 from the cashier and the next holder 3.5, then 4.5 is less than 5 and
    // they trade. At 4.5 the sum is 5.5 and both keep their numbers.
    if (distance(*next) + kAhead >= distance(*this))
        return false;
    const int mine = QueueNum;
    QueueNum = next->QueueNum;
    next->QueueNum = mine;
    // Both new numbers are registered before either customer asks for its place, because
    // SetQueuePos works out order and point from the number.
    manager.HoldTicket(QueueCounterNum, QueueNum, this);
    manager.HoldTicket(QueueCounterNum, next->QueueNum, next);
    next->SetQueuePos();
    SetQueuePos();
    return true;
}

void NPC::SetQueuePos() {
    NPCManager& manager = NPCManager::Instance();
    QueueOrder = manager.GetOrder(QueueCounterNum, QueueNum);
    WalkTo(manager.GetQueuePoint(QueueCounterNum, QueueNum), {}, kOwnTolerance, Sharing::Exclusive);
}

namespace {

// The statistics get the bill as it was credited (in whole units), the food's share of it
// apart from the cards', and a visit at each counter the customer bought from.
void ReportBill(float bill, const NPCManager::BillParts& parts) {
    const double whole = std::trunc(bill);
    // The food share is rounded down and the cards get the rest, so the two add up to the whole
    // bill. A bill of 12.7 with 4 of food gives 12 whole, 3 food and 9 cards. A bill of 0 skips
    // the division.
    const double food = bill > 0 ? std::trunc(whole * parts.food / bill) : 0;
    ReportIncome(IncomeSource::Food, food);
    ReportIncome(IncomeSource::Cards, whole - food);
    for (const auto& [counter, cards] : parts.cardsByCounter)
        ReportCounterSale(counter, cards);
}

}  // namespace

void NPC::Clearing(bool winner) {
    if (winner) {
        // The prize is collected here: the customer stops running for it.
        win = false;
        if (_tips)
            _tips->ShowPrestige(1, [this] { ShowEmoji(EmojiType::emoji1, kHappySeconds); });
        else
            DataManager::Instance().AddPrestige(1);
        NPCManager::Instance().DropTicket(QueueCounterNum, QueueNum, this);
        NPCManager::Instance().ClaimPrize(QueueCounterNum);
        AddTaskWinCount(1);
    } else {
        NPCManager::Instance().DropTicket(QueueCounterNum, QueueNum, this);
        NPCManager::BillParts parts;
        // Fills parts as well as returning the bill, so ReportBill can run only after it.
        const float bill = NPCManager::Instance().FinishQueue(QueueCounterNum, buyMap, &parts);
        // Makes GetAnimName return the scrape walk, in step with the switch from Hold to Scrape
        // below.
        IsPay = true;
        if (hold)
            hold->gameObject().SetActive(false);
        if (scrape)
            scrape->gameObject().SetActive(true);
        ShowPay(bill);
        ReportBill(bill, parts);
    }
    if (!FirstTutorialFinished())
        Save::Set(keys::Close, true);
}

// Leaving ------------------------------------------------------------------------------------

void NPC::SetExitQueuePos() {
    SetStage(VisitStage::Leaving);
    WalkTo(PointManager::Instance().FindNode(NpcArea::排队退出点, 0, 0), {}, kPassDistance);
}

void NPC::ReachDoor() {
    SetStage(VisitStage::Leaving);
    WalkTo(
        PointManager::Instance().FindNode("顾客路径_0"), [] { Save::Set(keys::ReachDoor, true); },
        kPassDistance);
}

void NPC::ExitQueue() {
    SetStage(VisitStage::Leaving);
    // The arrival at the boarding point ends the visit: the callback recycles the customer.
    WalkTo(PointManager::Instance().FindNode(NpcArea::上车点, CarIndex, CarOrder),
           [this] { RecycleSelf(); });
}

void NPC::SetPathPos() {
    // Range leaves out its upper end, as the model pick from 0 to kModelCount shows, so the 1 is
    // added to let point 37 be drawn.
    const int point = sw::random::Rules().Range(kFirstWanderPoint, kLastWanderPoint + 1);
    WalkTo(PointManager::Instance().FindNode(NpcArea::顾客路径, point, 0), {}, kPassDistance);
}

void NPC::RecycleSelf(bool includeChild) {
    // Without the IsReachQueue test, a customer recycled before it drew a number would try to drop
    // number 0, the value OnCreate sets.
    if (IsReachQueue && NPCManager::HasInstance())
        NPCManager::Instance().DropTicket(QueueCounterNum, QueueNum, this);
    if (NPCManager::HasInstance()) {
        const double now = world().time().time();
        NPCManager::Tally& tally = NPCManager::Instance().tally;
        // The last stage has no SetStage call to close it, so its time is booked here along with
        // the length of the whole visit.
        tally.AddStage(static_cast<int>(stage), now - stageSince);
        tally.AddVisit(now - visitSince_);
    }
    ReleaseStandingPoint();
    RemoveParkedCar(CarIndex, CarOrder);
    if (bt)
        bt->SetEnabled(false);
    ClearHold();
    // Comes last: the base call hands the object back, so spot, car and cards must be given up and
    // the tree stopped before it.
    AIComponent::RecycleSelf(includeChild);
}
