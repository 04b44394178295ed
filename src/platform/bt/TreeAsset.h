#pragma once
// The parsed form of a tree file: read once, instantiated for every agent that runs it. Sub-
// trees are already inlined, and every attribute is already checked and turned into an applier.
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/Blackboard.h"
#include "platform/bt/NodeRegistry.h"

namespace sw::bt {

struct FieldValue {
    Applier apply;
    bool bound = false;  // a {variable} binding rather than literal text
};

struct NodeDef {
    const NodeType* type = nullptr;
    std::string label;  // name="" or the type name
    std::vector<FieldValue> fields;
    std::vector<int> children;  // indexes into TreeAsset::nodes
    int file = 0;               // index into TreeAsset::files
    int line = 0;
};

struct TreeAsset {
    std::string name;                // the main tree's ID
    std::vector<std::string> files;  // files[0] is the tree's own; later ones hold its sub-trees
    std::vector<NodeDef> nodes;      // nodes[0] is the root; a parent comes before its children
    std::shared_ptr<VariableTable> variables = std::make_shared<VariableTable>();
};

}  // namespace sw::bt
