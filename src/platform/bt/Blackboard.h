#pragma once
// A tree instance's shared variables. The names and types come from the tree file (its
// <Blackboard> section, parsed once); each instance keeps only the values.
//
//     tree.blackboard().Set("target", customer);          // a GameObject*
//     auto n = tree.blackboard().Get<int>("visits");        // nothing if unknown or not an int
//
// Setting an unknown name or a value of the wrong type logs an error and changes nothing;
// Set(name, nullptr) empties a handle variable of either kind.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bt/Value.h"

namespace sw::bt {

struct VarDecl {
    std::string name;
    VarType type = VarType::Bool;
    Value initial;
};

struct VariableTable {
    std::string treeName;  // for messages
    std::vector<VarDecl> variables;

    int IndexOf(std::string_view name) const;
};

class Blackboard {
public:
    explicit Blackboard(std::shared_ptr<const VariableTable> table);

    // -1 when the tree declares no such variable.
    int IndexOf(std::string_view name) const { return table_->IndexOf(name); }
    bool Has(std::string_view name) const { return IndexOf(name) >= 0; }
    size_t size() const { return values_.size(); }
    const VarDecl& Declaration(int index) const {
        return table_->variables[static_cast<size_t>(index)];
    }
    const Value& At(int index) const { return values_[static_cast<size_t>(index)]; }
    Value& At(int index) { return values_[static_cast<size_t>(index)]; }

    // Answers false (and logs) for an unknown name or a value of another type.
    bool SetValue(std::string_view name, Value value);
    template <class T>
    bool Set(std::string_view name, const T& value) {
        return SetValue(name, ToValue(value));
    }
    // Empties an object or component variable.
    bool Set(std::string_view name, std::nullptr_t) { return Clear(name); }
    bool Clear(std::string_view name);
    // Nothing for an unknown name or another type; a component variable reads as null when it
    // holds a component of another class.
    template <SharedType T>
    std::optional<T> Get(std::string_view name) const {
        int i = IndexOf(name);
        if (i < 0)
            return std::nullopt;
        const auto* stored = std::get_if<typename VarTraits<T>::Stored>(&At(i));
        if (!stored)
            return std::nullopt;
        return T(VarTraits<T>::From(*stored));
    }

    // Every variable back to the value its declaration gives.
    void Reset();

private:
    std::shared_ptr<const VariableTable> table_;
    std::vector<Value> values_;
};

}  // namespace sw::bt
