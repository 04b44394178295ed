// Every production rate: productivity, order sizes, times, and the research bonuses behind them.
#include <cmath>

#include "core/DataManager.h"
#include "platform/base/Log.h"
#include "production/EquipmentRecord.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "production/ScratchcardRecord.h"
#include "progression/ResearchValues.h"

using namespace Mirvane;

namespace {

// Each counter and each line has eight research items in a row; these are the first of the
// pairs that production reads (柜台1增加制作订单数量1, 流水线1效率1).
constexpr int kFirstOrderSizeResearch = 110007;
constexpr int kFirstEfficiencyResearch = 110053;
constexpr int kResearchesPerBuilding = 8;
constexpr float kDefaultOrderSize = 100;

// Both values are truncated before they are added: 2.7 and 2.7 give 2 + 2 = 4.
float PairValue(int first) {
    return PipelineManager::GetValue(static_cast<ResearchItemID>(first)) +
           PipelineManager::GetValue(static_cast<ResearchItemID>(first + 1));
}

const ScratchcardData* Card(ScratchcardID s) {
    return DataManager::Instance().GetScratchcardData(s);
}

}  // namespace

float PipelineManager::GetValue(ResearchItemID r_ID) {
    return std::trunc(ResearchValue(r_ID));
}

// The result is a percentage that GetTotalProductivity adds on top. The line with index 2 reads
// items 110053 + 8 * 2 = 110069 and 110070. An ID that is not a line is logged and brings no
// bonus.
float PipelineManager::GetAddRate(PipelineID pipelineID) {
    if (!IsLine(pipelineID)) {
        sw::log::Error("PipelineManager：GetAddRate" + std::string(EnumName(pipelineID)) +
                       " 发生错误");
        return 0;
    }
    return PairValue(kFirstEfficiencyResearch + kResearchesPerBuilding * GetIndex(pipelineID));
}

float PipelineManager::GetMakeCountReseach(CounterID counterID) {
    if (counterID < CounterID::Counter_1 || counterID > CounterID::Counter_6) {
        sw::log::Error("PipelineManager：GetMakeCountReseach" + std::string(EnumName(counterID)) +
                       " 发生错误");
        return 0;
    }
    // Relies on the counter IDs being consecutive: Counter_3 has index 2 and reads items 110023
    // and 110024.
    int index = static_cast<int>(counterID) - static_cast<int>(CounterID::Counter_1);
    return PairValue(kFirstOrderSizeResearch + kResearchesPerBuilding * index);
}

// A research bonus of 20 gives an order of 120 cards.
float PipelineManager::DefaultMakeCount(CounterID counterID) {
    return GetMakeCountReseach(counterID) + kDefaultOrderSize;
}

// Adds up the default order sizes of the listed card kinds, where type 7 stands for Scratchcard_7.
// Unknown and locked kinds add nothing, and an empty list gives 0.
float PipelineManager::DefaultMakeCount(const std::vector<int>& scratchersTypes) {
    float sum = 0;
    for (int t : scratchersTypes) {
        auto s = TryParseEnum<ScratchcardID>("Scratchcard_" + std::to_string(t));
        const ScratchcardData* card = s ? Card(*s) : nullptr;
        if (!card || !ScratchcardRecord(*card).IsUnlockScratchcard())
            continue;
        CounterID counter = TryParseEnum<CounterID>(card->CounterID).value_or(CounterID::None);
        sum += GetMakeCountReseach(counter) + kDefaultOrderSize;
    }
    return sum;
}

// Adds the line's own efficiency and that of its equipment, raises the sum by the research
// percentage and divides by the card's produce time. For example, 50 + 30 = 80, plus 25 percent is
// 100, and a produce time of 2 leaves 50. A line without a row gives 0.
float PipelineManager::GetTotalProductivity(PipelineID pipelineID, ScratchcardID scratchcardID) {
    const PipelineData* line = PipelineRecord::Find(pipelineID);
    if (!line)
        return 0;
    float efficiency = line->InitialEfficiency;
    for (const EquipmentData& equipment : DataManager::Instance().GetAllEquipmentData())
        if (equipment.PipelineID == line->ID)
            efficiency += EquipmentRecord(equipment).CurrentProductivity();
    float rate = GetAddRate(pipelineID);
    float produceTime = 1;
    // With None, or a card without a row, the divisor stays 1 and the result is the line's plain
    // productivity.
    if (scratchcardID != ScratchcardID::None) {
        const ScratchcardData* card = Card(scratchcardID);
        produceTime = card ? card->ProduceTime : 1;
    }
    return (efficiency + efficiency * rate / 100) / produceTime;
}

float PipelineManager::GetTotalProductivity(CounterID counterID, ScratchcardID scratchcardID) {
    return GetTotalProductivity(C_ID2P_ID(counterID), scratchcardID);
}

float PipelineManager::GetTotalProductivity(NumberID numberID, ScratchcardID scratchcardID) {
    return GetTotalProductivity(N_ID2P_ID(numberID), scratchcardID);
}

float PipelineManager::GetMakeCount(PipelineID p, ScratchcardID s) {
    return GetTotalProductivity(p, s) / 60;
}

// The cast drops a card that is only partly made: productivity 50 over an interval of 45 is 37.5,
// so 37 cards.
int PipelineManager::GetOffLineMakeCount(PipelineID p, ScratchcardID s, float intervalTime) {
    return static_cast<int>(GetTotalProductivity(p, s) / 60 * intervalTime);
}

// The inverse of GetMakeCount for what is left of the order: 300 cards at productivity 120 take
// 300 / 120 * 60 = 150.
float PipelineManager::MakeScratchcardTime(PipelineID p, ScratchcardID s) {
    return static_cast<float>(RemianMakeCount(p, s)) / GetTotalProductivity(p, s) * 60;
}

// What is left, measured against the default order of the line's counter: 60 cards against a
// default of 120 is 0.5. An order larger than the default can give more than 1.
float PipelineManager::PaperRate(PipelineID p, ScratchcardID s) {
    return static_cast<float>(RemianMakeCount(p, s)) /
           (GetMakeCountReseach(P_ID2C_ID(p)) + kDefaultOrderSize);
}
