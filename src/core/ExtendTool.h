#pragma once
// Small list helpers.
#include <utility>
#include <vector>

#include "platform/base/Random.h"

namespace Mirvane::ExtendTool {

// In place: for each i, swap with a uniformly chosen j in [i, n). Draws from the rules stream,
// so a seeded headless run shuffles the same way every time.
template <class T>
void Shuffle(std::vector<T>& items) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i + 1 < n; ++i) {
        int j = sw::random::Rules().Range(i, n);
        std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
    }
}

// mid, mid + 1, ..., mid + length - 1.
std::vector<int> OrderArray(int length, int mid);

}  // namespace Mirvane::ExtendTool
