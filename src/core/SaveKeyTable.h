#pragma once
// Every key the game keeps in the player's save, declared once: one row per global key, and one
// row per prefix of the per-entity keys (the prefix followed directly, with no separator, by one
// or two ID strings: "MakeScratchcardCount" + "Pipeline_1" + "Scratchcard_3"). SaveKeys.h turns
// each row into a typed declaration (keys::Money) and into the table that the golden test and
// the dev-save tool read.
//
// Columns: the name in code; the stored name (never change one: players' saves are keyed by
// it); the kind (how it is stored and checked, SaveKeys.h); how many IDs follow the name; the
// default; the lowest and highest value a read accepts. A stored value outside its kind or range
// reads as the default, with one log line naming the key.
//
// Money and diamonds may go below 0: spending is never refused (the callers check first), so a
// negative balance is one the game wrote itself and reads back as it is; only a number that is
// not finite is refused. GetWinner dips below 0 for the moment a sale closes a cycle, and holds the
// largest int for a kind that never wins at random. kMaxLevel and kMaxCount are sanity bounds well
// inside an int, so that no level or count read from a save can overflow the arithmetic done on it;
// records with a table of levels narrow the range further to their row's MaxLevel.

// clang-format off
#define SW_SAVE_KEYS(KEY) \
    /* Reserved names: kept so nothing reuses them; nothing reads or writes them. */ \
    KEY(Sound,                  "Sound",                  Unused, None, 0, 0, 0) \
    KEY(Music,                  "Music",                  Unused, None, 0, 0, 0) \
    KEY(GameVersion,            "GameVersion",            Unused, None, 0, 0, 0) \
    KEY(WorkerNum,              "WorkerNum",              Unused, None, 0, 0, 0) \
    KEY(ResearcherNum,          "ResearcherNum",          Unused, None, 0, 0, 0) \
    /* The player's settings and wallet. */ \
    KEY(Vibrate,                "Vibrate",                Bool,   None, 1, 0, 1) \
    KEY(Language,               "Language",               Record, None, 0, 0, 0) \
    KEY(Money,                  "Money",                  Money,  None, 200, -kMaxMoney, kMaxMoney) \
    KEY(Diamond,                "Diamond",                Money,  None, 3, -kMaxMoney, kMaxMoney) \
    KEY(Prestige,               "Prestige",               Money,  None, 0, 0, kMaxMoney) \
    KEY(MoneyLimit,             "MoneyLimit",             Money,  None, kMaxMoney, 0, kMaxMoney) \
    KEY(MusicVolume,            "AudioMusicVolume",       Float,  None, 1, 0, 1) \
    KEY(SoundVolume,            "AudioSoundVolume",       Float,  None, 1, 0, 1) \
    /* Tasks and rating. */ \
    KEY(TaskStateID,            "TaskStateID",            Int,    None, 1, 1, kMaxLevel) \
    KEY(HasRate,                "HasRate",                Int,    None, 0, 0, 1) \
    KEY(GetNpcCount,            "GetNpcCount",            Int,    None, 0, 0, kMaxCount) \
    KEY(GetPaperCount,          "GetPaperCount",          Int,    None, 0, 0, kMaxCount) \
    KEY(GetWinCount,            "GetWinCount",            Int,    None, 0, 0, kMaxCount) \
    KEY(FirstCompleteAllTask,   "FirstCompleteAllTask",   Bool,   None, 0, 0, 1) \
    /* Tutorial milestones. */ \
    KEY(FinishGuidance,         "FinishGuidance",         Bool,   None, 0, 0, 1) \
    KEY(GetOff,                 "GetOff",                 Bool,   None, 0, 0, 1) \
    KEY(ReachDoor,              "ReachDoor",              Bool,   None, 0, 0, 1) \
    KEY(Paper,                  "Paper",                  Bool,   None, 0, 0, 1) \
    KEY(CanUnlockPipeline,      "CanUnlockPipeline",      Bool,   None, 0, 0, 1) \
    KEY(UnlockPipeline,         "UnlockPipeline",         Bool,   None, 0, 0, 1) \
    KEY(Card,                   "Card",                   Bool,   None, 0, 0, 1) \
    KEY(CardFinish,             "CardFinish",             Bool,   None, 0, 0, 1) \
    KEY(Close,                  "Close",                  Bool,   None, 0, 0, 1) \
    KEY(Buy,                    "Buy",                    Bool,   None, 0, 0, 1) \
    KEY(PutCard,                "PutCard",                Bool,   None, 0, 0, 1) \
    KEY(UnlockResearch,         "UnlockResearch",         Bool,   None, 0, 0, 1) \
    KEY(ResearchGuidance,       "ResearchGuidance",       Bool,   None, 0, 0, 1) \
    KEY(CardSellOut,            "CardSellOut",            Bool,   None, 0, 0, 1) \
    KEY(LottoBegin,             "LottoBegin",             Bool,   None, 0, 0, 1) \
    KEY(LottoGuidance,          "LottoGuidance",          Bool,   None, 0, 0, 1) \
    KEY(OfficeBegin,            "OfficeBegin",            Bool,   None, 0, 0, 1) \
    KEY(OfficeGuidance,         "OfficeGuidance",         Bool,   None, 0, 0, 1) \
    KEY(ReceiveAward,           "ReceiveAward",           Bool,   None, 0, 0, 1) \
    KEY(FirstCreate,            "FirstCreate",            Bool,   None, 0, 0, 1) \
    /* Building progress. */ \
    KEY(PipelineUnlockLevel,    "PipelineUnlockLevel",    Int,    None, 1, 0, kMaxLevel) \
    KEY(CounterUnlockLevel,     "CounterUnlockLevel",     Int,    None, 1, 0, kMaxLevel) \
    KEY(FoodStoreLevel,         "FoodStoreLevel",         Int,    None, 0, 0, kMaxLevel) \
    KEY(FirstMakeS,             "FirstMakeS",             Bool,   None, 0, 0, 1) \
    /* The lotto stage. */ \
    KEY(GetJionCount,           "GetJionCount",           Int,    None, 0, 0, kMaxCount) \
    KEY(GetLottoStageing,       "GetLottoStageing",       Bool,   None, 0, 0, 1) \
    KEY(GetBaginLottoTime,      "GetBaginLottoTime",      Stamp,  None, 0, 0, 0) \
    KEY(GetAcceptPrize,         "GetAcceptPrize",         Bool,   None, 0, 0, 1) \
    KEY(GetOdds,                "GetOdds",                Float,  None, 0, 0, 100) \
    KEY(GetIsSetOdds,           "GetIsSetOdds",           Bool,   None, 0, 0, 1) \
    KEY(GetIsPay,               "GetIsPay",               Bool,   None, 0, 0, 1) \
    /* Offline income and rewarded boosts. */ \
    KEY(GetOfflineTime,         "GetOfflineTime",         Stamp,  None, 0, 0, 0) \
    KEY(GetIncomeAds,           "GetIncomeAds",           Int,    None, 0, 0, kMaxCount) \
    KEY(GetIncomeRemainTime,    "GetIncomeRemainTime",    Int,    None, 0, 0, kMaxCount) \
    KEY(GetIsBoost,             "GetIsBoost",             Bool,   None, 0, 0, 1) \
    KEY(GetAutoFilling,         "GetAutoFilling",         Bool,   None, 0, 0, 1) \
    KEY(GetIsShop,              "GetIsShop",              Bool,   None, 0, 0, 1) \
    /* Per production line (+ line ID), per line and card kind (+ line ID + ScratchcardID name). */ \
    KEY(Equipment,              "Equipment",              Int,    One,  1, 1, kMaxLevel) \
    KEY(GetPipelineJustUnlock,  "GetPipelineJustUnlock",  Bool,   One,  0, 0, 1) \
    KEY(RemainScratchcardCount, "RemainScratchcardCount", Int,    Two,  0, 0, kMaxCount) \
    KEY(IsMakeScratchcarding,   "IsMakeScratchcarding",   Bool,   Two,  0, 0, 1) \
    KEY(MakeScratchcardCount,   "MakeScratchcardCount",   Int,    Two,  0, 0, kMaxCount) \
    KEY(MakeScratchcardTime,    "MakeScratchcardTime",    Stamp,  Two,  0, 0, 0) \
    KEY(GetWinner,              "GetWinner",              Int,    Two,  0, -kMaxCount, kMaxInt) \
    KEY(HasWinerScratchcard,    "HasWinerScratchcard",    Bool,   Two,  0, 0, 1) \
    KEY(GetPut,                 "GetPut",                 Bool,   Two,  0, 0, 1) \
    KEY(GetCardMake,            "GetCardMake",            Record, One,  0, 0, 0) \
    KEY(GetNeedPut,             "GetNeedPut",             Record, One,  0, 0, 0) \
    /* Per card kind (+ card kind ID). */ \
    KEY(Scratchcard,            "Scratchcard",            Bool,   One,  0, 0, 1) \
    KEY(GetMakeCount,           "GetMakeCount",           Int,    One,  0, 0, kMaxCount) \
    /* Per counter, food store, lotto stage record (+ its ID). */ \
    KEY(GetCounterJustUnlock,   "GetCounterJustUnlock",   Bool,   One,  0, 0, 1) \
    KEY(FoodLevel,              "FoodLevel",              Int,    One,  0, 0, kMaxLevel) \
    KEY(GetFoodJustUnlock,      "GetFoodJustUnlock",      Bool,   One,  0, 0, 1) \
    KEY(GetLottoLevel,          "GetLottoLevel",          Int,    One,  0, 0, kMaxLevel) \
    /* Research (+ research ID), research items (+ research item ID). */ \
    KEY(ResearchLevel,          "ResearchLevel",          Int,    One,  0, 0, kMaxLevel) \
    KEY(ResearchLv,             "ResearchLv",             Int,    One,  0, 0, kMaxLevel) \
    KEY(BuildDate,              "BuildDate",              Date,   One,  0, 0, 0) \
    KEY(InBuilding,             "InBuilding",             Bool,   One,  0, 0, 1) \
    /* Tasks (+ task ID), offices (+ office ID), guide steps (+ step name), analytics events  \
       sent once (+ event name). */ \
    KEY(TaskID,                 "TaskID",                 Bool,   One,  0, 0, 1) \
    KEY(GetOfficeLevel,         "GetOfficeLevel",         Int,    One,  0, 0, kMaxLevel) \
    KEY(GuideID,                "GuideID",                Bool,   One,  0, 0, 1) \
    KEY(EventSent,              "eventID_",               Int,    One,  0, 0, 1)
// clang-format on
