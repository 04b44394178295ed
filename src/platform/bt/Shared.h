#pragma once
// A node field that either holds its own value or is bound to one of the tree's shared
// variables. In a tree file `speed="2.5"` gives the value; `target="{target}"` binds it, so the
// node reads what the game (or another node) last stored and its writes land in the variable.
//
//     bt::Shared<float> speed = 2.5f;             // the node's own default
//     bt::Shared<Handle<GameObject>> target;      // handles can only be bound
//     ...
//     agent->MoveTo(target.Get()->transform().position(), speed.Get());
//     found.Set(car);                              // writes back when bound
#include <variant>

#include "platform/bt/Blackboard.h"

namespace sw::bt {

template <SharedType T>
class Shared {
    using Traits = VarTraits<T>;

public:
    Shared() = default;
    Shared(T value) : own_(std::move(value)) {}  // NOLINT: defaults read naturally

    T Get() const {
        if (!board_)
            return own_;
        return T(Traits::From(*std::get_if<typename Traits::Stored>(&board_->At(slot_))));
    }
    void Set(const T& value) {
        if (board_)
            board_->At(slot_) = Value(Traits::To(value));
        else
            own_ = value;
    }
    bool IsBound() const { return board_ != nullptr; }

    // The tree loader binds a field after it checked the variable's type.
    void Bind(Blackboard& board, int slot) {
        board_ = &board;
        slot_ = slot;
    }

private:
    T own_{};
    Blackboard* board_ = nullptr;
    int slot_ = -1;
};

}  // namespace sw::bt
