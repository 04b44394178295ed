#pragma once
// A customer: one visit's plan and purchases, and the steps its behaviour tree chains into a
// visit (counters, food stops, the lotto stage, a prize, the queue, checkout, the way out).
// Pooled: OnCreate resets every per-visit field, so nothing carries into the next visit.
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/Ids.h"
#include "customers/AIComponent.h"
#include "customers/VisitStage.h"

namespace sw::bt {
class BehaviorTree;
}

class NPC : public Mirvane::AIComponent {
public:
    using ScratchcardID = Mirvane::ScratchcardID;
    using WinID = Mirvane::WinID;
    using PointNode = Mirvane::PointNode;

    static constexpr int kModelCount = 13;
    // Seconds at a counter before the unhappy face shows.
    static constexpr float kPatience = 5;
    // Places every customer passes (the queue's entry, the queue's exit, the door, the
    // wandering spots), often several at once: anywhere this close counts as there. At the
    // tight tolerance of a standing point they would jostle round it and never arrive.
    static constexpr float kPassDistance = 1.2f;

    // Scene parts -----------------------------------------------------------------------------
    std::array<sw::GameObject*, kModelCount> modles{};  // children 1..13 of "Modles"
    sw::GameObject* card = nullptr;                     // winning ticket of winners
    sw::GameObject* medal = nullptr;                    // shown after a lotto win
    sw::GameObject* VIP = nullptr;                      // replaces the models
    sw::bt::BehaviorTree* bt = nullptr;
    sw::Transform* hold = nullptr;    // "Hold": cards in hand
    sw::Transform* scrape = nullptr;  // "Scrape": cards being scratched
    std::vector<Mirvane::PoolObj*> holdCards;

    // The visit -------------------------------------------------------------------------------
    std::vector<int> counterIndexs;
    std::vector<int> randomPointIndex;
    int curCountIndex = 0;
    int curPointIndex = 0;
    ScratchcardID curBuyS_ID = ScratchcardID::None;
    std::deque<PointNode*> foodPoints;
    PointNode* curScratchcardPoint = nullptr;
    PointNode* curFoodPoint = nullptr;
    WinID winID = WinID::None;
    bool win = false;
    int QueueCounterNum = 0;
    int QueueNum = 0;
    int QueueOrder = 0;
    bool IsReachQueue = false;
    bool IsJoinLotto = false;
    int CarIndex = 0;
    int CarOrder = 0;
    bool IsPay = false;
    std::map<ScratchcardID, int> buyMap;
    bool isGetCounterPoints = false;
    bool isVip = false;
    VisitStage stage = VisitStage::Arrived;
    // Game time the customer entered its current stage.
    double stageSince = 0;

    const std::string Lotto = "lotto";
    const std::string WalkHold = "walkHold";
    const std::string wait = "wait";
    const std::string idleHold = "idleHold";
    const std::string walkHold_1 = "walkHold_1";
    const std::string walkScrape = "walkScrape";

    // Derived ---------------------------------------------------------------------------------
    bool IsBuy() const { return !buyMap.empty(); }
    // Fetches the counter plan on first use in a visit.
    bool IsFinishScratchcard();
    bool IsFinishFood() const { return foodPoints.empty(); }
    bool CanQueue() const;
    bool CanPriorityQueue();
    bool CanClearing() const { return QueueOrder == 0; }
    bool CanNextPos() const;
    bool CanJionLotto() const;
    bool IsExit();
    bool IsWaiting() const { return waitTimer.IsActive(); }
    // All six points of the current counter belonged to others when the customer looked.
    bool IsCounterTaken() const { return counterTaken_; }
    std::string DescribeState() const override;
    void OnMoveUpdate() override;

    // A standing point is claimed this close to it, so the long walk from the car park holds
    // no spot another customer could use meanwhile.
    static constexpr float kClaimDistance = 4;
    // Seconds a customer waits near a counter whose six points are all taken before passing it.
    static constexpr double kPointPatience = 8;

    // Operations ------------------------------------------------------------------------------
    void OnCreate(const std::string& poolName) override;
    void Init(int index, int order, WinID winner, bool vip);
    std::string GetAnimName() override;
    std::string GetIdleName() override;

    void SetWinPos();
    void AcceptWin();
    void ReachDoor();
    void SetScratchcardPos();
    void FirmScratchcard();
    bool CanBuy() const;
    bool IsWaitNpc() const;
    void WaitCounter(float waitTime);
    void ExitCounter();
    bool IsPassCounter();
    void PassCounter();
    void BuyScratchcard();
    void RotationNpc(int index_1, int index_2);
    void SetFoodPos();
    void BuyFood();
    void SetLottoPos();
    void JoinLotto();
    void SetReachQueue();
    void SetReachQueuePos();
    void GetQueueNumber();
    void SetQueuePos();
    // Trades tickets with the next in line when that one stands nearer the cashier: the two
    // then head for places that do not cross. True when it traded.
    bool TradeTicketIfOvertaken();
    void Clearing(bool winner);
    void SetExitQueuePos();
    void ExitQueue();
    void ExitQueueWin() {}
    void SetPathPos();
    void SetRandomPointIndex();
    void ClearHold();
    void CreateHold(ScratchcardID kind);
    void RecycleSelf(bool includeChild = false) override;

private:
    void FindParts();
    void ShowOneModel();
    void TurnTo(float yDegrees);
    void CelebrateAtPrizePoint();
    void WalkTo(PointNode* target, Callback onReach = {}, float tolerance = kOwnTolerance,
                Sharing sharing = Sharing::Crowd);
    void SetStage(VisitStage next);
    void ReleaseStandingPoint();
    void WalkToStandingPoint(int point);
    void ApproachCounter();
    // A free point of the current counter, nearest first; -1 when all are taken.
    int FreeStandingPoint() const;

    bool partsFound_ = false;
    bool holding_ = false;
    bool counterTaken_ = false;
    // Heading for a counter: walking without a spot yet, standing near it waiting for one,
    // or holding the point it walks to.
    enum class Approach { None, Walking, Waiting, Claimed };
    Approach approach_ = Approach::None;
    double waitingSince_ = 0;
    double visitSince_ = 0;  // game time the customer stepped out of its car
    sw::timer::Timer waitTimer;
    sw::timer::Timer medalTimer_;
    sw::timer::Timer photoTimer_;
};
