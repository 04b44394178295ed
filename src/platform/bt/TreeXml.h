#pragma once
// Reads a tree file into plain structures; TreeBuilder then checks it against the node types.
// The file format (the familiar BehaviorTree.CPP v4 shape plus a variables section):
//
//   <root BTCPP_format="4" main_tree_to_execute="Customer">
//     <BehaviorTree ID="Customer">
//       <Blackboard>
//         <Variable name="target" type="object"/>          types: bool int float string
//         <Variable name="patience" type="float" value="10"/>     object component (agent)
//       </Blackboard>
//       <Sequence name="visit">
//         <Seek TargetId="门口" agent="{target}"/>
//         <Wait seconds="{patience}"/>
//         <SubTree ID="Checkout"/>
//       </Sequence>
//     </BehaviorTree>
//     <BehaviorTree ID="Checkout"> ... </BehaviorTree>
//   </root>
//
// A node may also be written <Action ID="Seek" .../> or <Condition ID="..."/>. With a single
// <BehaviorTree>, main_tree_to_execute may be left out. <TreeNodesModel> (editor data) is skipped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/bt/Value.h"

namespace sw::bt::xml {

struct Attribute {
    std::string name;
    std::string value;
};

struct Element {
    std::string tag;
    int line = 0;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
};

struct Variable {
    std::string name;
    VarType type = VarType::Bool;
    Value initial;
    int line = 0;
};

struct TreeDef {
    std::string id;
    int line = 0;
    std::vector<Variable> variables;
    Element root;
};

struct Document {
    std::string file;  // as given, for messages
    std::string mainTree;
    std::vector<TreeDef> trees;

    const TreeDef* Find(std::string_view id) const;
    const TreeDef* Main() const { return Find(mainTree); }
};

// False with "<file>:<line>: <what>" in error for a file that is not a readable tree file.
bool Read(std::string_view text, std::string_view file, Document& out, std::string& error);

}  // namespace sw::bt::xml
