/*
 * Tests seeded random streams. Two tests draw many values from a local RandomStream and check
 * their bounds and spread. The third uses the shared random::Rules and random::Looks streams, and
 * calls random::SeedAll before each round because every draw moves a stream on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/base/Random.h"

namespace sw {
namespace {

TEST(Random, IntRangeExcludesTheUpperBoundAndCoversTheRest) {
    RandomStream r(7);
    std::array<int, 5> hits{};
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        ++hits[static_cast<size_t>(v - 3)];
    }
    // 5000 draws over five values average 1000 each, so 800 leaves room for chance yet still
    // catches a value drawn too rarely.
    for (int h : hits)
        EXPECT_GT(h, 800);
    EXPECT_EQ(r.Range(4, 4), 4);  // an empty range answers its lower bound
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, FloatRangeStaysWithinBothEndsAndComesCloseToEach) {
    RandomStream r(9);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, SameSeedSameSequenceAndTheStreamsDiffer) {
    random::SeedAll(42);
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    random::Rules().Shuffle(a);
    // Drawn after the rules shuffle in both rounds, so the two rounds make the same calls in the
    // same order.
    int looks = random::Looks().Range(0, 1000000);
    random::SeedAll(42);
    std::iota(b.begin(), b.end(), 0);
    random::Rules().Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(random::Looks().Range(0, 1000000), looks);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(a, sorted);  // it did shuffle
    EXPECT_EQ(sorted.front(), 0);
    EXPECT_EQ(sorted.back(), 19);

    // Seeded alike, the looks stream still does not run in step with the rules.
    random::SeedAll(42);
    std::vector<int> rulesDraws(8), looksDraws(8);
    for (size_t i = 0; i < rulesDraws.size(); ++i) {
        rulesDraws[i] = random::Rules().Range(0, 1000000);
        looksDraws[i] = random::Looks().Range(0, 1000000);
    }
    EXPECT_NE(rulesDraws, looksDraws);
}

}  // namespace
}  // namespace sw
