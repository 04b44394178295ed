// The restart catch-up: what the lines made while the game was closed, from the begin stamp of
// each line's first order, is credited in order; what is left resumes.
#include <climits>
#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/TimeTool.h"
#include "platform/scene/World.h"
#include "production/LineAnimation.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"

using namespace Mirvane;

namespace {

int Whole(double value) {
    if (!(value > INT_MIN))
        return INT_MIN;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

float ProduceTime(ScratchcardID s) {
    const ScratchcardData* card = DataManager::Instance().GetScratchcardData(s);
    return card ? card->ProduceTime : 1;
}

}  // namespace

void PipelineManager::UpdateMakeState() {
    cardFinishMap.clear();
    for (int n = 1; n <= kLineCount; ++n)
        cardFinishMap[N_ID2P_ID(static_cast<NumberID>(n))] = {};
    const auto& lines = DataManager::Instance().GetAllPipelineData();
    for (const PipelineData& line : lines)
        UpdateMakeState(line);
    if (GetPipelineLevel() > 0)
        CreateCart();
    // Batches finished but not delivered before the game closed go straight onto the shelf.
    for (const PipelineData& line : lines) {
        NeedPut batches = PipelineRecord(line).GetNeedPut();  // PutCard edits the stored list
        for (const std::string& batch : batches.needPut) {
            PipelineID p;
            ScratchcardID s;
            if (Get_P_S_ID(batch, p, s))
                PutCard(p, s);
        }
    }
}

void PipelineManager::UpdateMakeState(const PipelineData& data) {
    PipelineRecord line(data);
    std::vector<OffLineCardData> orders = line.GetOffLineCards();
    if (orders.empty())
        return;
    // The budget runs from the first order's stamp, time it already ran before closing
    // included, and is counted in cards of the first kind.
    double start = orders[0].makeTime;
    double elapsed =
        TimeTool::WallElapsed(TimeTool::NowTime2Double(sw::World::Current().time()), start);
    int budget =
        Whole(GetTotalProductivity(line.id(), ScratchcardID::Scratchcard_1) / 60 * elapsed);
    bool resumed = false;
    for (const OffLineCardData& order : orders) {
        ScratchcardID s = order.s_ID;
        float produceTime = ProduceTime(s);
        int remaining = line.RemainMakeCount(s);
        int needed = static_cast<int>(produceTime * static_cast<float>(remaining));
        if (budget >= needed) {
            line.AddScratchcard(remaining, s);
            line.FinishScratchcard(s);
            PutCard(line.id(), s);
            budget -= needed;
            continue;
        }
        if (budget > 0) {
            remaining =
                line.AddScratchcard(static_cast<int>(static_cast<float>(budget) / produceTime), s);
            budget = 0;
        }
        if (!resumed) {
            resumed = true;
            EventManager::Instance().Send(EventID::MakeScratchcard,
                                          {MakeID::Continue, line.id(), s, remaining});
        } else {
            wait2Make[line.id()].push_back(s);
        }
        // Paper stock is not saved; every unfinished order keeps its roll.
        KeepPaperForOrder(line.id());
    }
}
