#pragma once
// Runs the production orders of the six lines: an order becomes a job ticking once a real
// second (made cards carry their fractions from tick to tick), later orders of a line wait
// behind it, finished batches wait for the cart. It also works out every production rate, and
// after a restart credits what the lines made while the game was closed.
//
// Followers of production listen to MakeScratchcard (see MakeID); this manager handles Begin
// and Finish, and starts the cart when a line is bought.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Ids.h"
#include "core/LayerID.h"
#include "core/Records.h"
#include "platform/scene/Singleton.h"
#include "platform/timer/Timer.h"
#include "production/ProductionIds.h"

class PipelineManager : public sw::SingletonComponent<PipelineManager> {
public:
    using PipelineID = Mirvane::PipelineID;
    using ScratchcardID = Mirvane::ScratchcardID;
    using CounterID = Mirvane::CounterID;
    using NumberID = Mirvane::NumberID;
    using ResearchItemID = Mirvane::ResearchItemID;

    static constexpr int DefaultEquipUpgrade = 10;  // equipment levels per look of a line
    static constexpr float MakeDiscount = 0.6f;     // an order costs this share of face value
    static constexpr int MaxCapacity = 100;
    static constexpr int kLineCount = Mirvane::kLineCount;

    // Rates --------------------------------------------------------------------------------
    // A research item's Value, whole, once researched; else 0.
    static float GetValue(ResearchItemID r_ID);
    // Percent more productivity from the line's two efficiency researches.
    static float GetAddRate(PipelineID pipelineID);
    // Extra cards per order from the counter's two order-size researches.
    static float GetMakeCountReseach(CounterID counterID);
    // The default and largest order size of the counter's card kinds.
    static float DefaultMakeCount(CounterID counterID);
    // The sum of the order sizes of the researched kinds among the card numbers.
    static float DefaultMakeCount(const std::vector<int>& scratchersTypes);
    // Cards a minute the line makes of the kind (None: of a kind that takes unit time).
    static float GetTotalProductivity(PipelineID pipelineID, ScratchcardID scratchcardID);
    static float GetTotalProductivity(CounterID counterID, ScratchcardID scratchcardID);
    static float GetTotalProductivity(NumberID numberID, ScratchcardID scratchcardID);
    // Cards a second.
    static float GetMakeCount(PipelineID p, ScratchcardID s);
    // Cards the line makes in intervalTime seconds.
    static int GetOffLineMakeCount(PipelineID p, ScratchcardID s, float intervalTime);
    // Seconds the order still needs.
    static float MakeScratchcardTime(PipelineID p, ScratchcardID s);
    // The share of a full roll the order still needs.
    static float PaperRate(PipelineID p, ScratchcardID s);

    // Queries and forwards to the line records -------------------------------------------
    static int GetPipelineLevel();
    static bool PipelineIsUnLock(NumberID numberID);
    static bool IsMakeScratchcard(PipelineID p, ScratchcardID s);
    static bool IsMakeScratchcard(NumberID n, ScratchcardID s);
    static int ScratchcardCount(PipelineID p, ScratchcardID s);
    static int CurrentScratchcardCount(NumberID n, ScratchcardID s);
    static int RemianMakeCount(PipelineID p, ScratchcardID s);
    static int RemianMakeCount(NumberID n, ScratchcardID s);
    static int GetRate(PipelineID p, ScratchcardID s);
    static void PutCard(PipelineID p, ScratchcardID s);
    static void RecordMakeCount(ScratchcardID s, int count);
    static int GetRecordMakeCount(ScratchcardID s);
    static bool CanBuyScratchcard(CounterID counterID, ScratchcardID s);
    static int SellScratchcard(CounterID counterID, ScratchcardID s, int count);

    // Jobs ---------------------------------------------------------------------------------
    // Waiting orders of the line, plus 1 while it runs a job.
    int GetMakeCardCount(PipelineID p) const;
    // One production tick of the line's running order; true when it finished the order.
    bool AddScratchcard(PipelineID p, ScratchcardID s);
    bool AddScratchcard(NumberID n, ScratchcardID s);
    // Starts an order on its line, or queues it behind the running job.
    void BeginMakeMakeScratchcard(PipelineID p, ScratchcardID s, int count);
    // Ends a job: the rest is made at once, the batch waits for the cart, the next order feeds.
    void FinishScratchcard(PipelineID p, ScratchcardID s);
    // Whether a batch waits for the cart (p not None). With needRemove the cart takes the first
    // batch of the first line that has one.
    void IsFinishCar(PipelineID& p, ScratchcardID& s, bool needRemove);
    void CreateCart();
    void RemoveTimeMap(PipelineID p, ScratchcardID s);
    // The restart catch-up, once when play starts.
    void UpdateMakeState();

    // The line panel -------------------------------------------------------------------------
    void SetPipeline(PipelineID line) { curPipeline = line; }
    PipelineID CurPipeline() const { return curPipeline; }
    void LeftClick();
    void RightClick();

    void DoEvent(Mirvane::EventID eventID, const Mirvane::EventArgs& param);

    // What is running, for summaries and the panels.
    bool IsRunning(PipelineID p) const;
    // The kind the line's job makes; None while it runs none.
    ScratchcardID RunningOrder(PipelineID p) const;
    const std::vector<ScratchcardID>& WaitingOrders(PipelineID p) const;
    const std::vector<ScratchcardID>& FinishedBatches(PipelineID p) const;
    bool HasJobTimer(PipelineID p, ScratchcardID s) const;
    bool IsCartCreated() const { return isCreateCart; }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void OnMakeScratchcard(const Mirvane::EventArgs& param);
    void StartJobTimer(PipelineID p, ScratchcardID s);
    void UpdateMakeState(const Mirvane::PipelineData& line);
    void SwitchLine(int number);

    PipelineID curPipeline = PipelineID::None;
    std::array<bool, kLineCount> isMakeScratchcard{};
    std::array<ScratchcardID, kLineCount> runningKind{};
    std::map<std::string, float> makeMap;  // carried fraction of a card, per order
    std::map<std::string, sw::timer::Timer> timerMap;
    std::map<PipelineID, std::vector<ScratchcardID>> wait2Make;
    std::map<PipelineID, std::vector<ScratchcardID>> cardFinishMap;
    bool isCreateCart = false;
    std::vector<Mirvane::EventManager::Registration> registrations_;
};
