/*
 * Builds a JSON snapshot of the wallet and every production line from saved records and, when it
 * exists, the production manager. For each line it gathers open orders, shelf stock and finished
 * batches. The manager is needed only to tell how far an order has got; everything else can be
 * read without it.
 */
#include "production/ProductionSummary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"

namespace Mirvane {
namespace {

// The state is found by elimination, so the order of the tests matters: an order neither running
// nor waiting is reported as feeding.
const char* OrderState(const PipelineManager* manager, PipelineID line, ScratchcardID s) {
    if (!manager)
        return "paused";  // nothing runs before the production manager exists
    if (manager->RunningOrder(line) == s)
        return "running";
    const auto& waiting = manager->WaitingOrders(line);
    if (std::find(waiting.begin(), waiting.end(), s) != waiting.end())
        return "waiting";
    return "feeding";  // its roll is on the way into the line
}

nlohmann::json LineSummary(const PipelineData& data, const PipelineManager* manager) {
    PipelineRecord line(data);
    // Created as an explicit array so that a line without orders writes [] instead of null.
    nlohmann::json orders = nlohmann::json::array();
    for (const OffLineCardData& order : line.GetOffLineCards()) {
        ScratchcardID s = order.s_ID;
        // A braced list whose items are all pairs starting with a string becomes a JSON object, so
        // each push adds one object to the array.
        orders.push_back({{"card", EnumName(s)},
                          {"remaining", line.RemainMakeCount(s)},
                          {"state", OrderState(manager, line.id(), s)}});
    }
    nlohmann::json shelf = nlohmann::json::array();
    for (const ScratchcardData& card : DataManager::Instance().GetAllScratchcardData()) {
        if (IdNumber(card.CounterID) != line.Number())
            continue;  // line N makes counter N's kinds
        auto s = TryParseEnum<ScratchcardID>(card.ID);
        // A kind needs both the shelf flag and some stock to be listed, and an ID that names no
        // enum member is passed over.
        if (s && line.IsPut(*s) && line.ScratchcardCount(*s) > 0)
            shelf.push_back({{"card", card.ID}, {"stock", line.ScratchcardCount(*s)}});
    }
    nlohmann::json finished = nlohmann::json::array();
    for (const std::string& batch : line.GetNeedPut().needPut) {
        PipelineID p;
        ScratchcardID s;
        // The call sets both IDs to None before parsing, so they may start uninitialised. Keys
        // that do not parse are left out of the summary.
        if (Get_P_S_ID(batch, p, s))
            finished.push_back({{"card", EnumName(s)}, {"stock", line.ScratchcardCount(s)}});
    }
    return {{"id", data.ID},
            {"unlocked", line.IsUnLock()},
            {"orders", std::move(orders)},
            {"shelf", std::move(shelf)},
            {"finished", std::move(finished)}};
}

}  // namespace

void WriteProductionSummary(nlohmann::json& out) {
    DataManager& data = DataManager::Instance();
    out["wallet"] = {
        {"money", data.Money()}, {"diamond", data.Diamond()}, {"prestige", data.Prestige()}};
    // A null manager is passed down as it is, and every order then reads as paused.
    const PipelineManager* manager =
        PipelineManager::HasInstance() ? &PipelineManager::Instance() : nullptr;
    nlohmann::json lines = nlohmann::json::array();
    for (const PipelineData& line : data.GetAllPipelineData())
        lines.push_back(LineSummary(line, manager));
    out["lines"] = std::move(lines);
}

}  // namespace Mirvane
