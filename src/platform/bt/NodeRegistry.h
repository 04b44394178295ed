#pragma once
// Node types by the name tree files use. A type declares its fields once; the loader checks
// every attribute against them, so a typo in a tree file is a load error with its line.
//
//     class MoveTo : public bt::Action {
//     public:
//         static void Declare(bt::NodeSpec<MoveTo>& fields) {
//             fields.Field("target", &MoveTo::target_)      // target="{target}" binds a variable
//                 .Field("speed", &MoveTo::speed_)        // speed="3" or speed="{speed}"
//                 .Required("point", &MoveTo::point_);    // must be given
//         }
//     protected:
//         void OnStart() override;
//         bt::Status OnUpdate() override;
//     private:
//         bt::Shared<Handle<GameObject>> target_;
//         bt::Shared<float> speed_ = 2.5f;
//         std::string point_;
//     };
//     bt::NodeRegistry::Register<MoveTo>("MoveTo");   // once, at start-up
//
// A plain field (float, std::string, an enum...) takes literal text only; a bt::Shared<T> field
// takes literal text or a "{variable}" binding whose declared type must match. A field of your
// own type needs a ParseField overload (FieldParse.h) or a parser passed to Field.
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/bt/FieldParse.h"
#include "platform/bt/Node.h"
#include "platform/bt/Shared.h"

namespace sw::bt {

// Sets one field of a freshly made node.
using Applier = std::function<void(Node&, Blackboard&)>;

struct FieldSpec {
    std::string name;
    bool required = false;
    std::string_view typeName;  // for messages
    // Literal text to an applier; false for text the field cannot read. Null: binding only.
    std::function<bool(std::string_view text, Applier& out)> literal;
    // The variable type a binding needs; nothing when the field cannot be bound.
    std::optional<VarType> bindType;
    std::function<Applier(int slot)> bind;
};

enum class NodeKind { Leaf, Decorator, Composite };

struct NodeType {
    std::string name;
    NodeKind kind = NodeKind::Leaf;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Node>()> create;
    std::vector<FieldSpec> fields;

    const FieldSpec* FindField(std::string_view fieldName) const;
};

namespace detail {
template <class M>
struct SharedTraits {};
template <class V>
struct SharedTraits<Shared<V>> {
    using Inner = V;
};
}  // namespace detail

template <class T>
class NodeSpec {
public:
    explicit NodeSpec(NodeType& type) : type_(type) {}

    template <class M, class C>
    requires std::is_base_of_v<C, T> NodeSpec& Field(std::string name, M C::*member) {
        type_.fields.push_back(MakeField<M, C>(std::move(name), member));
        return *this;
    }
    // With a parser of your own: bool(std::string_view text, M& out).
    template <class M, class C, class Parser>
    requires std::is_base_of_v<C, T> && std::is_invocable_r_v<bool, Parser, std::string_view, M&>
        NodeSpec& Field(std::string name, M C::*member, Parser parse) {
        FieldSpec f;
        f.name = std::move(name);
        f.typeName = "value";
        f.literal = [member, parse](std::string_view text, Applier& out) {
            M value{};
            if (!parse(text, value))
                return false;
            out = [member, value](Node& n, Blackboard&) { static_cast<T&>(n).*member = value; };
            return true;
        };
        type_.fields.push_back(std::move(f));
        return *this;
    }
    // A field the tree file must give.
    template <class M, class C>
    requires std::is_base_of_v<C, T> NodeSpec& Required(std::string name, M C::*member) {
        Field(std::move(name), member);
        type_.fields.back().required = true;
        return *this;
    }

private:
    template <class M, class C>
    static FieldSpec MakeField(std::string name, M C::*member) {
        FieldSpec f;
        f.name = std::move(name);
        if constexpr (requires { typename detail::SharedTraits<M>::Inner; }) {
            using V = typename detail::SharedTraits<M>::Inner;
            f.typeName = VarTypeName(VarTraits<V>::kType);
            f.bindType = VarTraits<V>::kType;
            f.bind = [member](int slot) -> Applier {
                return [member, slot](Node& n, Blackboard& b) {
                    (static_cast<T&>(n).*member).Bind(b, slot);
                };
            };
            if constexpr (Parsable<V>) {
                f.literal = [member](std::string_view text, Applier& out) {
                    V value{};
                    if (!ParseField(text, value))
                        return false;
                    out = [member, value](Node& n, Blackboard&) {
                        (static_cast<T&>(n).*member).Set(value);
                    };
                    return true;
                };
            }
        } else {
            static_assert(Parsable<M>, "a node field needs a ParseField overload or a parser");
            f.typeName = FieldTypeName<M>();
            f.literal = [member](std::string_view text, Applier& out) {
                M value{};
                if (!ParseField(text, value))
                    return false;
                out = [member, value](Node& n, Blackboard&) { static_cast<T&>(n).*member = value; };
                return true;
            };
        }
        return f;
    }

    NodeType& type_;
};

class NodeRegistry {
public:
    // Registers T under name; calls T::Declare(NodeSpec<T>&) when T has one. Registering the
    // same type again is harmless; another type under a taken name is refused with an error.
    template <class T>
    requires std::derived_from<T, Node> && std::default_initializable<T>
    static bool Register(std::string name) {
        auto type = std::make_unique<NodeType>();
        type->name = std::move(name);
        type->cppType = typeid(T);
        if constexpr (std::derived_from<T, Composite>)
            type->kind = NodeKind::Composite;
        else if constexpr (std::derived_from<T, Decorator>)
            type->kind = NodeKind::Decorator;
        type->create = [] { return std::unique_ptr<Node>(std::make_unique<T>()); };
        if constexpr (requires(NodeSpec<T> & s) { T::Declare(s); }) {
            NodeSpec<T> fields(*type);
            T::Declare(fields);
        }
        return Add(std::move(type));
    }

    // Null when no type has that name.
    static const NodeType* Find(std::string_view name);
    static std::vector<std::string> Names();

private:
    static bool Add(std::unique_ptr<NodeType> type);
};

}  // namespace sw::bt
