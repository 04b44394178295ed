#pragma once
// The shared state of the customers: it creates a customer for each parked car (deciding
// whether it comes as a prize winner and whether it is a VIP), hands out shopping plans,
// arbitrates the six standing points of every counter, runs the cashier queues with their
// tickets, sells cards through the production manager and computes every bill.
//
// Indexes: a counter index is the counter number - 1 (0..5); a queue index is the cashier
// number - 1. Tickets per queue start at 0 and only grow; a customer's place in its queue is
// its ticket minus the queue's head ticket (place 0 is at the cashier).
#include <array>
#include <deque>
#include <map>
#include <vector>

#include "core/EventManager.h"
#include "core/Ids.h"
#include "core/Records.h"
#include "customers/AgentTypes.h"
#include "customers/VisitStage.h"
#include "floor/PointManager.h"
#include "platform/scene/Singleton.h"

class NPC;

class NPCManager : public sw::SingletonComponent<NPCManager> {
public:
    using CounterID = Mirvane::CounterID;
    using ScratchcardID = Mirvane::ScratchcardID;
    using PointNode = Mirvane::PointNode;
    using BuyMap = std::map<ScratchcardID, int>;

    static constexpr int kCounterCount = 6;
    static constexpr int kStandingPoints = 6;
    // Longest queue a new customer may join.
    static constexpr int maxQueueCount = 5;

    // Per queue: customers committed to it, the next ticket, the ticket at the head.
    std::map<int, int> queueCount;
    std::map<int, int> queueNum;
    std::map<int, int> queueHead;
    // Per counter index: which standing points a waiting customer holds.
    std::map<int, std::array<bool, kStandingPoints>> waitMap;
    // Per counter index: the customer each standing point belongs to (null when free).
    std::map<int, std::array<const NPC*, kStandingPoints>> pointOwners;
    // Reserved queue places; normal queueing is refused while any is open.
    int priorityCount = 0;
    // The customer the tutorial points at.
    sw::Handle<NPC> GuidNpc;
    // Card winners still to be sent in, and whether the lotto winner is.
    int carWinCount = 0;
    bool lottoWind = false;

    // What the floor has done since the world began, for run summaries.
    struct Tally {
        int customers = 0;  // created from parked cars
        int cardsSold = 0;
        int billsPaid = 0;
        double billed = 0;        // the bills as credited: whole money
        int prizesClaimed = 0;    // card prizes at a cashier and lotto prizes at the prize desk
        int leftEmptyHanded = 0;  // shoppers who found nothing to buy and left without paying
        int countersTaken = 0;    // counters passed because every standing point was taken
        // Bills per ten game minutes since the world began: a floor that has stopped serving
        // shows as empty tens at the end.
        std::vector<int> billsPerTenMinutes;
        // Game seconds spent in each visit stage, and in whole visits, by customers who have
        // left the stage or the shop: what the balance model's walking times are measured by.
        std::array<double, kVisitStageCount> stageSeconds{};
        std::array<int, kVisitStageCount> stageCount{};
        double visitSeconds = 0;
        int visitsDone = 0;
        void AddStage(int stage, double seconds) {
            if (stage < 0 || stage >= static_cast<int>(stageSeconds.size()))
                return;
            stageSeconds[static_cast<size_t>(stage)] += seconds;
            ++stageCount[static_cast<size_t>(stage)];
        }
        void AddVisit(double seconds) {
            visitSeconds += seconds;
            ++visitsDone;
        }
    };
    Tally tally;

    // One customer at the boarding point of parking space (index, order); null when the
    // point or the pool fails (logged).
    NPC* CreateNpc(int index, int order);

    // Plans ------------------------------------------------------------------------------
    // Counters with a card kind on sale, shuffled.
    std::vector<int> GetCounterIndexs() const;
    // Unlocked food indexes 1..6, shuffled, and their interaction points in that order.
    std::vector<int> GetFoodLock() const;
    std::deque<PointNode*> GetFoodPoints() const;
    PointNode* GetFoodPoint(int foodIndex) const;

    // Standing points ----------------------------------------------------------------------
    PointNode* GetCounterPoint(int countIndex, int index) const;
    bool IsWaitNpc(int countIndex, int index) const;
    void WaitCounter(int countIndex, int index);
    void ExitCounter(int countIndex, int index);
    bool IsFullCounter(int countIndex) const;
    // Each standing point belongs to one customer at a time, from the moment it sets off for
    // the point until it leaves the counter, so two customers are never sent to one spot.
    // Claim answers false when another customer holds the point; a customer's own claim is
    // kept. Release drops only the caller's own claim.
    bool ClaimCounterPoint(int countIndex, int index, const NPC* who);
    void ReleaseCounterPoint(int countIndex, int index, const NPC* who);
    bool IsClaimedByOther(int countIndex, int index, const NPC* who) const;

    // Selling ------------------------------------------------------------------------------
    static bool CanBuyScratchcard(CounterID counter, ScratchcardID kind);
    // Sells the office-set quantity (at most the stock); the number sold.
    static int BuyScratchcard(CounterID counter, ScratchcardID kind);

    // Queues -------------------------------------------------------------------------------
    void AddPriority() { ++priorityCount; }
    bool CanQueue() const;
    // Uses up a reservation when it answers true.
    bool CanPriorityQueue();
    // Commits a customer to the shortest queue; its index.
    int SetReachQueue();
    // Draws the next ticket of that queue.
    int GetNumber(int counterNum);
    int GetOrder(int counterNum, int num) const;
    PointNode* GetReachQueuePoint(int counterNum) const;
    PointNode* GetQueuePoint(int counterNum, int num) const;
    bool CanNextPos(int counterNum, int num, int order) const;
    // Who holds each ticket in each queue, so a customer who was overtaken on the way up can
    // trade tickets with the one now ahead of it (a standing customer is a wall to walk round).
    void HoldTicket(int counterNum, int num, NPC* holder);
    void DropTicket(int counterNum, int num, const NPC* holder);
    NPC* TicketHolder(int counterNum, int num) const;
    // Serves the head: a prize winner without a bill, or a buyer with the returned bill.
    void ClaimPrize(int counterNum);
    // What a bill was for, for the shop's statistics: its food charge (boost included) and
    // the cards bought at each counter (1, 2, ...: the counter that sells the kind).
    struct BillParts {
        float food = 0;
        std::map<int, int> cardsByCounter;
    };
    float FinishQueue(int counterNum, const BuyMap& buyMap, BillParts* parts = nullptr);
    int GetQueueMinCounter() const;
    int QueueCount() const { return static_cast<int>(queueCount.size()); }

    // Prices -------------------------------------------------------------------------------
    static float GetFacePrice(const Mirvane::ScratchcardData& kind);
    static float GetValue(Mirvane::ResearchItemID id);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void DoEvent(Mirvane::EventID eventID, const Mirvane::EventArgs& param);
    void AddQueue(int key);
    void ServeHead(int counterNum);
    bool ValidQueue(int counterNum) const;
    const std::array<bool, kStandingPoints>* Points(int countIndex) const;

    std::vector<Mirvane::EventManager::Registration> registrations_;
    std::map<int, std::map<int, NPC*>> ticketHolders_;
};
