/*
 * Gathers the strings that name saved values, so that code on both the reading and the writing
 * side can share one spelling. Global keys are used as they stand, while a prefix goes through
 * Key, which appends the IDs and returns the finished string. The text of a constant is part of
 * the save format: renaming the constant is harmless to existing saves, but changing its text
 * leaves the value stored under the old key unfound.
 */
#pragma once
// Every global save key, and the prefixes of the per-entity keys. A per-entity key is a prefix
// followed directly by one or two ID strings: "MakeScratchcardCount" + "Pipeline_1" +
// "Scratchcard_3".
#include <string>
#include <string_view>

namespace Mirvane::UserData {

// Kept as constants; nothing reads or writes them.
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view GameVersion = "GameVersion";
inline constexpr std::string_view WorkerNum = "WorkerNum";
inline constexpr std::string_view ResearcherNum = "ResearcherNum";

// The switch Util reads before each vibration and writes from SetEnableVibrate.
inline constexpr std::string_view Vibrate = "Vibrate";
inline constexpr std::string_view Language = "Language";
inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view Diamond = "Diamond";
inline constexpr std::string_view Prestige = "Prestige";
inline constexpr std::string_view TaskID = "TaskID";
// A separate key from TaskID; keys are told apart by their whole text, so a shared beginning or
// ending does no harm.
inline constexpr std::string_view TaskStateID = "TaskStateID";
inline constexpr std::string_view GuideID = "GuideID";
inline constexpr std::string_view HasRate = "HasRate";
inline constexpr std::string_view MoneyLimit = "MoneyLimit";
inline constexpr std::string_view FinishGuidance = "FinishGuidance";
inline constexpr std::string_view GetOff = "GetOff";
inline constexpr std::string_view ReachDoor = "ReachDoor";
inline constexpr std::string_view Paper = "Paper";
inline constexpr std::string_view CanUnlockPipeline = "CanUnlockPipeline";
// Also the tail of CanUnlockPipeline, yet a key of its own.
inline constexpr std::string_view UnlockPipeline = "UnlockPipeline";
inline constexpr std::string_view Card = "Card";
inline constexpr std::string_view CardFinish = "CardFinish";
// Short, general words such as this one and Buy are already taken; a new global key with the same
// text would share the saved value.
inline constexpr std::string_view Close = "Close";
inline constexpr std::string_view Buy = "Buy";
inline constexpr std::string_view PutCard = "PutCard";
inline constexpr std::string_view UnlockResearch = "UnlockResearch";
inline constexpr std::string_view ResearchGuidance = "ResearchGuidance";
inline constexpr std::string_view CardSellOut = "CardSellOut";
inline constexpr std::string_view LottoBegin = "LottoBegin";
inline constexpr std::string_view LottoGuidance = "LottoGuidance";
inline constexpr std::string_view OfficeBegin = "OfficeBegin";
inline constexpr std::string_view OfficeGuidance = "OfficeGuidance";
inline constexpr std::string_view ReceiveAward = "ReceiveAward";
// A global key, not to be mixed up with the prefix ResearchLevel below, which needs an ID after
// it.
inline constexpr std::string_view ResearchLv = "ResearchLv";
inline constexpr std::string_view BuildDate = "BuildDate";
inline constexpr std::string_view InBuilding = "InBuilding";
inline constexpr std::string_view FirstCreate = "FirstCreate";

// Global keys declared by the systems that own them.
inline constexpr std::string_view PipelineUnlockLevel = "PipelineUnlockLevel";
inline constexpr std::string_view CounterUnlockLevel = "CounterUnlockLevel";
// Stands alone as a global key, whereas FoodLevel below is a prefix and takes an ID.
inline constexpr std::string_view FoodStoreLevel = "FoodStoreLevel";
inline constexpr std::string_view FirstMakeS = "FirstMakeS";
// The spelling counts letter for letter, here as in GetLottoStageing and GetBaginLottoTime below:
// tidying the text would cut the link to values already saved.
inline constexpr std::string_view GetJionCount = "GetJionCount";
inline constexpr std::string_view GetLottoStageing = "GetLottoStageing";
inline constexpr std::string_view GetBaginLottoTime = "GetBaginLottoTime";
inline constexpr std::string_view GetAcceptPrize = "GetAcceptPrize";
inline constexpr std::string_view GetOdds = "GetOdds";
inline constexpr std::string_view GetIsSetOdds = "GetIsSetOdds";
inline constexpr std::string_view GetIsPay = "GetIsPay";
// The leading "Get" belongs to the stored text of this and its neighbours; these are strings, not
// functions.
inline constexpr std::string_view GetOfflineTime = "GetOfflineTime";
inline constexpr std::string_view GetIncomeAds = "GetIncomeAds";
inline constexpr std::string_view GetIncomeRemainTime = "GetIncomeRemainTime";
inline constexpr std::string_view GetIsBoost = "GetIsBoost";
inline constexpr std::string_view GetAutoFilling = "GetAutoFilling";
inline constexpr std::string_view GetIsShop = "GetIsShop";
inline constexpr std::string_view GetNpcCount = "GetNpcCount";
inline constexpr std::string_view GetPaperCount = "GetPaperCount";
inline constexpr std::string_view GetWinCount = "GetWinCount";
inline constexpr std::string_view FirstCompleteAllTask = "FirstCompleteAllTask";

// Prefixes of per-entity keys.
inline constexpr std::string_view Equipment = "Equipment";
// No global key above begins with one of these prefixes, and no prefix begins another, so a
// per-entity key cannot equal a global key or one built from a different prefix. A new constant
// should keep to this.
inline constexpr std::string_view GetPipelineJustUnlock = "GetPipelineJustUnlock";
inline constexpr std::string_view RemainScratchcardCount = "RemainScratchcardCount";
inline constexpr std::string_view IsMakeScratchcarding = "IsMakeScratchcarding";
inline constexpr std::string_view MakeScratchcardCount = "MakeScratchcardCount";
inline constexpr std::string_view MakeScratchcardTime = "MakeScratchcardTime";
inline constexpr std::string_view GetWinner = "GetWinner";
inline constexpr std::string_view HasWinerScratchcard = "HasWinerScratchcard";
inline constexpr std::string_view GetPut = "GetPut";
inline constexpr std::string_view GetCardMake = "GetCardMake";
inline constexpr std::string_view GetNeedPut = "GetNeedPut";
// IDs can begin with the same word: this prefix with the ID "Scratchcard_3" gives
// "ScratchcardScratchcard_3", and both parts are needed.
inline constexpr std::string_view Scratchcard = "Scratchcard";
inline constexpr std::string_view GetMakeCount = "GetMakeCount";
inline constexpr std::string_view GetCounterJustUnlock = "GetCounterJustUnlock";
inline constexpr std::string_view FoodLevel = "FoodLevel";
inline constexpr std::string_view GetFoodJustUnlock = "GetFoodJustUnlock";
inline constexpr std::string_view GetLottoLevel = "GetLottoLevel";
inline constexpr std::string_view ResearchLevel = "ResearchLevel";
inline constexpr std::string_view GetOfficeLevel = "GetOfficeLevel";
// The one constant here whose text differs from its name. It brings its own underscore, so the ID
// "7" gives "eventID_7".
inline constexpr std::string_view EventIdPrefix = "eventID_";

// prefix + id, or prefix + id + second id, with no separator.
inline std::string Key(std::string_view prefix, std::string_view id) {
    // Copied into a string of its own, so the result stays valid after the views passed in are
    // gone. An empty ID gives back the bare prefix.
    std::string k(prefix);
    k += id;
    return k;
}
inline std::string Key(std::string_view prefix, std::string_view id, std::string_view second) {
    // The order of the IDs matters, since swapping them names another value. With no separator,
    // the IDs "A1" and "2" give the same key as "A" and "12", so IDs need a form that keeps such
    // pairs apart.
    std::string k = Key(prefix, id);
    k += second;
    return k;
}

}  // namespace Mirvane::UserData
