#pragma once
// The rows of the static data tables, with the fields the data files carry. Records hold no
// progress: everything that changes lives in save keys named after the record's ID.
// Fields marked "not read" are carried by the files; no rule reads them.
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace Mirvane {

struct BaseData {
    std::string ID;  // the name of the row's member in its identifier enumeration
};
SW_JSON_RECORD(BaseData, ID);

struct AdsData : BaseData {
    int Intervals = 0;   // not read
    int DailyLimit = 0;  // not read
};
SW_JSON_RECORD_WITH_BASE(AdsData, BaseData, Intervals, DailyLimit);

struct CounterData : BaseData {
    std::string Name;
    int Capacity = 0;  // not read
    int UnlockPrice = 0;
    int DefaultPrice = 0;              // not read
    float MultipleUpgrade = 0;         // not read
    int AddCapacity = 0;               // not read
    int MaxLevel = 0;                  // not read
    std::vector<int> ScratchersTypes;  // n names Scratchcard_n
    std::string ResearchId;
};
SW_JSON_RECORD_WITH_BASE(CounterData, BaseData, Name, Capacity, UnlockPrice, DefaultPrice,
                         MultipleUpgrade, AddCapacity, MaxLevel, ScratchersTypes, ResearchId);

struct EquipmentData : BaseData {
    std::string Name;
    std::string Icon;
    std::string PipelineID;
    int UpgradePrice = 0;
    float AddMultiple = 0;
    int MaxLevel = 0;
    std::vector<int> ListLevels;  // not read
    float AddEfficiency = 0;
};
SW_JSON_RECORD_WITH_BASE(EquipmentData, BaseData, Name, Icon, PipelineID, UpgradePrice, AddMultiple,
                         MaxLevel, ListLevels, AddEfficiency);

struct FoodData : BaseData {
    std::string Name;
    std::string Icon;
    int UnlockPrice = 0;
    int UpgradePrice = 0;
    float multipleUpgrade = 0;
    int DefaultNum = 0;
    int AddNum = 0;
    int MaxLevel = 0;
    std::string ResearchId;
};
SW_JSON_RECORD_WITH_BASE(FoodData, BaseData, Name, Icon, UnlockPrice, UpgradePrice, multipleUpgrade,
                         DefaultNum, AddNum, MaxLevel, ResearchId);

struct LottoStageData : BaseData {
    std::string Name;  // not read
    std::string Icon;  // not read
    int DefaultPrice = 0;
    float MultipleUpgrade = 0;
    float DefaultNum = 0;  // not read
    float AddNum = 0;
    int MaxLevel = 0;
    std::string ResearchId;  // not read
};
SW_JSON_RECORD_WITH_BASE(LottoStageData, BaseData, Name, Icon, DefaultPrice, MultipleUpgrade,
                         DefaultNum, AddNum, MaxLevel, ResearchId);

struct OfficeData : BaseData {
    std::string Name;
    std::string Des;
    std::string Icon;
    int MaxLevel = 0;
    int DeafDiamond = 0;            // spelled so in the files
    int AddDiamond = 0;             // not read
    bool PrestigeAffected = false;  // not read
    std::vector<int> AddPrestige;   // prestige required, by level
    float DeafNum = 0;
    float AddNum = 0;
    int Type = 0;
};
SW_JSON_RECORD_WITH_BASE(OfficeData, BaseData, Name, Des, Icon, MaxLevel, DeafDiamond, AddDiamond,
                         PrestigeAffected, AddPrestige, DeafNum, AddNum, Type);

struct PipelineData : BaseData {
    std::string Name;
    int UnlockPrice = 0;
    float InitialEfficiency = 0;
    std::vector<int> ScratchersTypes;  // not read
    std::string ResearchId;
};
SW_JSON_RECORD_WITH_BASE(PipelineData, BaseData, Name, UnlockPrice, InitialEfficiency,
                         ScratchersTypes, ResearchId);

struct PlayerInfoData : BaseData {};
SW_JSON_RECORD_WITH_BASE(PlayerInfoData, BaseData);

struct ResearchData : BaseData {
    std::string Name;
    std::string Icon;
    std::string Describe;
    int UpgradePrice = 0;
    int MaxLevel = 0;
    float AddMultiple = 0;
    std::string SkillID;  // not read
    float Value = 0;
    bool IsEpic = false;
    bool NeedCheck = false;  // not read
};
SW_JSON_RECORD_WITH_BASE(ResearchData, BaseData, Name, Icon, Describe, UpgradePrice, MaxLevel,
                         AddMultiple, SkillID, Value, IsEpic, NeedCheck);

// A prerequisite or a building reference inside research records.
struct ConditionData {
    int Type = 0;
    std::string ID;
    int Target = 0;
};
SW_JSON_RECORD(ConditionData, Type, ID, Target);

struct ResearchItemData : BaseData {
    int StudyID = 0;
    std::string Name;
    std::string Des;
    std::string IconName;
    int Price = 0;
    int Duration = 0;                      // seconds
    std::vector<ConditionData> Condition;  // the first is the one evaluated
    int StudyType = 0;
    ConditionData BuildingID;
    float Value = 0;
    int Index = 0;
};
SW_JSON_RECORD_WITH_BASE(ResearchItemData, BaseData, StudyID, Name, Des, IconName, Price, Duration,
                         Condition, StudyType, BuildingID, Value, Index);

struct ResearchUIData : BaseData {
    int StudyID = 0;
    int UnlockID = 0;  // 1 counter, 2 production line, 3 food store
    ConditionData Conditions;
    std::string Name;
    std::string Des;
    std::string IconName;
};
SW_JSON_RECORD_WITH_BASE(ResearchUIData, BaseData, StudyID, UnlockID, Conditions, Name, Des,
                         IconName);

struct ScratchcardData : BaseData {
    std::string Name;
    std::string Icon;
    std::string OutDyeColor;
    std::string InDyeColor;
    std::string PipelineName;
    std::string CounterID;
    float GrayRange = 0;
    int UnlockPrice = 0;
    int UnlockCapacity = 0;  // not read
    int FacePrice = 0;
    float ProduceTime = 0;
    float Odds = 0;  // one winner per 1 / Odds cards
    int TopPrize = 0;
    std::string ResearchId;
};
SW_JSON_RECORD_WITH_BASE(ScratchcardData, BaseData, Name, Icon, OutDyeColor, InDyeColor,
                         PipelineName, CounterID, GrayRange, UnlockPrice, UnlockCapacity, FacePrice,
                         ProduceTime, Odds, TopPrize, ResearchId);

struct TaskData : BaseData {
    std::string Describe;
    int Type = 0;
    std::string TargetID;
    int NeedCount = 0;
    int RewardType = 0;  // 1 money, anything else diamonds
    int Reward = 0;
    std::string SkillID;
    int StateID = 0;
};
SW_JSON_RECORD_WITH_BASE(TaskData, BaseData, Describe, Type, TargetID, NeedCount, RewardType,
                         Reward, SkillID, StateID);

struct LocalizationData {
    std::string Key, English, Chinese, ChineseTraditional, German, Spanish, French, Indonesian,
        Italian, Japanese, Korean, Portuguese, Russian, Thai, Turkish, Vietnamese;
};
SW_JSON_RECORD(LocalizationData, Key, English, Chinese, ChineseTraditional, German, Spanish, French,
               Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Thai, Turkish,
               Vietnamese);

// Settings ---------------------------------------------------------------------------------

struct GameConfig {
    // The game's page in a store, opened when the player chooses to rate it (a web address);
    // empty: the rating is thanked for and nothing opens.
    std::string StorePage;
};
SW_JSON_RECORD(GameConfig, StorePage);

struct TestConfig {
    bool ShowTestButton = true;
    bool AdOpen = false;
    bool ShowFPS = false;
    bool ShowConsole = false;
};
SW_JSON_RECORD(TestConfig, ShowTestButton, AdOpen, ShowFPS, ShowConsole);

}  // namespace Mirvane
