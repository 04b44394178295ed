#pragma once
// A behaviour tree written inline in a test, given to an agent's tree component to run.
#include <gtest/gtest.h>

#include <string>

#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeLibrary.h"

namespace Mirvane::test {

// `body` is the tree's root node and what it holds, as in a tree asset.
inline void RunTreeText(sw::bt::BehaviorTree& tree, const std::string& body) {
    std::string error;
    auto asset = sw::bt::TreeLibrary::Parse(
        "<root BTCPP_format=\"4\"><BehaviorTree ID=\"T\">" + body + "</BehaviorTree></root>",
        "test", error);
    ASSERT_TRUE(asset) << error;
    tree.SetAsset(asset);
}

}  // namespace Mirvane::test
