/*
 * Runs typed texts through ReadCheatNumber and ReadCheatInt and compares each result with the
 * table; {} and std::nullopt both mean the text is refused.
 */
#include <gtest/gtest.h>

#include "ui/CheatNumbers.h"

namespace Mirvane {
namespace {

TEST(CheatNumbers, TheWholeTextMustBeOneNumber) {
    struct Case {
        const char* typed;
        std::optional<double> number;
        std::optional<int> whole;
    };
    // The readers part on 1.5, which is not whole, and on 3e10, which is whole but beyond a 32-bit
    // int.
    const Case cases[] = {
        {"12345", 12345, 12345},
        {" 42 ", 42, 42},
        {"+7", 7, 7},
        {"-3", -3, -3},
        {"1.5", 1.5, std::nullopt},
        {"1e3", 1000, 1000},
        {"12a45", {}, {}},
        {"5o", {}, {}},
        {"", {}, {}},
        {"  ", {}, {}},
        {"1 2", {}, {}},
        {"inf", {}, {}},
        {"nan", {}, {}},
        {"3e10", 3e10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ReadCheatNumber(c.typed), c.number);
        EXPECT_EQ(ReadCheatInt(c.typed), c.whole);
    }
}

}  // namespace
}  // namespace Mirvane
