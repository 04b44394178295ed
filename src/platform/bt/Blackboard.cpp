/*
 * Keeps one tree instance's variable values in a vector parallel to the shared declaration table,
 * so an index found by name serves both. Writes by name pass through SetValue, which checks name
 * and type before it stores anything. Clear takes the same path with the type's default value.
 */
#include "platform/bt/Blackboard.h"

#include "platform/base/Log.h"

namespace sw::bt {

std::string_view VarTypeName(VarType type) {
    switch (type) {
        case VarType::Bool:
            return "bool";
        case VarType::Int:
            return "int";
        case VarType::Float:
            return "float";
        case VarType::String:
            return "string";
        case VarType::Object:
            return "object";
        case VarType::Component:
            return "component";
    }
    return "?";
}

// Matching is exact and case-sensitive. "agent" is a second spelling of "component", so
// VarTypeName answers "component" for both.
std::optional<VarType> ParseVarType(std::string_view name) {
    if (name == "bool")
        return VarType::Bool;
    if (name == "int")
        return VarType::Int;
    if (name == "float")
        return VarType::Float;
    if (name == "string")
        return VarType::String;
    if (name == "object")
        return VarType::Object;
    if (name == "component" || name == "agent")
        return VarType::Component;
    return std::nullopt;
}

// Clear passes the result through SetValue's type check, so each case must build exactly the
// alternative its type stands for: 0.0f for Float, not 0.
Value DefaultValue(VarType type) {
    switch (type) {
        case VarType::Bool:
            return false;
        case VarType::Int:
            return 0;
        case VarType::Float:
            return 0.0f;
        case VarType::String:
            return std::string();
        case VarType::Object:
            return Handle<GameObject>();
        case VarType::Component:
            return Handle<Component>();
    }
    return false;
}

// A linear search; if a name is declared twice, the first declaration is the one found.
int VariableTable::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < variables.size(); ++i)
        if (variables[i].name == name)
            return static_cast<int>(i);
    return -1;
}

Blackboard::Blackboard(std::shared_ptr<const VariableTable> table) : table_(std::move(table)) {
    Reset();
}

// Also called by the constructor to fill the values, so the table must not be null. Pushing in
// declaration order keeps values_[i] paired with variables[i].
void Blackboard::Reset() {
    values_.clear();
    values_.reserve(table_->variables.size());
    for (const VarDecl& d : table_->variables)
        values_.push_back(d.initial);
}

bool Blackboard::SetValue(std::string_view name, Value value) {
    int i = IndexOf(name);
    if (i < 0) {
        log::Error("behaviour tree " + table_->treeName + " has no variable \"" +
                   std::string(name) + "\"");
        return false;
    }
    VarType want = Declaration(i).type;
    // No conversion happens here: an int value offered to a float variable is refused, and the old
    // value stays.
    if (TypeOf(value) != want) {
        log::Error("behaviour tree " + table_->treeName + ": variable \"" + std::string(name) +
                   "\" holds " + std::string(VarTypeName(want)) + ", not " +
                   std::string(VarTypeName(TypeOf(value))));
        return false;
    }
    At(i) = std::move(value);
    return true;
}

bool Blackboard::Clear(std::string_view name) {
    int i = IndexOf(name);
    // An unknown name is treated as Object so that it gets past the check below and SetValue
    // reports the missing variable.
    VarType type = i < 0 ? VarType::Object : Declaration(i).type;
    if (i >= 0 && type != VarType::Object && type != VarType::Component) {
        log::Error("behaviour tree " + table_->treeName + ": variable \"" + std::string(name) +
                   "\" holds " + std::string(VarTypeName(type)) + " and cannot be emptied");
        return false;
    }
    return SetValue(name, DefaultValue(type));
}

}  // namespace sw::bt
