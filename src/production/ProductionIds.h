#pragma once
// The production step an event reports, the order key of a line and card kind, and the fixed
// offsets between line, counter and building-number identifiers (line N sells at counter N).
#include <string>
#include <string_view>

#include "core/Ids.h"
#include "core/LayerID.h"

namespace Mirvane {

// The first payload item of every MakeScratchcard event.
enum class MakeID : int {
    Begin = 0,     // [line, kind, optional count]: an order starts or queues
    Making = 1,    // [line, kind]: made cards moved into stock
    Finish = 2,    // [line, kind]: the job is over; the batch awaits the cart
    Sell = 3,      // [line, kind]: customers bought from the shelf
    Winer = 4,     // alone: the sale won; the next customer comes as a winner
    Continue = 5,  // [line, kind, remaining]: a job resumes after a restart
    Put = 6,       // [counter, kind]: a batch went onto the counter's shelf
};

template <>
struct EnumNames<MakeID> {
    static constexpr std::string_view kTypeName = "MakeID";
    static constexpr EnumEntry<MakeID> kEntries[] = {
        {MakeID::Begin, "Begin"}, {MakeID::Making, "Making"}, {MakeID::Finish, "Finish"},
        {MakeID::Sell, "Sell"},   {MakeID::Winer, "Winer"},   {MakeID::Continue, "Continue"},
        {MakeID::Put, "Put"},
    };
};

// "Pipeline_1&Scratchcard_2": the order key, also the text of a finished batch.
std::string GetKey(PipelineID p, ScratchcardID s);
// Splits an order key at "&"; false (ids left None) when either half names no member.
bool Get_P_S_ID(std::string_view key, PipelineID& p, ScratchcardID& s);

constexpr PipelineID N_ID2P_ID(NumberID n) {
    return static_cast<PipelineID>(static_cast<int>(n) + 80000);
}
constexpr PipelineID C_ID2P_ID(CounterID c) {
    return static_cast<PipelineID>(static_cast<int>(c) + 60000);
}
constexpr CounterID P_ID2C_ID(PipelineID p) {
    return static_cast<CounterID>(static_cast<int>(p) - 60000);
}
// The shop's production lines, Pipeline_1 to Pipeline_6.
inline constexpr int kLineCount = 6;
// 0..5 for the six lines, and back: the one place a line's array index is worked out.
constexpr int GetIndex(PipelineID p) {
    return static_cast<int>(p) - static_cast<int>(PipelineID::Pipeline_1);
}
constexpr PipelineID GetP_ID(int index) {
    return static_cast<PipelineID>(index + static_cast<int>(PipelineID::Pipeline_1));
}
constexpr bool IsLine(PipelineID p) {
    return p >= PipelineID::Pipeline_1 && p <= PipelineID::Pipeline_6;
}

// N of an ID written "Name_N" ("Pipeline_3", "Counter_2", "Equipment_12"); 0 when there is no
// number after the "_".
int IdNumber(std::string_view id);

}  // namespace Mirvane
