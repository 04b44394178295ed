#pragma once
// Tree files by name: Load("Customer") reads "Trees/Customer.xml" from the data folder
// (sw::Resources) once and hands every later caller the same parsed form, from which any
// number of agents instantiate their own Tree. The file format is in TreeXml.h.
//
// A file that cannot be used is an error logged as "<file>:<line>: <what>": XML that is not
// well-formed, an unknown node type, attribute or variable type, a bad value, an undeclared
// variable, a wrong number of children, a sub-tree that cannot be found or includes itself.
// <SubTree ID="X"/> names a tree of the same file, or else the main tree of "Trees/X.xml".
#include <memory>
#include <string>
#include <string_view>

#include "platform/bt/TreeAsset.h"

namespace sw::bt {

class TreeLibrary {
public:
    // Null (with the error logged) when the file is missing or refused. A missing or refused
    // file is logged once and remembered as failed until Clear, so agents spawned with it do
    // not read it again; after Clear a fixed file loads without a restart.
    static std::shared_ptr<const TreeAsset> Load(std::string_view name);
    // Reads tree text that is not in the library (tests, tools); file names it in messages.
    // Null with the message in error; nothing is logged or cached.
    static std::shared_ptr<const TreeAsset> Parse(std::string_view text, std::string_view file,
                                                  std::string& error);
    // Forgets every parsed file; trees already instantiated keep theirs.
    static void Clear();
};

}  // namespace sw::bt
