// The stored name and encoding of every save key, written out by hand. Players' saves are keyed
// by these names: renaming a key, or changing how it is stored, silently orphans every save that
// holds it. A change here must be a deliberate one, with a migration for the saves out there.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/SaveKeys.h"

namespace Mirvane {
namespace {

// The kind and the encoding are pinned apart because kinds can share an encoding: money, stamp and
// date are all 15-digit text but are checked differently on reading, so turning one into another
// shows only in the kind. With one ID, Equipment is stored under names such as
// EquipmentEquipment_1; with two, MakeScratchcardCount becomes
// MakeScratchcardCountPipeline_1Scratchcard_3.
struct Pinned {
    const char* name;      // the stored name, or the prefix the IDs follow
    const char* kind;      // how reads check it
    const char* encoding;  // how it sits in the store
    int ids;               // IDs appended to the name
};

// clang-format off
const Pinned kPinned[] = {
        {"Sound", "unused", "none", 0},
        {"Music", "unused", "none", 0},
        {"GameVersion", "unused", "none", 0},
        {"WorkerNum", "unused", "none", 0},
        {"ResearcherNum", "unused", "none", 0},
        {"Vibrate", "bool", "int 1/0", 0},
        {"Language", "record", "JSON text", 0},
        {"Money", "money", "double as 15-digit text", 0},
        {"Diamond", "money", "double as 15-digit text", 0},
        {"Prestige", "money", "double as 15-digit text", 0},
        {"MoneyLimit", "money", "double as 15-digit text", 0},
        {"AudioMusicVolume", "float", "float", 0},
        {"AudioSoundVolume", "float", "float", 0},
        {"TaskStateID", "int", "int", 0},
        {"HasRate", "int", "int", 0},
        {"GetNpcCount", "int", "int", 0},
        {"GetPaperCount", "int", "int", 0},
        {"GetWinCount", "int", "int", 0},
        {"FirstCompleteAllTask", "bool", "int 1/0", 0},
        {"FinishGuidance", "bool", "int 1/0", 0},
        {"GetOff", "bool", "int 1/0", 0},
        {"ReachDoor", "bool", "int 1/0", 0},
        {"Paper", "bool", "int 1/0", 0},
        {"CanUnlockPipeline", "bool", "int 1/0", 0},
        {"UnlockPipeline", "bool", "int 1/0", 0},
        {"Card", "bool", "int 1/0", 0},
        {"CardFinish", "bool", "int 1/0", 0},
        {"Close", "bool", "int 1/0", 0},
        {"Buy", "bool", "int 1/0", 0},
        {"PutCard", "bool", "int 1/0", 0},
        {"UnlockResearch", "bool", "int 1/0", 0},
        {"ResearchGuidance", "bool", "int 1/0", 0},
        {"CardSellOut", "bool", "int 1/0", 0},
        {"LottoBegin", "bool", "int 1/0", 0},
        {"LottoGuidance", "bool", "int 1/0", 0},
        {"OfficeBegin", "bool", "int 1/0", 0},
        {"OfficeGuidance", "bool", "int 1/0", 0},
        {"ReceiveAward", "bool", "int 1/0", 0},
        {"FirstCreate", "bool", "int 1/0", 0},
        {"PipelineUnlockLevel", "int", "int", 0},
        {"CounterUnlockLevel", "int", "int", 0},
        {"FoodStoreLevel", "int", "int", 0},
        {"FirstMakeS", "bool", "int 1/0", 0},
        {"GetJionCount", "int", "int", 0},
        {"GetLottoStageing", "bool", "int 1/0", 0},
        {"GetBaginLottoTime", "stamp", "double as 15-digit text", 0},
        {"GetAcceptPrize", "bool", "int 1/0", 0},
        {"GetOdds", "float", "float", 0},
        {"GetIsSetOdds", "bool", "int 1/0", 0},
        {"GetIsPay", "bool", "int 1/0", 0},
        {"GetOfflineTime", "stamp", "double as 15-digit text", 0},
        {"GetIncomeAds", "int", "int", 0},
        {"GetIncomeRemainTime", "int", "int", 0},
        {"GetIsBoost", "bool", "int 1/0", 0},
        {"GetAutoFilling", "bool", "int 1/0", 0},
        {"GetIsShop", "bool", "int 1/0", 0},
        {"Equipment", "int", "int", 1},
        {"GetPipelineJustUnlock", "bool", "int 1/0", 1},
        {"RemainScratchcardCount", "int", "int", 2},
        {"IsMakeScratchcarding", "bool", "int 1/0", 2},
        {"MakeScratchcardCount", "int", "int", 2},
        {"MakeScratchcardTime", "stamp", "double as 15-digit text", 2},
        {"GetWinner", "int", "int", 2},
        {"HasWinerScratchcard", "bool", "int 1/0", 2},
        {"GetPut", "bool", "int 1/0", 2},
        {"GetCardMake", "record", "JSON text", 1},
        {"GetNeedPut", "record", "JSON text", 1},
        {"Scratchcard", "bool", "int 1/0", 1},
        {"GetMakeCount", "int", "int", 1},
        {"GetCounterJustUnlock", "bool", "int 1/0", 1},
        {"FoodLevel", "int", "int", 1},
        {"GetFoodJustUnlock", "bool", "int 1/0", 1},
        {"GetLottoLevel", "int", "int", 1},
        {"ResearchLevel", "int", "int", 1},
        {"ResearchLv", "int", "int", 1},
        {"BuildDate", "date", "double as 15-digit text", 1},
        {"InBuilding", "bool", "int 1/0", 1},
        {"TaskID", "bool", "int 1/0", 1},
        {"GetOfficeLevel", "int", "int", 1},
        {"GuideID", "bool", "int 1/0", 1},
        {"eventID_", "int", "int", 1},
};
// clang-format on

TEST(SaveKeysGolden, EveryStoredNameAndEncodingIsPinned) {
    // The declared keys by name, worked down as pins are matched: a pin without a key fails in the
    // pin loop, and a key without a pin is left over for the last one. The values point into what
    // keys::All() returns, so that storage has to outlive the loop that fills the map.
    std::map<std::string, const keys::KeyInfo*> declared;
    for (const keys::KeyInfo& key : keys::All())
        declared[std::string(key.name)] = &key;
    for (const Pinned& pin : kPinned) {
        auto it = declared.find(pin.name);
        if (it == declared.end()) {
            // A missing key is recorded and skipped: end() can't be dereferenced, and going on
            // lets one run list every mismatch.
            ADD_FAILURE() << "save key \"" << pin.name << "\" is no longer declared: saves holding "
                          << "it would be orphaned";
            continue;
        }
        const keys::KeyInfo& key = *it->second;
        // The string_view makes this a comparison of characters; two plain const char pointers
        // would be compared by address.
        EXPECT_EQ(keys::KindName(key.kind), std::string_view(pin.kind)) << pin.name;
        EXPECT_EQ(keys::Encoding(key.kind), std::string_view(pin.encoding)) << pin.name;
        // A change in the number of IDs changes the full stored name as surely as a rename does,
        // so it is pinned with the rest.
        EXPECT_EQ(keys::IdCount(key.ids), pin.ids) << pin.name;
        // Erasing takes the entry out of the map only; key refers to the KeyInfo itself. A name
        // pinned twice fails on its second row, because the first has already removed it.
        declared.erase(it);
    }
    // What remains was never pinned. A new save key therefore needs a row in kPinned before this
    // test passes.
    for (const auto& [name, key] : declared)
        ADD_FAILURE() << "save key \"" << name << "\" (" << key->code
                      << ") is declared but not pinned here";
}

// The kinds' encodings as the store holds them: a bool is an int 1/0, money a string.
TEST(SaveKeysGolden, EachKindHasOneStoreKind) {
    // StoredAs gives the store's own type, a coarser answer than Encoding: money, stamp, date and
    // record are all strings, though only the first three hold a number. The list is written by
    // hand and nothing here walks the enum, so a new kind needs its own row to be covered.
    const std::pair<keys::Kind, const char*> cases[] = {
        {keys::Kind::Bool, "int"},      {keys::Kind::Int, "int"},      {keys::Kind::Float, "float"},
        {keys::Kind::Money, "string"},  {keys::Kind::Stamp, "string"}, {keys::Kind::Date, "string"},
        {keys::Kind::Record, "string"}, {keys::Kind::Unused, "none"},
    };
    for (auto [kind, stored] : cases)
        EXPECT_EQ(keys::StoredAs(kind), stored) << keys::KindName(kind);
}

}  // namespace
}  // namespace Mirvane
