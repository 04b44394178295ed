/*
 * Pins the numbers and names of the id enums. A member's value is its enum's base plus its row
 * number, so Counter_3 is 20000 + 3, and its name must parse back to the same member.
 */
#include <gtest/gtest.h>

#include "core/Ids.h"

namespace Mirvane {
namespace {

TEST(Ids, MembersAreTheBasePlusTheRowNumberAndNamedLikeTheirRows) {
    EXPECT_EQ(ToInt(CounterID::Counter_3), 20003);
    EXPECT_EQ(ToInt(PipelineID::Pipeline_1), 80001);
    EXPECT_EQ(ToInt(TaskID::task_110), 140110);
    EXPECT_EQ(ToInt(ResearchItemID::柜台1研究新刮刮乐1), 110001);
    // Rows 48 and 49, and 96 and 97, are neighbours in different groups, so a member added or lost
    // earlier shifts these values.
    EXPECT_EQ(ToInt(ResearchItemID::柜台6增加制作订单数量2), 110048);
    EXPECT_EQ(ToInt(ResearchItemID::流水线1排队框1), 110049);
    EXPECT_EQ(ToInt(ResearchItemID::流水线6减少花费2), 110096);
    EXPECT_EQ(ToInt(ResearchItemID::新食品区1), 110097);
    EXPECT_EQ(ToInt(ResearchItemID::购买数量2), 110112);
    EXPECT_EQ(ToInt(ResearchUIID::乐透台), 120014);
    EXPECT_EQ(EnumCount<ResearchItemID>(), 113);  // None and 112 items
    EXPECT_EQ(EnumName(ScratchcardID::Scratchcard_10), "Scratchcard_10");
    EXPECT_EQ(EnumName(LottoStageID::营销), "营销");
}

TEST(Ids, NamesParseBackExactly) {
    EXPECT_EQ(TryParseEnum<FoodID>("Food_7"), FoodID::Food_7);
    EXPECT_EQ(TryParseEnum<ResearchID>("双倍时间"), ResearchID::双倍时间);
    EXPECT_FALSE(TryParseEnum<FoodID>("food_7"));  // case matters
    EXPECT_FALSE(TryParseEnum<FoodID>("Food_8"));
    // A number with no member gives an empty name.
    EXPECT_EQ(EnumName(static_cast<CounterID>(20099)), "");
}

}  // namespace
}  // namespace Mirvane
