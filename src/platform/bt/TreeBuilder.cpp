/*
 * Walks a document's elements depth first and flattens them into the asset's node list, giving up
 * at the first mistake. Build starts at the main tree; AddTree declares a tree's variables,
 * AddNode checks one element and recurses into its children, and AddSubTree extends the scope and
 * re-enters AddTree for the included tree. These steps share the asset, the error text and the
 * stack of open trees, while the scope travels down as an argument. A failing step has already
 * stored its message when it answers -1 or false, so callers just pass the failure up.
 */
#include "platform/bt/TreeBuilder.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/bt/Builtins.h"

namespace sw::bt {
namespace {

// What a tree's nodes may name: its renamed variables and the table names it can see.
struct Scope {
    std::map<std::string, std::string, std::less<>> renames;  // name in this tree → table name
    // Holds names after renaming, so a name must go through Resolve before it is looked up here.
    std::set<std::string, std::less<>> visible;               // table names

    // A name without a rename stands for itself. One lookup is enough, because the stored values
    // are already table names.
    std::string Resolve(std::string_view name) const {
        auto it = renames.find(name);
        return it == renames.end() ? std::string(name) : it->second;
    }
};

bool IsGenericTag(std::string_view tag) {
    return tag == "Action" || tag == "Condition" || tag == "Decorator" || tag == "Control";
}

// "{name}" → name; anything else is literal text.
bool VariableReference(std::string_view text, std::string_view& name) {
    // At least one character must stand between the braces: "{}" has size 2 and stays literal
    // text. For "{exit}", size 6, the name is the 4 characters from index 1. It is a view into
    // text and lives no longer than that.
    if (text.size() < 3 || text.front() != '{' || text.back() != '}')
        return false;
    name = text.substr(1, text.size() - 2);
    return true;
}

std::string Quote(std::string_view s) {
    return "\"" + log::Shorten(s) + "\"";
}

std::string FieldList(const NodeType& type) {
    if (type.fields.empty())
        return "it takes none";
    std::string list = "it takes";
    for (size_t i = 0; i < type.fields.size(); ++i)
        list += (i ? ", " : " ") + type.fields[i].name;
    return list;
}

class Builder {
public:
    Builder(const DocumentSource& others, TreeAsset& asset, std::string& error)
        : others_(others), asset_(asset), error_(error) {}

    // Needs a document whose Main() is not null, since it is dereferenced at once. The empty scope
    // means the main tree starts without renames and sees only what it declares itself.
    bool Build(const xml::Document& doc) {
        asset_.name = doc.mainTree;
        asset_.variables->treeName = doc.mainTree;
        return AddTree(doc, *doc.Main(), Scope{}) >= 0;
    }

private:
    bool Refuse(const xml::Document& doc, int line, const std::string& what) {
        error_ = doc.file + ":" + std::to_string(line) + ": " + what;
        return false;
    }
    int Fail(const xml::Document& doc, int line, const std::string& what) {
        Refuse(doc, line, what);
        return -1;
    }

    // Documents are told apart by address, and files_ and asset_.files grow together so that one
    // index fits both. The first node made belongs to the main document, which gives that one
    // index 0.
    int FileIndex(const xml::Document& doc) {
        for (size_t i = 0; i < files_.size(); ++i)
            if (files_[i] == &doc)
                return static_cast<int>(i);
        files_.push_back(&doc);
        asset_.files.push_back(doc.file);
        return static_cast<int>(files_.size() - 1);
    }

    // Declares the tree's variables in scope, then adds its nodes. Answers the root's index.
    int AddTree(const xml::Document& doc, const xml::TreeDef& tree, Scope scope) {
        // Only trees still being expanded are on the stack. Using a sub-tree twice side by side is
        // therefore fine, while meeting it again inside itself, which would recurse without end,
        // is refused.
        for (const auto& [d, t] : stack_)
            if (t == &tree)
                return Fail(doc, tree.line, "tree " + Quote(tree.id) + " includes itself");
        VariableTable& table = *asset_.variables;
        for (const xml::Variable& v : tree.variables) {
            std::string name = scope.Resolve(v.name);
            int existing = table.IndexOf(name);
            // The first declaration makes the slot and sets its initial value; a later one that
            // resolves to the same name joins it, and its own initial value is ignored. If the
            // including tree declares "speed" as 3 and the sub-tree as 5, there is one slot and it
            // starts at 3.
            if (existing < 0) {
                table.variables.push_back({name, v.type, v.initial});
            } else if (VarType had = table.variables[static_cast<size_t>(existing)].type;
                       had != v.type) {
                return Fail(doc, v.line,
                            "variable " + Quote(v.name) + " is declared " +
                                std::string(VarTypeName(v.type)) + " here but " +
                                std::string(VarTypeName(had)) + " in the tree including it");
            }
            // scope is this call's own copy, so the name reaches this tree's nodes and the
            // sub-trees below, but not the tree including it. The slot itself stays in the shared
            // table.
            scope.visible.insert(name);
        }
        stack_.emplace_back(&doc, &tree);
        int root = AddNode(doc, tree.root, scope);
        stack_.pop_back();
        return root;
    }

    int NewNode(const xml::Document& doc, const NodeType& type, const xml::Element& e) {
        NodeDef def;
        def.type = &type;
        def.label = type.name;
        def.file = FileIndex(doc);
        def.line = e.line;
        asset_.nodes.push_back(std::move(def));
        return static_cast<int>(asset_.nodes.size() - 1);
    }

    // Answers the node's index, or -1. A node's attributes are settled and validated before its
    // children are visited, so a mistake in a parent is reported ahead of those below it.
    int AddNode(const xml::Document& doc, const xml::Element& e, const Scope& scope) {
        if (e.tag == "SubTree")
            return AddSubTree(doc, e, scope);
        std::string typeName = e.tag;
        bool generic = IsGenericTag(e.tag);
        if (generic) {
            typeName.clear();
            // The generic form only moves the type name: an Action element with ID="MoveTo" is
            // looked up just like an element tagged MoveTo.
            for (const auto& a : e.attributes)
                if (a.name == "ID")
                    typeName = a.value;
            if (typeName.empty())
                return Fail(doc, e.line, "<" + e.tag + "> needs an ID naming its node type");
        }
        const NodeType* type = NodeRegistry::Find(typeName);
        if (!type)
            return Fail(doc, e.line, "unknown node type " + Quote(typeName));
        size_t children = e.children.size();
        if (type->kind == NodeKind::Leaf && children != 0)
            return Fail(doc, e.line, Quote(typeName) + " takes no children");
        if (type->kind == NodeKind::Decorator && children != 1)
            return Fail(doc, e.line, Quote(typeName) + " needs exactly one child");
        if (type->kind == NodeKind::Composite && children == 0)
            return Fail(doc, e.line, Quote(typeName) + " needs at least one child");

        int index = NewNode(doc, *type, e);
        std::set<std::string_view> given;
        for (const auto& a : e.attributes) {
            // Taken as the label before the field lookup, so a node type cannot use "name" for a
            // field of its own.
            if (a.name == "name") {
                asset_.nodes[static_cast<size_t>(index)].label = a.value;
                continue;
            }
            if (generic && a.name == "ID")
                continue;
            const FieldSpec* field = type->FindField(a.name);
            if (!field)
                return Fail(doc, e.line,
                            Quote(typeName) + " has no attribute " + Quote(a.name) + " (" +
                                FieldList(*type) + ")");
            FieldValue value;
            if (!ReadField(doc, e, *type, *field, a.value, scope, value))
                return -1;
            asset_.nodes[static_cast<size_t>(index)].fields.push_back(std::move(value));
            given.insert(a.name);
        }
        // An optional field that is left out gets no applier and keeps the default its node was
        // created with.
        for (const FieldSpec& f : type->fields)
            if (f.required && !given.contains(f.name))
                return Fail(doc, e.line, Quote(typeName) + " needs the attribute " + Quote(f.name));
        if (!Validate(doc, e, index))
            return -1;

        for (const xml::Element& c : e.children) {
            int child = AddNode(doc, c, scope);
            if (child < 0)
                return -1;
            // Looked up by index again, because the recursive call pushes onto asset_.nodes and
            // may move its elements; a reference taken before the loop could dangle.
            asset_.nodes[static_cast<size_t>(index)].children.push_back(child);
        }
        return index;
    }

    bool ReadField(const xml::Document& doc, const xml::Element& e, const NodeType& type,
                   const FieldSpec& field, const std::string& text, const Scope& scope,
                   FieldValue& out) {
        std::string where = "attribute " + Quote(field.name) + " of " + Quote(type.name);
        std::string_view variable;
        if (VariableReference(text, variable)) {
            if (!field.bindType)
                return Refuse(doc, e.line, where + " takes a value, not a variable");
            std::string name = scope.Resolve(variable);
            int slot = asset_.variables->IndexOf(name);
            // Having a slot is not enough, because the table also holds variables declared by
            // sub-trees inlined earlier. If only a sibling sub-tree declares "goal", it has a slot
            // but is refused here.
            if (slot < 0 || !scope.visible.contains(name))
                return Refuse(doc, e.line,
                              "variable " + Quote(variable) + " (" + where + ") is not declared");
            VarType has = asset_.variables->variables[static_cast<size_t>(slot)].type;
            if (has != *field.bindType)
                return Refuse(doc, e.line,
                              where + " needs a " + std::string(VarTypeName(*field.bindType)) +
                                  " variable, but " + Quote(variable) + " is a " +
                                  std::string(VarTypeName(has)));
            // The slot number is settled once for the asset; each Tree passes its own blackboard
            // when it runs the applier.
            out.apply = field.bind(slot);
            out.bound = true;
            return true;
        }
        if (!field.literal)
            return Refuse(
                doc, e.line,
                where + " must be bound to a variable, like " + field.name + "=\"{name}\"");
        if (!field.literal(text, out.apply))
            return Refuse(doc, e.line,
                          "bad value " + Quote(text) + " for " + where + " (a " +
                              std::string(field.typeName) + ")");
        return true;
    }

    // Lets a node type refuse settings that cannot work (a Parallel threshold above its child
    // count), on a probe made with the literal fields.
    bool Validate(const xml::Document& doc, const xml::Element& e, int index) {
        const NodeDef& def = asset_.nodes[static_cast<size_t>(index)];
        // The probe gets an empty blackboard, in which no slot exists, so bound fields are
        // skipped. They keep their defaults on the probe, and the node's Validate judges them by
        // those.
        static Blackboard none(std::make_shared<const VariableTable>());
        std::unique_ptr<Node> probe = def.type->create();
        for (const FieldValue& f : def.fields)
            if (!f.bound)
                f.apply(*probe, none);
        std::string why;
        if (probe->Validate(e.children.size(), why))
            return true;
        return Refuse(doc, e.line, Quote(def.type->name) + ": " + why);
    }

    int AddSubTree(const xml::Document& doc, const xml::Element& e, const Scope& scope) {
        std::string id;
        std::string label;
        Scope inner = scope;
        std::vector<std::pair<std::string, std::string>> remaps;
        for (const auto& a : e.attributes) {
            std::string_view outer;
            if (a.name == "ID") {
                id = a.value;
            } else if (a.name == "name") {
                label = a.value;
            } else if (a.name == "_autoremap") {
                continue;  // sharing by name is what sub-trees always do here
            } else if (VariableReference(a.value, outer)) {
                // Resolved in the including tree's scope, so a rename carries through several
                // levels. Where "dest" already means "exit", passing goal="{dest}" records goal as
                // "exit", not as "dest".
                std::string table = scope.Resolve(outer);
                if (!scope.visible.contains(table))
                    return Fail(doc, e.line,
                                "variable " + Quote(outer) + " passed to sub-tree is not declared");
                remaps.emplace_back(a.name, table);
            } else {
                return Fail(doc, e.line,
                            "sub-tree attribute " + Quote(a.name) + " must name a variable, like " +
                                a.name + "=\"{" + a.name + "}\"");
            }
        }
        if (id.empty())
            return Fail(doc, e.line, "<SubTree> needs an ID");
        if (!e.children.empty())
            return Fail(doc, e.line, "<SubTree> takes no children");
        // Replaces a rename of the same name inherited from the including tree; the other
        // inherited ones stay in force.
        for (auto& [from, to] : remaps)
            inner.renames[from] = to;

        // A tree in the same file wins over a separate file. target must change together with
        // tree, since the messages and file indexes of the inlined nodes are taken from it.
        const xml::Document* target = &doc;
        const xml::TreeDef* tree = doc.Find(id);
        if (!tree) {
            std::string why;
            target = others_ ? others_(id, why) : nullptr;
            tree = target ? target->Main() : nullptr;
            if (!tree)
                return Fail(
                    doc, e.line,
                    "unknown sub-tree " + Quote(id) + (why.empty() ? "" : " (" + why + ")"));
        }
        // Without this check a misspelt "dst" for "dest" would add a rename that nothing uses, and
        // "dest" would quietly go to a different variable.
        for (const auto& [from, to] : remaps) {
            bool declared = false;
            for (const xml::Variable& v : tree->variables)
                declared |= v.name == from;
            if (!declared)
                return Fail(doc, e.line,
                            "sub-tree " + Quote(id) + " declares no variable " + Quote(from));
        }
        // The sub-tree gets a node of its own with the inlined root as its single child. It is
        // made first so that a parent still comes before its children.
        int index = NewNode(doc, SubTreeNodeType(), e);
        asset_.nodes[static_cast<size_t>(index)].label = label.empty() ? id : label;
        int root = AddTree(*target, *tree, std::move(inner));
        if (root < 0)
            return -1;
        asset_.nodes[static_cast<size_t>(index)].children.push_back(root);
        return index;
    }

    const DocumentSource& others_;
    TreeAsset& asset_;
    std::string& error_;
    // Borrowed pointers, compared by address: documents must stay alive and in place until the
    // build ends.
    std::vector<const xml::Document*> files_;
    std::vector<std::pair<const xml::Document*, const xml::TreeDef*>> stack_;
};

}  // namespace

bool BuildAsset(const xml::Document& doc, const DocumentSource& others, TreeAsset& out,
                std::string& error) {
    // Starts from a fresh asset with its own variable table. After a failure out holds whatever
    // was added up to then, so use it only when the answer is true.
    out = TreeAsset{};
    return Builder(others, out, error).Build(doc);
}

}  // namespace sw::bt
