/*
 * Turns raw 64-bit draws into ranged ints and floats, and holds the two shared streams. Both start
 * from fixed seeds, so a run that never calls SeedAll repeats the same draws.
 */
#include "platform/base/Random.h"

namespace sw {

int RandomStream::Range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw, so the stream does not advance.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Unbiased modulo-free draw over the span.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    std::uniform_int_distribution<uint64_t> dist(0, span - 1);
    // The sum is done in 64 bits because the span of two ints can exceed an int. Range(3, 7) has
    // span 4, draws 0 to 3 and answers 3 to 6.
    return static_cast<int>(static_cast<int64_t>(minInclusive) +
                            static_cast<int64_t>(dist(engine_)));
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive)
        return minInclusive;
    // 24 bits of a draw give every float step in [0, 1] including both ends.
    uint64_t bits = engine_() >> 40;
    // The bits run from 0 to 16777215, so dividing by 16777215 reaches exactly 0 and 1.
    float t = static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
    return minInclusive + (maxInclusive - minInclusive) * t;
}

namespace random {

RandomStream& Rules() {
    static RandomStream stream(0x5C4A7C4Dull);
    return stream;
}

RandomStream& Looks() {
    static RandomStream stream(0x100C5ull);
    return stream;
}

void SeedAll(uint64_t seed) {
    Rules().Seed(seed);
    Looks().Seed(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull);
}

}  // namespace random
}  // namespace sw
