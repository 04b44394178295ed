#pragma once
// Turns a read tree file into a TreeAsset: finds every node type, checks every attribute
// against its fields, binds {variables} to the variable table and inlines sub-trees.
//
// Sub-trees share the one variable table of the tree that runs them: a variable a sub-tree
// declares is the same variable as one of that name in the tree including it (the types must
// agree), and <SubTree ID="Walk" dest="{exit}"/> makes the sub-tree's "dest" the includer's
// "exit". A node sees the variables of its own tree and of the trees that include it.
#include <functional>
#include <string>
#include <string_view>

#include "platform/bt/TreeAsset.h"
#include "platform/bt/TreeXml.h"

namespace sw::bt {

// Finds the file of a sub-tree that is not in the including file (the main tree of
// "Trees/<id>.xml" when loading through the library). Null, with a message, when there is none.
using DocumentSource = std::function<const xml::Document*(std::string_view id, std::string& error)>;

// False with "<file>:<line>: <what>" in error.
bool BuildAsset(const xml::Document& doc, const DocumentSource& others, TreeAsset& out,
                std::string& error);

}  // namespace sw::bt
