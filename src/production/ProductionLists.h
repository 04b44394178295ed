#pragma once
// The two small lists a line keeps in the save store, as JSON text of their one member, and the
// begin stamp of an order as the restart catch-up reads it.
#include <string>
#include <string_view>
#include <vector>

#include "core/Ids.h"
#include "platform/json/JsonRecord.h"

namespace Mirvane {

// Card kinds ("Scratchcard_3") with an order running or waiting, in the order first begun.
struct CardMake {
    std::vector<std::string> cardMakeking;
};
SW_JSON_RECORD(CardMake, cardMakeking);

// Finished batches not yet on the shelf, as order keys ("Pipeline_2&Scratchcard_5").
struct NeedPut {
    std::vector<std::string> needPut;
};
SW_JSON_RECORD(NeedPut, needPut);

struct OffLineCardData {
    double makeTime = 0;  // local seconds since 1970 when the order was last begun
    PipelineID p_ID = PipelineID::None;
    ScratchcardID s_ID = ScratchcardID::None;
};

// The lists of a line (by its ID, "Pipeline_2"). A missing, empty or unreadable stored text
// reads as an empty list.
CardMake LoadCardMake(std::string_view lineId);
NeedPut LoadNeedPut(std::string_view lineId);
void SaveCardMake(std::string_view lineId, const CardMake& list);
void SaveNeedPut(std::string_view lineId, const NeedPut& list);

}  // namespace Mirvane
