/*
 * Gives the data tables their own enum classes, each with an EnumNames specialisation that pairs
 * the members with their text. The enum half fixes the numbers and the kEntries half repeats the
 * members with their spelling; the compiler does not compare the two, so both have to change in
 * one edit. There are only constants here, with no state and no order of calls. Numbers are unique
 * inside one enumeration but not across them: AdsID and BuildingID share the base 10000,
 * PipelineID and TestID share 80000, so a stored integer has a meaning only together with its
 * type.
 */
#pragma once
// The identifier enumerations of the data tables. Each member's name is the ID string of its
// table row ("Counter_3"), so a record is found from a member by its name; values are the base
// (the None member) plus the row number. Generated once from the table definitions; edit the
// lists here and in the data files together.
#include <string_view>

#include "core/EnumNames.h"

namespace Mirvane {

// Rewarded-advertisement placements.
enum class AdsID : int {
    // None is not zero. A value-initialised AdsID holds 0, which equals no member and has no entry
    // below, so code that wants the empty id has to assign None itself. The same holds for the
    // other enumerations here.
    None = 10000,
    // Row 1, so 10000 + 1; SkillLevelUp is row 9 at 10009. A row put in the middle would shift the
    // number of each one after it, and an integer kept from before would then name another
    // placement.
    Research = 10001,
    Daily = 10002,
    OfflineIncome = 10003,
    DiamondBonus = 10004,
    VipBonus = 10005,
    SuperMachine = 10006,
    DoubleMilk = 10007,
    MultiplierIncome = 10008,
    SkillLevelUp = 10009,
};
// A full specialisation has to be declared before the first use that would instantiate
// EnumNames<AdsID>. Standing right after its enum, in the same header, it is seen by whoever can
// name the type.
template <>
struct EnumNames<AdsID> {
    // A plain literal that nothing ties to the enum, so renaming the type leaves the old text here
    // until it is changed by hand.
    static constexpr std::string_view kTypeName = "AdsID";
    // The array takes its length from the initialiser, so a forgotten member still compiles and
    // simply has no name. Here there are ten entries, None and the nine placements. Static
    // constexpr members are implicitly inline since C++17, so many sources can include the header
    // without duplicate definitions.
    static constexpr EnumEntry<AdsID> kEntries[] = {
        {AdsID::None, "None"},
        {AdsID::Research, "Research"},
        {AdsID::Daily, "Daily"},
        {AdsID::OfflineIncome, "OfflineIncome"},
        {AdsID::DiamondBonus, "DiamondBonus"},
        {AdsID::VipBonus, "VipBonus"},
        {AdsID::SuperMachine, "SuperMachine"},
        {AdsID::DoubleMilk, "DoubleMilk"},
        {AdsID::MultiplierIncome, "MultiplierIncome"},
        {AdsID::SkillLevelUp, "SkillLevelUp"},
    };
};

// Buildings a research condition can name.
enum class BuildingID : int {
    // The range overlaps that of AdsID: 10001 is Research there and 扎马步 here. The enum class keeps
    // the two from being mixed without a cast, but a cast to int loses the difference.
    None = 10000,
    // The identifier itself is not ASCII, so the compiler has to read this source in the encoding
    // it was saved in; with another code page assumed, the name may be garbled or rejected.
    扎马步 = 10001,
};
template <>
struct EnumNames<BuildingID> {
    static constexpr std::string_view kTypeName = "BuildingID";
    // The text is an ordinary narrow literal, held in the compiler's execution character set. It
    // equals the row's ID only when the data is read in the same encoding, which matters for this
    // name and the Chinese ones below but hardly for ASCII ones such as Counter_1.
    static constexpr EnumEntry<BuildingID> kEntries[] = {
        {BuildingID::None, "None"},
        {BuildingID::扎马步, "扎马步"},
    };
};

// Sales counters.
enum class CounterID : int {
    // Taking None away gives the counter's number: Counter_3 is 20003 - 20000 = 3. That number
    // starts at 1, so a zero-based array needs one less, here 2, and None itself would give -1.
    None = 20000,
    Counter_1 = 20001,
    Counter_2 = 20002,
    Counter_3 = 20003,
    Counter_4 = 20004,
    Counter_5 = 20005,
    // The underlying type is fixed to int, so static_cast<CounterID>(20007) is well defined
    // although no member has that value. Arithmetic that steps past Counter_6 therefore yields an
    // id without a name, not a compile error.
    Counter_6 = 20006,
};
template <>
struct EnumNames<CounterID> {
    static constexpr std::string_view kTypeName = "CounterID";
    // The entries follow the enum from None on, read across and then down, so position i holds
    // 20000 + i: kEntries[4] is Counter_4. An entry added out of order would break that match.
    static constexpr EnumEntry<CounterID> kEntries[] = {
        {CounterID::None, "None"},           {CounterID::Counter_1, "Counter_1"},
        {CounterID::Counter_2, "Counter_2"}, {CounterID::Counter_3, "Counter_3"},
        {CounterID::Counter_4, "Counter_4"}, {CounterID::Counter_5, "Counter_5"},
        {CounterID::Counter_6, "Counter_6"},
    };
};

// Production-line equipment, five per line.
enum class EquipmentID : int {
    // Thirty members make five for each of the six lines in PipelineID, so another line would need
    // five more rows here. The enum does not itself say which five belong to which line.
    None = 30000,
    Equipment_1 = 30001,
    Equipment_2 = 30002,
    Equipment_3 = 30003,
    Equipment_4 = 30004,
    Equipment_5 = 30005,
    Equipment_6 = 30006,
    Equipment_7 = 30007,
    Equipment_8 = 30008,
    Equipment_9 = 30009,
    Equipment_10 = 30010,
    Equipment_11 = 30011,
    Equipment_12 = 30012,
    Equipment_13 = 30013,
    Equipment_14 = 30014,
    Equipment_15 = 30015,
    Equipment_16 = 30016,
    Equipment_17 = 30017,
    Equipment_18 = 30018,
    Equipment_19 = 30019,
    Equipment_20 = 30020,
    Equipment_21 = 30021,
    Equipment_22 = 30022,
    Equipment_23 = 30023,
    Equipment_24 = 30024,
    Equipment_25 = 30025,
    Equipment_26 = 30026,
    Equipment_27 = 30027,
    Equipment_28 = 30028,
    Equipment_29 = 30029,
    Equipment_30 = 30030,
};
template <>
struct EnumNames<EquipmentID> {
    static constexpr std::string_view kTypeName = "EquipmentID";
    // Equipment_1 is also the beginning of Equipment_10 to Equipment_19, so names have to be
    // compared whole. A prefix match that searched for the start of Equipment_12 would stop at
    // Equipment_1.
    static constexpr EnumEntry<EquipmentID> kEntries[] = {
        {EquipmentID::None, "None"},
        {EquipmentID::Equipment_1, "Equipment_1"},
        {EquipmentID::Equipment_2, "Equipment_2"},
        {EquipmentID::Equipment_3, "Equipment_3"},
        {EquipmentID::Equipment_4, "Equipment_4"},
        {EquipmentID::Equipment_5, "Equipment_5"},
        {EquipmentID::Equipment_6, "Equipment_6"},
        {EquipmentID::Equipment_7, "Equipment_7"},
        {EquipmentID::Equipment_8, "Equipment_8"},
        {EquipmentID::Equipment_9, "Equipment_9"},
        {EquipmentID::Equipment_10, "Equipment_10"},
        {EquipmentID::Equipment_11, "Equipment_11"},
        {EquipmentID::Equipment_12, "Equipment_12"},
        {EquipmentID::Equipment_13, "Equipment_13"},
        {EquipmentID::Equipment_14, "Equipment_14"},
        {EquipmentID::Equipment_15, "Equipment_15"},
        {EquipmentID::Equipment_16, "Equipment_16"},
        {EquipmentID::Equipment_17, "Equipment_17"},
        {EquipmentID::Equipment_18, "Equipment_18"},
        {EquipmentID::Equipment_19, "Equipment_19"},
        {EquipmentID::Equipment_20, "Equipment_20"},
        {EquipmentID::Equipment_21, "Equipment_21"},
        {EquipmentID::Equipment_22, "Equipment_22"},
        {EquipmentID::Equipment_23, "Equipment_23"},
        {EquipmentID::Equipment_24, "Equipment_24"},
        {EquipmentID::Equipment_25, "Equipment_25"},
        {EquipmentID::Equipment_26, "Equipment_26"},
        {EquipmentID::Equipment_27, "Equipment_27"},
        {EquipmentID::Equipment_28, "Equipment_28"},
        {EquipmentID::Equipment_29, "Equipment_29"},
        {EquipmentID::Equipment_30, "Equipment_30"},
    };
};

// Food stores.
enum class FoodID : int {
    // There are seven food stores against six counters and six production lines, so a loop bound
    // borrowed from one of those enumerations would miss Food_7.
    None = 40000,
    Food_1 = 40001,
    Food_2 = 40002,
    Food_3 = 40003,
    Food_4 = 40004,
    Food_5 = 40005,
    Food_6 = 40006,
    Food_7 = 40007,
};
template <>
struct EnumNames<FoodID> {
    static constexpr std::string_view kTypeName = "FoodID";
    // Three entries to a row here, so the second row starts at Food_3 and the third at Food_6.
    static constexpr EnumEntry<FoodID> kEntries[] = {
        {FoodID::None, "None"},     {FoodID::Food_1, "Food_1"}, {FoodID::Food_2, "Food_2"},
        {FoodID::Food_3, "Food_3"}, {FoodID::Food_4, "Food_4"}, {FoodID::Food_5, "Food_5"},
        {FoodID::Food_6, "Food_6"}, {FoodID::Food_7, "Food_7"},
    };
};

// Upgradable properties of the lotto stage.
enum class LottoStageID : int {
    // The base goes from 40000 for FoodID to 60000; no enumeration here starts at 50000, so a base
    // cannot be worked out from the position of a type in this header.
    None = 60000,
    // The members are two properties of one stage, not two stages: 奖金池 reads as prize pool and 营销
    // as marketing.
    奖金池 = 60001,
    营销 = 60002,
};
template <>
struct EnumNames<LottoStageID> {
    static constexpr std::string_view kTypeName = "LottoStageID";
    static constexpr EnumEntry<LottoStageID> kEntries[] = {
        {LottoStageID::None, "None"},
        {LottoStageID::奖金池, "奖金池"},
        {LottoStageID::营销, "营销"},
    };
};

// Offices.
enum class OfficeID : int {
    // Distinct bases lie at least 10000 apart, so a table can hold 9999 rows before it runs into
    // the next range. From 70000 on the values exceed 65535, so a 16-bit field cannot hold them.
    None = 70000,
    Office_1 = 70001,
    Office_2 = 70002,
    Office_3 = 70003,
    Office_4 = 70004,
    Office_5 = 70005,
};
template <>
struct EnumNames<OfficeID> {
    static constexpr std::string_view kTypeName = "OfficeID";
    // Six entries for five offices: the length of this array counts None, so the number of real
    // rows is one less.
    static constexpr EnumEntry<OfficeID> kEntries[] = {
        {OfficeID::None, "None"},         {OfficeID::Office_1, "Office_1"},
        {OfficeID::Office_2, "Office_2"}, {OfficeID::Office_3, "Office_3"},
        {OfficeID::Office_4, "Office_4"}, {OfficeID::Office_5, "Office_5"},
    };
};

// Production lines.
enum class PipelineID : int {
    // The six lines match 流水线1 to 流水线6 in ResearchUIID and the six 流水线 groups in ResearchItemID. A
    // seventh line that is to be researched like the others needs new members in both of those
    // too.
    None = 80000,
    Pipeline_1 = 80001,
    Pipeline_2 = 80002,
    Pipeline_3 = 80003,
    Pipeline_4 = 80004,
    Pipeline_5 = 80005,
    Pipeline_6 = 80006,
};
template <>
struct EnumNames<PipelineID> {
    static constexpr std::string_view kTypeName = "PipelineID";
    static constexpr EnumEntry<PipelineID> kEntries[] = {
        {PipelineID::None, "None"},
        {PipelineID::Pipeline_1, "Pipeline_1"},
        {PipelineID::Pipeline_2, "Pipeline_2"},
        {PipelineID::Pipeline_3, "Pipeline_3"},
        {PipelineID::Pipeline_4, "Pipeline_4"},
        {PipelineID::Pipeline_5, "Pipeline_5"},
        {PipelineID::Pipeline_6, "Pipeline_6"},
    };
};

// Player info rows.
enum class PlayerInfoID : int {
    // None is the sole member, so no row of this table can be named in code.
    None = 90000,
};
template <>
struct EnumNames<PlayerInfoID> {
    static constexpr std::string_view kTypeName = "PlayerInfoID";
    // The single entry also keeps the array valid. C++ has no arrays of zero length, so the None
    // line cannot be dropped even where there is no row to name.
    static constexpr EnumEntry<PlayerInfoID> kEntries[] = {
        {PlayerInfoID::None, "None"},
    };
};

// Research topics with levels.
enum class ResearchID : int {
    // A member names the topic alone. The level reached is not part of the id, so it has to be
    // kept beside it, whereas the steps in ResearchItemID have an id each.
    None = 100000,
    // This type says 货柜 where ResearchUIID says 柜台. The words differ, so the text 货柜1 is not found
    // among that type's names, nor 柜台1 among these; going from one to the other takes the number,
    // not the name.
    货柜1 = 100001,
    货柜2 = 100002,
    货柜3 = 100003,
    货柜4 = 100004,
    货柜5 = 100005,
    货柜6 = 100006,
    // Without a number this is one topic, unlike 流水线1 to 流水线6 in ResearchUIID. It follows directly
    // on 货柜6, so a seventh 货柜 put in sequence would push this member and the three below it up by
    // one.
    流水线 = 100007,
    // The last three names read as free cash, research cost and double time.
    免费钞票 = 100008,
    研究花费 = 100009,
    双倍时间 = 100010,
};
template <>
struct EnumNames<ResearchID> {
    static constexpr std::string_view kTypeName = "ResearchID";
    static constexpr EnumEntry<ResearchID> kEntries[] = {
        {ResearchID::None, "None"},         {ResearchID::货柜1, "货柜1"},
        {ResearchID::货柜2, "货柜2"},       {ResearchID::货柜3, "货柜3"},
        {ResearchID::货柜4, "货柜4"},       {ResearchID::货柜5, "货柜5"},
        {ResearchID::货柜6, "货柜6"},       {ResearchID::流水线, "流水线"},
        {ResearchID::免费钞票, "免费钞票"}, {ResearchID::研究花费, "研究花费"},
        {ResearchID::双倍时间, "双倍时间"},
    };
};

// Single research items.
enum class ResearchItemID : int {
    // The 112 items follow a pattern: 48 rows for six counters, 48 for six production lines, then
    // 16 in groups of unequal size. Rows can be worked out from a number only while this order
    // stays as it is.
    None = 110000,
    // Each counter takes eight rows: four for new cards (研究新刮刮乐), two for counter income (增加柜台收益)
    // and two for order size (增加制作订单数量). The row is (counter - 1) times 8 plus the place in the
    // block, so 柜台3增加柜台收益2 is 16 + 6 = 22, or 110022.
    柜台1研究新刮刮乐1 = 110001,
    柜台1研究新刮刮乐2 = 110002,
    柜台1研究新刮刮乐3 = 110003,
    柜台1研究新刮刮乐4 = 110004,
    // The two digits in a name mean different things: the first is the counter, the last is the
    // step within its kind. 柜台1增加柜台收益2 is thus the second income step of counter 1, not something
    // about counter 2.
    柜台1增加柜台收益1 = 110005,
    柜台1增加柜台收益2 = 110006,
    柜台1增加制作订单数量1 = 110007,
    柜台1增加制作订单数量2 = 110008,
    // Counter 2 starts eight rows after counter 1, at 110009, and the same distance leads from
    // each counter to the next, up to counter 6 at 110041.
    柜台2研究新刮刮乐1 = 110009,
    柜台2研究新刮刮乐2 = 110010,
    柜台2研究新刮刮乐3 = 110011,
    柜台2研究新刮刮乐4 = 110012,
    柜台2增加柜台收益1 = 110013,
    柜台2增加柜台收益2 = 110014,
    柜台2增加制作订单数量1 = 110015,
    柜台2增加制作订单数量2 = 110016,
    柜台3研究新刮刮乐1 = 110017,
    柜台3研究新刮刮乐2 = 110018,
    柜台3研究新刮刮乐3 = 110019,
    柜台3研究新刮刮乐4 = 110020,
    柜台3增加柜台收益1 = 110021,
    柜台3增加柜台收益2 = 110022,
    柜台3增加制作订单数量1 = 110023,
    柜台3增加制作订单数量2 = 110024,
    柜台4研究新刮刮乐1 = 110025,
    柜台4研究新刮刮乐2 = 110026,
    柜台4研究新刮刮乐3 = 110027,
    柜台4研究新刮刮乐4 = 110028,
    柜台4增加柜台收益1 = 110029,
    柜台4增加柜台收益2 = 110030,
    柜台4增加制作订单数量1 = 110031,
    柜台4增加制作订单数量2 = 110032,
    柜台5研究新刮刮乐1 = 110033,
    柜台5研究新刮刮乐2 = 110034,
    柜台5研究新刮刮乐3 = 110035,
    柜台5研究新刮刮乐4 = 110036,
    柜台5增加柜台收益1 = 110037,
    柜台5增加柜台收益2 = 110038,
    柜台5增加制作订单数量1 = 110039,
    柜台5增加制作订单数量2 = 110040,
    // The last counter block ends at 110048 and the production lines begin at once. An offset that
    // runs past eight on counter 6 therefore lands on 流水线1排队框1, a real item of another kind, and
    // not on an unused value.
    柜台6研究新刮刮乐1 = 110041,
    柜台6研究新刮刮乐2 = 110042,
    柜台6研究新刮刮乐3 = 110043,
    柜台6研究新刮刮乐4 = 110044,
    柜台6增加柜台收益1 = 110045,
    柜台6增加柜台收益2 = 110046,
    柜台6增加制作订单数量1 = 110047,
    柜台6增加制作订单数量2 = 110048,
    // The lines use blocks of eight as well: four queue boxes (排队框), two efficiency steps (效率) and
    // two cost cuts (减少花费). The row is 48 plus (line - 1) times 8 plus the place, so 流水线4效率1 is 48
    // + 24 + 5 = 77, or 110077.
    流水线1排队框1 = 110049,
    流水线1排队框2 = 110050,
    流水线1排队框3 = 110051,
    流水线1排队框4 = 110052,
    // The split into four, two and two is the same as for a counter, but the kinds are not: place
    // 5 is efficiency for a line and income for a counter, so a place has no meaning until the
    // block is known.
    流水线1效率1 = 110053,
    流水线1效率2 = 110054,
    流水线1减少花费1 = 110055,
    流水线1减少花费2 = 110056,
    流水线2排队框1 = 110057,
    流水线2排队框2 = 110058,
    流水线2排队框3 = 110059,
    流水线2排队框4 = 110060,
    流水线2效率1 = 110061,
    流水线2效率2 = 110062,
    流水线2减少花费1 = 110063,
    流水线2减少花费2 = 110064,
    流水线3排队框1 = 110065,
    流水线3排队框2 = 110066,
    流水线3排队框3 = 110067,
    流水线3排队框4 = 110068,
    流水线3效率1 = 110069,
    流水线3效率2 = 110070,
    流水线3减少花费1 = 110071,
    流水线3减少花费2 = 110072,
    流水线4排队框1 = 110073,
    流水线4排队框2 = 110074,
    流水线4排队框3 = 110075,
    流水线4排队框4 = 110076,
    流水线4效率1 = 110077,
    流水线4效率2 = 110078,
    流水线4减少花费1 = 110079,
    流水线4减少花费2 = 110080,
    流水线5排队框1 = 110081,
    流水线5排队框2 = 110082,
    流水线5排队框3 = 110083,
    流水线5排队框4 = 110084,
    流水线5效率1 = 110085,
    流水线5效率2 = 110086,
    流水线5减少花费1 = 110087,
    流水线5减少花费2 = 110088,
    流水线6排队框1 = 110089,
    流水线6排队框2 = 110090,
    流水线6排队框3 = 110091,
    流水线6排队框4 = 110092,
    流水线6效率1 = 110093,
    流水线6效率2 = 110094,
    流水线6减少花费1 = 110095,
    流水线6减少花费2 = 110096,
    // The blocks of eight stop here. Rows 97 to 102 are six food areas in plain sequence, so 新食品区n
    // is 110096 + n, and 新食品区4 is 110100.
    新食品区1 = 110097,
    新食品区2 = 110098,
    新食品区3 = 110099,
    新食品区4 = 110100,
    新食品区5 = 110101,
    新食品区6 = 110102,
    // This name carries no building, unlike 柜台1增加柜台收益1, so which income it raises cannot be read
    // out of the text by the pattern of the counter items.
    增加收益1 = 110103,
    增加收益2 = 110104,
    // The rest reads as four steps of the customers' chance to join, two of the lotto's unit price
    // and two of the quantity bought. The groups differ in size, so each has its own start:
    // 增加乐透单价1 is row 109 and 购买数量1 is row 111.
    顾客参加概率1 = 110105,
    顾客参加概率2 = 110106,
    顾客参加概率3 = 110107,
    顾客参加概率4 = 110108,
    增加乐透单价1 = 110109,
    增加乐透单价2 = 110110,
    购买数量1 = 110111,
    购买数量2 = 110112,
};
template <>
struct EnumNames<ResearchItemID> {
    static constexpr std::string_view kTypeName = "ResearchItemID";
    // There are 113 entries, None and the 112 items, in enum order, so kEntries[49] is 流水线1排队框1.
    // Many names differ by one digit, and a member paired with its neighbour's text would still
    // compile, so both halves of a line need checking when it is copied.
    static constexpr EnumEntry<ResearchItemID> kEntries[] = {
        {ResearchItemID::None, "None"},
        {ResearchItemID::柜台1研究新刮刮乐1, "柜台1研究新刮刮乐1"},
        {ResearchItemID::柜台1研究新刮刮乐2, "柜台1研究新刮刮乐2"},
        {ResearchItemID::柜台1研究新刮刮乐3, "柜台1研究新刮刮乐3"},
        {ResearchItemID::柜台1研究新刮刮乐4, "柜台1研究新刮刮乐4"},
        {ResearchItemID::柜台1增加柜台收益1, "柜台1增加柜台收益1"},
        {ResearchItemID::柜台1增加柜台收益2, "柜台1增加柜台收益2"},
        {ResearchItemID::柜台1增加制作订单数量1, "柜台1增加制作订单数量1"},
        {ResearchItemID::柜台1增加制作订单数量2, "柜台1增加制作订单数量2"},
        {ResearchItemID::柜台2研究新刮刮乐1, "柜台2研究新刮刮乐1"},
        {ResearchItemID::柜台2研究新刮刮乐2, "柜台2研究新刮刮乐2"},
        {ResearchItemID::柜台2研究新刮刮乐3, "柜台2研究新刮刮乐3"},
        {ResearchItemID::柜台2研究新刮刮乐4, "柜台2研究新刮刮乐4"},
        {ResearchItemID::柜台2增加柜台收益1, "柜台2增加柜台收益1"},
        {ResearchItemID::柜台2增加柜台收益2, "柜台2增加柜台收益2"},
        {ResearchItemID::柜台2增加制作订单数量1, "柜台2增加制作订单数量1"},
        {ResearchItemID::柜台2增加制作订单数量2, "柜台2增加制作订单数量2"},
        {ResearchItemID::柜台3研究新刮刮乐1, "柜台3研究新刮刮乐1"},
        {ResearchItemID::柜台3研究新刮刮乐2, "柜台3研究新刮刮乐2"},
        {ResearchItemID::柜台3研究新刮刮乐3, "柜台3研究新刮刮乐3"},
        {ResearchItemID::柜台3研究新刮刮乐4, "柜台3研究新刮刮乐4"},
        {ResearchItemID::柜台3增加柜台收益1, "柜台3增加柜台收益1"},
        {ResearchItemID::柜台3增加柜台收益2, "柜台3增加柜台收益2"},
        {ResearchItemID::柜台3增加制作订单数量1, "柜台3增加制作订单数量1"},
        {ResearchItemID::柜台3增加制作订单数量2, "柜台3增加制作订单数量2"},
        {ResearchItemID::柜台4研究新刮刮乐1, "柜台4研究新刮刮乐1"},
        {ResearchItemID::柜台4研究新刮刮乐2, "柜台4研究新刮刮乐2"},
        {ResearchItemID::柜台4研究新刮刮乐3, "柜台4研究新刮刮乐3"},
        {ResearchItemID::柜台4研究新刮刮乐4, "柜台4研究新刮刮乐4"},
        {ResearchItemID::柜台4增加柜台收益1, "柜台4增加柜台收益1"},
        {ResearchItemID::柜台4增加柜台收益2, "柜台4增加柜台收益2"},
        {ResearchItemID::柜台4增加制作订单数量1, "柜台4增加制作订单数量1"},
        {ResearchItemID::柜台4增加制作订单数量2, "柜台4增加制作订单数量2"},
        {ResearchItemID::柜台5研究新刮刮乐1, "柜台5研究新刮刮乐1"},
        {ResearchItemID::柜台5研究新刮刮乐2, "柜台5研究新刮刮乐2"},
        {ResearchItemID::柜台5研究新刮刮乐3, "柜台5研究新刮刮乐3"},
        {ResearchItemID::柜台5研究新刮刮乐4, "柜台5研究新刮刮乐4"},
        {ResearchItemID::柜台5增加柜台收益1, "柜台5增加柜台收益1"},
        {ResearchItemID::柜台5增加柜台收益2, "柜台5增加柜台收益2"},
        {ResearchItemID::柜台5增加制作订单数量1, "柜台5增加制作订单数量1"},
        {ResearchItemID::柜台5增加制作订单数量2, "柜台5增加制作订单数量2"},
        {ResearchItemID::柜台6研究新刮刮乐1, "柜台6研究新刮刮乐1"},
        {ResearchItemID::柜台6研究新刮刮乐2, "柜台6研究新刮刮乐2"},
        {ResearchItemID::柜台6研究新刮刮乐3, "柜台6研究新刮刮乐3"},
        {ResearchItemID::柜台6研究新刮刮乐4, "柜台6研究新刮刮乐4"},
        {ResearchItemID::柜台6增加柜台收益1, "柜台6增加柜台收益1"},
        {ResearchItemID::柜台6增加柜台收益2, "柜台6增加柜台收益2"},
        {ResearchItemID::柜台6增加制作订单数量1, "柜台6增加制作订单数量1"},
        {ResearchItemID::柜台6增加制作订单数量2, "柜台6增加制作订单数量2"},
        {ResearchItemID::流水线1排队框1, "流水线1排队框1"},
        {ResearchItemID::流水线1排队框2, "流水线1排队框2"},
        {ResearchItemID::流水线1排队框3, "流水线1排队框3"},
        {ResearchItemID::流水线1排队框4, "流水线1排队框4"},
        {ResearchItemID::流水线1效率1, "流水线1效率1"},
        {ResearchItemID::流水线1效率2, "流水线1效率2"},
        {ResearchItemID::流水线1减少花费1, "流水线1减少花费1"},
        {ResearchItemID::流水线1减少花费2, "流水线1减少花费2"},
        {ResearchItemID::流水线2排队框1, "流水线2排队框1"},
        {ResearchItemID::流水线2排队框2, "流水线2排队框2"},
        {ResearchItemID::流水线2排队框3, "流水线2排队框3"},
        {ResearchItemID::流水线2排队框4, "流水线2排队框4"},
        {ResearchItemID::流水线2效率1, "流水线2效率1"},
        {ResearchItemID::流水线2效率2, "流水线2效率2"},
        {ResearchItemID::流水线2减少花费1, "流水线2减少花费1"},
        {ResearchItemID::流水线2减少花费2, "流水线2减少花费2"},
        {ResearchItemID::流水线3排队框1, "流水线3排队框1"},
        {ResearchItemID::流水线3排队框2, "流水线3排队框2"},
        {ResearchItemID::流水线3排队框3, "流水线3排队框3"},
        {ResearchItemID::流水线3排队框4, "流水线3排队框4"},
        {ResearchItemID::流水线3效率1, "流水线3效率1"},
        {ResearchItemID::流水线3效率2, "流水线3效率2"},
        {ResearchItemID::流水线3减少花费1, "流水线3减少花费1"},
        {ResearchItemID::流水线3减少花费2, "流水线3减少花费2"},
        {ResearchItemID::流水线4排队框1, "流水线4排队框1"},
        {ResearchItemID::流水线4排队框2, "流水线4排队框2"},
        {ResearchItemID::流水线4排队框3, "流水线4排队框3"},
        {ResearchItemID::流水线4排队框4, "流水线4排队框4"},
        {ResearchItemID::流水线4效率1, "流水线4效率1"},
        {ResearchItemID::流水线4效率2, "流水线4效率2"},
        {ResearchItemID::流水线4减少花费1, "流水线4减少花费1"},
        {ResearchItemID::流水线4减少花费2, "流水线4减少花费2"},
        {ResearchItemID::流水线5排队框1, "流水线5排队框1"},
        {ResearchItemID::流水线5排队框2, "流水线5排队框2"},
        {ResearchItemID::流水线5排队框3, "流水线5排队框3"},
        {ResearchItemID::流水线5排队框4, "流水线5排队框4"},
        {ResearchItemID::流水线5效率1, "流水线5效率1"},
        {ResearchItemID::流水线5效率2, "流水线5效率2"},
        {ResearchItemID::流水线5减少花费1, "流水线5减少花费1"},
        {ResearchItemID::流水线5减少花费2, "流水线5减少花费2"},
        {ResearchItemID::流水线6排队框1, "流水线6排队框1"},
        {ResearchItemID::流水线6排队框2, "流水线6排队框2"},
        {ResearchItemID::流水线6排队框3, "流水线6排队框3"},
        {ResearchItemID::流水线6排队框4, "流水线6排队框4"},
        {ResearchItemID::流水线6效率1, "流水线6效率1"},
        {ResearchItemID::流水线6效率2, "流水线6效率2"},
        {ResearchItemID::流水线6减少花费1, "流水线6减少花费1"},
        {ResearchItemID::流水线6减少花费2, "流水线6减少花费2"},
        {ResearchItemID::新食品区1, "新食品区1"},
        {ResearchItemID::新食品区2, "新食品区2"},
        {ResearchItemID::新食品区3, "新食品区3"},
        {ResearchItemID::新食品区4, "新食品区4"},
        {ResearchItemID::新食品区5, "新食品区5"},
        {ResearchItemID::新食品区6, "新食品区6"},
        {ResearchItemID::增加收益1, "增加收益1"},
        {ResearchItemID::增加收益2, "增加收益2"},
        {ResearchItemID::顾客参加概率1, "顾客参加概率1"},
        {ResearchItemID::顾客参加概率2, "顾客参加概率2"},
        {ResearchItemID::顾客参加概率3, "顾客参加概率3"},
        {ResearchItemID::顾客参加概率4, "顾客参加概率4"},
        {ResearchItemID::增加乐透单价1, "增加乐透单价1"},
        {ResearchItemID::增加乐透单价2, "增加乐透单价2"},
        {ResearchItemID::购买数量1, "购买数量1"},
        {ResearchItemID::购买数量2, "购买数量2"},
    };
};

// Research buildings of the research panel.
enum class ResearchUIID : int {
    // Rows 1 to 6 are the counters, 7 to 12 the production lines, 13 the food area and 14 the
    // lotto desk. These are whole buildings; the separate improvements are in ResearchItemID.
    None = 120000,
    // The counter items in ResearchItemID begin with exactly this kind of text, as 柜台1研究新刮刮乐1 does
    // with 柜台1, and the line items begin with names such as 流水线1. The food and lotto items do not,
    // so a prefix cannot lead from every item to its building.
    柜台1 = 120001,
    柜台2 = 120002,
    柜台3 = 120003,
    柜台4 = 120004,
    柜台5 = 120005,
    柜台6 = 120006,
    // The lines come after six counters, so 流水线n is 120006 + n, and 流水线4 is 120010. A seventh
    // counter put before them would move that offset.
    流水线1 = 120007,
    流水线2 = 120008,
    流水线3 = 120009,
    流水线4 = 120010,
    流水线5 = 120011,
    流水线6 = 120012,
    // One member stands for the whole food area, although ResearchItemID has six 新食品区 items and
    // FoodID has seven stores.
    食品区 = 120013,
    乐透台 = 120014,
};
template <>
struct EnumNames<ResearchUIID> {
    static constexpr std::string_view kTypeName = "ResearchUIID";
    static constexpr EnumEntry<ResearchUIID> kEntries[] = {
        {ResearchUIID::None, "None"},       {ResearchUIID::柜台1, "柜台1"},
        {ResearchUIID::柜台2, "柜台2"},     {ResearchUIID::柜台3, "柜台3"},
        {ResearchUIID::柜台4, "柜台4"},     {ResearchUIID::柜台5, "柜台5"},
        {ResearchUIID::柜台6, "柜台6"},     {ResearchUIID::流水线1, "流水线1"},
        {ResearchUIID::流水线2, "流水线2"}, {ResearchUIID::流水线3, "流水线3"},
        {ResearchUIID::流水线4, "流水线4"}, {ResearchUIID::流水线5, "流水线5"},
        {ResearchUIID::流水线6, "流水线6"}, {ResearchUIID::食品区, "食品区"},
        {ResearchUIID::乐透台, "乐透台"},
    };
};

// Card kinds.
enum class ScratchcardID : int {
    // An id names a kind, so two cards of one kind share it. The count of thirty equals that of
    // EquipmentID, but nothing here ties Scratchcard_n to Equipment_n.
    None = 130000,
    Scratchcard_1 = 130001,
    Scratchcard_2 = 130002,
    Scratchcard_3 = 130003,
    Scratchcard_4 = 130004,
    Scratchcard_5 = 130005,
    Scratchcard_6 = 130006,
    Scratchcard_7 = 130007,
    Scratchcard_8 = 130008,
    Scratchcard_9 = 130009,
    Scratchcard_10 = 130010,
    Scratchcard_11 = 130011,
    Scratchcard_12 = 130012,
    Scratchcard_13 = 130013,
    Scratchcard_14 = 130014,
    Scratchcard_15 = 130015,
    Scratchcard_16 = 130016,
    Scratchcard_17 = 130017,
    Scratchcard_18 = 130018,
    Scratchcard_19 = 130019,
    Scratchcard_20 = 130020,
    Scratchcard_21 = 130021,
    Scratchcard_22 = 130022,
    Scratchcard_23 = 130023,
    Scratchcard_24 = 130024,
    Scratchcard_25 = 130025,
    Scratchcard_26 = 130026,
    Scratchcard_27 = 130027,
    Scratchcard_28 = 130028,
    Scratchcard_29 = 130029,
    Scratchcard_30 = 130030,
};
template <>
struct EnumNames<ScratchcardID> {
    static constexpr std::string_view kTypeName = "ScratchcardID";
    // The numbers in the names are not padded: the text is Scratchcard_7, not Scratchcard_07, so a
    // name built from a number has to append it plainly. Sorted as text, Scratchcard_10 would come
    // before Scratchcard_2, whereas this array follows the numbers.
    static constexpr EnumEntry<ScratchcardID> kEntries[] = {
        {ScratchcardID::None, "None"},
        {ScratchcardID::Scratchcard_1, "Scratchcard_1"},
        {ScratchcardID::Scratchcard_2, "Scratchcard_2"},
        {ScratchcardID::Scratchcard_3, "Scratchcard_3"},
        {ScratchcardID::Scratchcard_4, "Scratchcard_4"},
        {ScratchcardID::Scratchcard_5, "Scratchcard_5"},
        {ScratchcardID::Scratchcard_6, "Scratchcard_6"},
        {ScratchcardID::Scratchcard_7, "Scratchcard_7"},
        {ScratchcardID::Scratchcard_8, "Scratchcard_8"},
        {ScratchcardID::Scratchcard_9, "Scratchcard_9"},
        {ScratchcardID::Scratchcard_10, "Scratchcard_10"},
        {ScratchcardID::Scratchcard_11, "Scratchcard_11"},
        {ScratchcardID::Scratchcard_12, "Scratchcard_12"},
        {ScratchcardID::Scratchcard_13, "Scratchcard_13"},
        {ScratchcardID::Scratchcard_14, "Scratchcard_14"},
        {ScratchcardID::Scratchcard_15, "Scratchcard_15"},
        {ScratchcardID::Scratchcard_16, "Scratchcard_16"},
        {ScratchcardID::Scratchcard_17, "Scratchcard_17"},
        {ScratchcardID::Scratchcard_18, "Scratchcard_18"},
        {ScratchcardID::Scratchcard_19, "Scratchcard_19"},
        {ScratchcardID::Scratchcard_20, "Scratchcard_20"},
        {ScratchcardID::Scratchcard_21, "Scratchcard_21"},
        {ScratchcardID::Scratchcard_22, "Scratchcard_22"},
        {ScratchcardID::Scratchcard_23, "Scratchcard_23"},
        {ScratchcardID::Scratchcard_24, "Scratchcard_24"},
        {ScratchcardID::Scratchcard_25, "Scratchcard_25"},
        {ScratchcardID::Scratchcard_26, "Scratchcard_26"},
        {ScratchcardID::Scratchcard_27, "Scratchcard_27"},
        {ScratchcardID::Scratchcard_28, "Scratchcard_28"},
        {ScratchcardID::Scratchcard_29, "Scratchcard_29"},
        {ScratchcardID::Scratchcard_30, "Scratchcard_30"},
    };
};

// Tasks.
enum class TaskID : int {
    None = 140000,
    // These names start with a small letter, unlike Counter_1 or Office_1. Comparing string views
    // is case-sensitive, so Task_1 does not equal task_1.
    task_1 = 140001,
    task_2 = 140002,
    task_3 = 140003,
    task_4 = 140004,
    task_5 = 140005,
    task_6 = 140006,
    task_7 = 140007,
    task_8 = 140008,
    task_9 = 140009,
    task_10 = 140010,
    task_11 = 140011,
    task_12 = 140012,
    task_13 = 140013,
    task_14 = 140014,
    task_15 = 140015,
    task_16 = 140016,
    task_17 = 140017,
    task_18 = 140018,
    task_19 = 140019,
    task_20 = 140020,
    task_21 = 140021,
    task_22 = 140022,
    task_23 = 140023,
    task_24 = 140024,
    task_25 = 140025,
    task_26 = 140026,
    task_27 = 140027,
    task_28 = 140028,
    task_29 = 140029,
    task_30 = 140030,
    task_31 = 140031,
    task_32 = 140032,
    task_33 = 140033,
    task_34 = 140034,
    task_35 = 140035,
    task_36 = 140036,
    task_37 = 140037,
    task_38 = 140038,
    task_39 = 140039,
    task_40 = 140040,
    task_41 = 140041,
    task_42 = 140042,
    task_43 = 140043,
    task_44 = 140044,
    task_45 = 140045,
    task_46 = 140046,
    task_47 = 140047,
    task_48 = 140048,
    task_49 = 140049,
    task_50 = 140050,
    task_51 = 140051,
    task_52 = 140052,
    task_53 = 140053,
    task_54 = 140054,
    task_55 = 140055,
    task_56 = 140056,
    task_57 = 140057,
    task_58 = 140058,
    task_59 = 140059,
    task_60 = 140060,
    task_61 = 140061,
    task_62 = 140062,
    task_63 = 140063,
    task_64 = 140064,
    task_65 = 140065,
    task_66 = 140066,
    task_67 = 140067,
    task_68 = 140068,
    task_69 = 140069,
    task_70 = 140070,
    task_71 = 140071,
    task_72 = 140072,
    task_73 = 140073,
    task_74 = 140074,
    task_75 = 140075,
    task_76 = 140076,
    task_77 = 140077,
    task_78 = 140078,
    task_79 = 140079,
    task_80 = 140080,
    task_81 = 140081,
    task_82 = 140082,
    task_83 = 140083,
    task_84 = 140084,
    task_85 = 140085,
    task_86 = 140086,
    task_87 = 140087,
    task_88 = 140088,
    task_89 = 140089,
    task_90 = 140090,
    task_91 = 140091,
    task_92 = 140092,
    task_93 = 140093,
    task_94 = 140094,
    task_95 = 140095,
    task_96 = 140096,
    task_97 = 140097,
    task_98 = 140098,
    task_99 = 140099,
    task_100 = 140100,
    task_101 = 140101,
    task_102 = 140102,
    task_103 = 140103,
    task_104 = 140104,
    task_105 = 140105,
    task_106 = 140106,
    task_107 = 140107,
    task_108 = 140108,
    task_109 = 140109,
    // The end of the list, at 140000 + 110. A further task takes a member here, an entry in
    // kEntries and a row in the data, and code that uses this member as its upper bound has to
    // move on as well.
    task_110 = 140110,
};
template <>
struct EnumNames<TaskID> {
    static constexpr std::string_view kTypeName = "TaskID";
    // None takes the first place, so even tasks stand in the left column and odd ones in the
    // right. task_110 is alone on the last line, with the place beside it free for a task_111.
    static constexpr EnumEntry<TaskID> kEntries[] = {
        {TaskID::None, "None"},         {TaskID::task_1, "task_1"},
        {TaskID::task_2, "task_2"},     {TaskID::task_3, "task_3"},
        {TaskID::task_4, "task_4"},     {TaskID::task_5, "task_5"},
        {TaskID::task_6, "task_6"},     {TaskID::task_7, "task_7"},
        {TaskID::task_8, "task_8"},     {TaskID::task_9, "task_9"},
        {TaskID::task_10, "task_10"},   {TaskID::task_11, "task_11"},
        {TaskID::task_12, "task_12"},   {TaskID::task_13, "task_13"},
        {TaskID::task_14, "task_14"},   {TaskID::task_15, "task_15"},
        {TaskID::task_16, "task_16"},   {TaskID::task_17, "task_17"},
        {TaskID::task_18, "task_18"},   {TaskID::task_19, "task_19"},
        {TaskID::task_20, "task_20"},   {TaskID::task_21, "task_21"},
        {TaskID::task_22, "task_22"},   {TaskID::task_23, "task_23"},
        {TaskID::task_24, "task_24"},   {TaskID::task_25, "task_25"},
        {TaskID::task_26, "task_26"},   {TaskID::task_27, "task_27"},
        {TaskID::task_28, "task_28"},   {TaskID::task_29, "task_29"},
        {TaskID::task_30, "task_30"},   {TaskID::task_31, "task_31"},
        {TaskID::task_32, "task_32"},   {TaskID::task_33, "task_33"},
        {TaskID::task_34, "task_34"},   {TaskID::task_35, "task_35"},
        {TaskID::task_36, "task_36"},   {TaskID::task_37, "task_37"},
        {TaskID::task_38, "task_38"},   {TaskID::task_39, "task_39"},
        {TaskID::task_40, "task_40"},   {TaskID::task_41, "task_41"},
        {TaskID::task_42, "task_42"},   {TaskID::task_43, "task_43"},
        {TaskID::task_44, "task_44"},   {TaskID::task_45, "task_45"},
        {TaskID::task_46, "task_46"},   {TaskID::task_47, "task_47"},
        {TaskID::task_48, "task_48"},   {TaskID::task_49, "task_49"},
        {TaskID::task_50, "task_50"},   {TaskID::task_51, "task_51"},
        {TaskID::task_52, "task_52"},   {TaskID::task_53, "task_53"},
        {TaskID::task_54, "task_54"},   {TaskID::task_55, "task_55"},
        {TaskID::task_56, "task_56"},   {TaskID::task_57, "task_57"},
        {TaskID::task_58, "task_58"},   {TaskID::task_59, "task_59"},
        {TaskID::task_60, "task_60"},   {TaskID::task_61, "task_61"},
        {TaskID::task_62, "task_62"},   {TaskID::task_63, "task_63"},
        {TaskID::task_64, "task_64"},   {TaskID::task_65, "task_65"},
        {TaskID::task_66, "task_66"},   {TaskID::task_67, "task_67"},
        {TaskID::task_68, "task_68"},   {TaskID::task_69, "task_69"},
        {TaskID::task_70, "task_70"},   {TaskID::task_71, "task_71"},
        {TaskID::task_72, "task_72"},   {TaskID::task_73, "task_73"},
        {TaskID::task_74, "task_74"},   {TaskID::task_75, "task_75"},
        {TaskID::task_76, "task_76"},   {TaskID::task_77, "task_77"},
        {TaskID::task_78, "task_78"},   {TaskID::task_79, "task_79"},
        {TaskID::task_80, "task_80"},   {TaskID::task_81, "task_81"},
        {TaskID::task_82, "task_82"},   {TaskID::task_83, "task_83"},
        {TaskID::task_84, "task_84"},   {TaskID::task_85, "task_85"},
        {TaskID::task_86, "task_86"},   {TaskID::task_87, "task_87"},
        {TaskID::task_88, "task_88"},   {TaskID::task_89, "task_89"},
        {TaskID::task_90, "task_90"},   {TaskID::task_91, "task_91"},
        {TaskID::task_92, "task_92"},   {TaskID::task_93, "task_93"},
        {TaskID::task_94, "task_94"},   {TaskID::task_95, "task_95"},
        {TaskID::task_96, "task_96"},   {TaskID::task_97, "task_97"},
        {TaskID::task_98, "task_98"},   {TaskID::task_99, "task_99"},
        {TaskID::task_100, "task_100"}, {TaskID::task_101, "task_101"},
        {TaskID::task_102, "task_102"}, {TaskID::task_103, "task_103"},
        {TaskID::task_104, "task_104"}, {TaskID::task_105, "task_105"},
        {TaskID::task_106, "task_106"}, {TaskID::task_107, "task_107"},
        {TaskID::task_108, "task_108"}, {TaskID::task_109, "task_109"},
        {TaskID::task_110, "task_110"},
    };
};

// Developer test rows.
enum class TestID : int {
    // Cast to int, this equals PipelineID::None, and a first row added here would get 80001, the
    // number of Pipeline_1.
    None = 80000,
};
template <>
struct EnumNames<TestID> {
    static constexpr std::string_view kTypeName = "TestID";
    static constexpr EnumEntry<TestID> kEntries[] = {
        {TestID::None, "None"},
    };
};

}  // namespace Mirvane
