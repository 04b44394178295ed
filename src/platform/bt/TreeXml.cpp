/*
 * Turns the text of a behavior tree file into a Document that holds its own copies of the strings.
 * Read clears the output, parses the text with tinyxml2 and passes the root element to a Reader,
 * which walks down through the trees, their variables and their nodes. A failing check writes one
 * message through Fail and returns false, and the callers pass that false straight up, so the
 * first problem ends the read. Node tags and attributes are copied unchecked; only the structure
 * and the variables are validated here.
 */
#include "platform/bt/TreeXml.h"

#include <tinyxml2.h>

#include <cstring>

#include "platform/base/Log.h"
#include "platform/bt/FieldParse.h"

namespace sw::bt::xml {
namespace {

using tinyxml2::XMLAttribute;
using tinyxml2::XMLElement;

class Reader {
public:
    Reader(std::string_view file, std::string& error) : file_(file), error_(error) {}

    bool Fail(int line, const std::string& what) {
        error_ = file_ + ":" + std::to_string(line) + ": " + what;
        return false;
    }

    bool ReadRoot(const XMLElement& root, Document& out) {
        if (std::strcmp(root.Name(), "root") != 0)
            return Fail(root.GetLineNum(),
                        "the outer element must be <root>, not <" + std::string(root.Name()) + ">");
        if (const char* format = root.Attribute("BTCPP_format");
            format && std::strcmp(format, "4") != 0)
            return Fail(root.GetLineNum(),
                        "BTCPP_format " + std::string(format) + " is not supported (only 4)");
        if (const char* main = root.Attribute("main_tree_to_execute"))
            out.mainTree = main;
        for (const XMLElement* e = root.FirstChildElement(); e; e = e->NextSiblingElement()) {
            std::string_view tag = e->Name();
            if (tag == "TreeNodesModel")
                continue;
            if (tag != "BehaviorTree")
                return Fail(e->GetLineNum(), "unexpected <" + std::string(tag) + "> in <root>");
            TreeDef tree;
            if (!ReadTree(*e, tree))
                return false;
            // Checked before the push, as afterwards the tree would find itself.
            if (out.Find(tree.id))
                return Fail(e->GetLineNum(), "a second tree with ID \"" + tree.id + "\"");
            out.trees.push_back(std::move(tree));
        }
        if (out.trees.empty())
            return Fail(root.GetLineNum(), "the file has no <BehaviorTree>");
        // A missing and an empty main_tree_to_execute both end up here. A single tree is then
        // taken as the main one; with two or more there is nothing to choose by, so the read
        // fails.
        if (out.mainTree.empty()) {
            if (out.trees.size() > 1)
                return Fail(root.GetLineNum(),
                            "several trees and no main_tree_to_execute to choose one");
            out.mainTree = out.trees[0].id;
        } else if (!out.Main()) {
            return Fail(root.GetLineNum(),
                        "main_tree_to_execute names no tree: \"" + out.mainTree + "\"");
        }
        return true;
    }

private:
    bool ReadTree(const XMLElement& e, TreeDef& tree) {
        tree.line = e.GetLineNum();
        const char* id = e.Attribute("ID");
        if (!id || !*id)
            return Fail(tree.line, "<BehaviorTree> needs an ID");
        tree.id = id;
        const XMLElement* rootNode = nullptr;
        // The root node is only remembered in this loop and copied after it, so a Blackboard may
        // stand before or after it. Several Blackboard sections add to the same variable list.
        for (const XMLElement* c = e.FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (std::strcmp(c->Name(), "Blackboard") == 0) {
                if (!ReadVariables(*c, tree))
                    return false;
            } else if (rootNode) {
                return Fail(c->GetLineNum(),
                            "tree \"" + tree.id + "\" has more than one root node");
            } else {
                rootNode = c;
            }
        }
        if (!rootNode)
            return Fail(tree.line, "tree \"" + tree.id + "\" has no root node");
        ReadElement(*rootNode, tree.root);
        return true;
    }

    bool ReadVariables(const XMLElement& board, TreeDef& tree) {
        for (const XMLElement* v = board.FirstChildElement(); v; v = v->NextSiblingElement()) {
            int line = v->GetLineNum();
            if (std::strcmp(v->Name(), "Variable") != 0)
                return Fail(line, "unexpected <" + std::string(v->Name()) + "> in <Blackboard>");
            // Null marks a missing attribute and so differs from an empty one: value="" still goes
            // to ReadInitial, while no value at all keeps the default.
            const char* name = nullptr;
            const char* type = nullptr;
            const char* value = nullptr;
            for (const XMLAttribute* a = v->FirstAttribute(); a; a = a->Next()) {
                std::string_view n = a->Name();
                if (n == "name")
                    name = a->Value();
                else if (n == "type")
                    type = a->Value();
                else if (n == "value")
                    value = a->Value();
                else
                    return Fail(line, "unknown attribute \"" + std::string(n) + "\" on <Variable>");
            }
            if (!name || !*name)
                return Fail(line, "a <Variable> needs a name");
            if (!type)
                return Fail(line, "variable \"" + std::string(name) + "\" needs a type");
            Variable var;
            var.name = name;
            var.line = line;
            auto parsed = ParseVarType(type);
            if (!parsed)
                return Fail(line, "unknown variable type \"" + std::string(type) + "\" for \"" +
                                      var.name +
                                      "\" (bool, int, float, string, object or component)");
            var.type = *parsed;
            // Must come before ReadInitial, which writes through std::get_if into the alternative
            // that belongs to var.type. On a variant holding another alternative, get_if gives
            // null.
            var.initial = DefaultValue(var.type);
            if (value && !ReadInitial(value, var))
                return false;
            for (const Variable& other : tree.variables)
                if (other.name == var.name)
                    return Fail(line, "variable \"" + var.name + "\" is declared twice");
            tree.variables.push_back(std::move(var));
        }
        return true;
    }

    bool ReadInitial(std::string_view text, Variable& var) {
        bool ok = false;
        switch (var.type) {
            case VarType::Bool:
                ok = ParseField(text, *std::get_if<bool>(&var.initial));
                break;
            case VarType::Int:
                ok = ParseField(text, *std::get_if<int>(&var.initial));
                break;
            case VarType::Float:
                ok = ParseField(text, *std::get_if<float>(&var.initial));
                break;
            case VarType::String:
                ok = ParseField(text, *std::get_if<std::string>(&var.initial));
                break;
            case VarType::Object:
            case VarType::Component:
                return Fail(var.line,
                            "variable \"" + var.name + "\" holds a handle and cannot have a value");
        }
        if (ok)
            return true;
        return Fail(var.line, "bad value \"" + log::Shorten(text) + "\" for " +
                                  std::string(VarTypeName(var.type)) + " variable \"" + var.name +
                                  "\"");
    }

    // Copies an element and everything below it, one recursion per nesting level. A Wait element
    // with seconds="{patience}" becomes the tag "Wait" and one attribute whose value keeps its
    // braces as plain text.
    static void ReadElement(const XMLElement& e, Element& out) {
        out.tag = e.Name();
        out.line = e.GetLineNum();
        for (const XMLAttribute* a = e.FirstAttribute(); a; a = a->Next())
            out.attributes.push_back({a->Name(), a->Value()});
        for (const XMLElement* c = e.FirstChildElement(); c; c = c->NextSiblingElement()) {
            out.children.emplace_back();
            // The reference from back() stays valid during the call, because the recursion appends
            // to the child's own children and not to out.children.
            ReadElement(*c, out.children.back());
        }
    }

    std::string file_;
    std::string& error_;
};

}  // namespace

// The result points into trees, so adding or removing trees can leave it dangling. Null when no ID
// matches.
const TreeDef* Document::Find(std::string_view id) const {
    for (const TreeDef& t : trees)
        if (t.id == id)
            return &t;
    return nullptr;
}

bool Read(std::string_view text, std::string_view file, Document& out, std::string& error) {
    // Keeps the trees of an earlier read out of this one. After a failure out may hold the trees
    // read so far, so use it only when Read returns true.
    out = Document{};
    out.file = std::string(file);
    // Owns the characters that Name() and Value() point to and dies with this call, which is why
    // the Reader stores std::string copies.
    tinyxml2::XMLDocument doc;
    Reader reader(file, error);
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        std::string why = doc.ErrorStr() ? doc.ErrorStr() : "unreadable XML";
        return reader.Fail(doc.ErrorLineNum(), "not well-formed XML: " + why);
    }
    const XMLElement* root = doc.RootElement();
    if (!root)
        return reader.Fail(1, "the file has no elements");
    return reader.ReadRoot(*root, out);
}

}  // namespace sw::bt::xml
