/*
 * Builds a run of consecutive integers; a length of zero or less gives an empty list.
 */
#include "core/ExtendTool.h"

namespace Mirvane::ExtendTool {

std::vector<int> OrderArray(int length, int mid) {
    std::vector<int> out;
    for (int i = 0; i < length; ++i)
        out.push_back(mid + i);
    return out;
}

}  // namespace Mirvane::ExtendTool
