#pragma once
// Seedable random streams. Rules (winners, VIPs, shuffles) draw from one stream and looks
// (body variants, particles, wiggles) from another, so cosmetics never change the simulation.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace sw {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }

    // An int in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }  // [0, 1]

    template <class T>
    void Shuffle(std::vector<T>& items) {
        // Fisher-Yates from the back, drawing through Range so a seed fixes the order.
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            int j = Range(0, i + 1);
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
        }
    }

private:
    std::mt19937_64 engine_;
};

namespace random {
RandomStream& Rules();
RandomStream& Looks();
// Seeds both streams (looks from a derived seed so the two never run in step).
void SeedAll(uint64_t seed);
}  // namespace random

}  // namespace sw
