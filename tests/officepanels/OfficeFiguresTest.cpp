// How an office row words its figure and the next level's gain.
#include <gtest/gtest.h>

#include "officepanels/OfficeFigures.h"
#include "officepanels/UIOfficeTip.h"

namespace Mirvane {
namespace {

// The third office turns a fraction into a percentage, 0.075 into "7.5%". The fifth works in
// seconds, and its gain is passed as a positive 0.3 but worded "- 0.3s", because an upgrade
// shortens the time.
TEST(OfficeFigures, EachOfficeWordsItsFigureAndGainInItsOwnUnit) {
    struct Case {
        OfficeID office;
        float figure, gain;
        const char* figureText;
        const char* gainText;
    };
    for (const Case& c : {
             Case{OfficeID::Office_1, 8, 2, "8", "+ 2"},
             Case{OfficeID::Office_2, 3, 1, "3", "+ 1"},
             Case{OfficeID::Office_3, 0.075f, 0.025f, "7.5%", "+ 2.5%"},
             Case{OfficeID::Office_4, 1, 1, "1", "+ 1"},
             Case{OfficeID::Office_5, 4.4f, 0.3f, "4.4s", "- 0.3s"},
             Case{OfficeID::Office_5, 5, 0.3f, "5s", "- 0.3s"},
         }) {
        // The trace names the office and its figure, which tells the two Office_5 rows apart when
        // one fails.
        SCOPED_TRACE(std::string(EnumName(c.office)) + " " + c.figureText);
        EXPECT_EQ(OfficeFigureText(c.office, c.figure), c.figureText);
        EXPECT_EQ(OfficeGainText(c.office, c.gain), c.gainText);
    }
}

TEST(OfficeFigures, NumbersKeepTwoDecimalsAtMostAndNoTrailingZeros) {
    EXPECT_EQ(ChangeNumString(0), "0");
    EXPECT_EQ(ChangeNumString(2.5f), "2.5");
    EXPECT_EQ(ChangeNumString(1.0f / 3), "0.33");
    // In exact arithmetic this is 3.7 - 3.3 = 0.4. Rounding to two decimals hides the float error,
    // and the trailing zero of 0.40 is then dropped.
    EXPECT_EQ(ChangeNumString(3.7f - 0.3f * 11), "0.4");  // float noise does not show
}

TEST(OfficeFigures, TheTipShowsOneTextPerOfficeAndTheFifthForAnyOther) {
    EXPECT_EQ(UIOfficeTip::TextIndex(OfficeID::Office_1), 0);
    EXPECT_EQ(UIOfficeTip::TextIndex(OfficeID::Office_4), 3);
    EXPECT_EQ(UIOfficeTip::TextIndex(OfficeID::Office_5), 4);
    // None shares index 4 with Office_5, so an unknown office still gets a valid text.
    EXPECT_EQ(UIOfficeTip::TextIndex(OfficeID::None), 4);
}

}  // namespace
}  // namespace Mirvane
