// The JSON record reader on any text: the table rows the game loads at start, records nested
// in lists (research conditions) and enumerations spelled by name.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzSetup.h"
#include "core/Records.h"
#include "platform/json/Json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sw::fuzz::QuietWithShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Mirvane::ScratchcardData> cards;
    (void)sw::json::Read(text, "Scratchcard.json", cards);
    std::vector<Mirvane::ResearchItemData> items;
    (void)sw::json::Read(text, "ResearchItem.json", items);
    std::vector<Mirvane::LocalizationData> texts;
    (void)sw::json::Read(text, "Localization.json", texts);
    Mirvane::TestConfig config;
    (void)sw::json::Read(text, "TestConfig.json", config);
    // What is read must write back out.
    (void)sw::json::Write(items);
    return 0;
}
