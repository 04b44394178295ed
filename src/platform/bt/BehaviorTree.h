#pragma once
// The component that runs a tree on its object, one tick per frame in the Update phase, with
// the frame's game time (scaled).
//
//     auto* bt = customer->AddComponent<bt::BehaviorTree>();
//     bt->Load("Customer");                 // Trees/Customer.xml, parsed once per run
//     bt->SetVariable("target", counter);   // the tree's shared variable
//
// Enabling is the component's own: SetEnabled(false), or deactivating the object (a pooled
// agent going back to its pool), halts the running nodes; enabled again, the tree starts from
// its root on the next frame, with its variables kept and its set-up steps not run again. A
// tree that finished stays finished until Restart() or the next disable and enable.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bt/Tree.h"
#include "platform/scene/Component.h"

namespace sw::bt {

class BehaviorTree : public Component {
public:
    // Replaces the current tree (halting it) with a new instance of the named one. False, with
    // the error logged, when the tree cannot be loaded; the old tree is then kept.
    bool Load(std::string_view treeName);
    void SetAsset(std::shared_ptr<const TreeAsset> asset);
    bool HasTree() const { return tree_ != nullptr; }
    const std::string& treeName() const;

    // Halts the running nodes; the next tick starts again from the root.
    void Restart();
    Status status() const { return tree_ ? tree_->status() : Status::Failure; }

    // The tree's shared variables: Set logs an error and answers false for a name the tree does
    // not declare or a value of the wrong type, or when there is no tree yet.
    template <class T>
    bool SetVariable(std::string_view name, const T& value) {
        return RequireTree("set", name) && tree_->blackboard().Set(name, value);
    }
    template <SharedType T>
    std::optional<T> GetVariable(std::string_view name) const {
        return tree_ ? tree_->blackboard().Get<T>(name) : std::nullopt;
    }

    Tree* tree() const { return tree_.get(); }

protected:
    void OnDisable() override;
    void Update() override;

private:
    bool RequireTree(std::string_view what, std::string_view name) const;
    void Install(std::shared_ptr<const TreeAsset> asset);

    std::unique_ptr<Tree> tree_;
    // A tree handed over while the current one ticks waits for the end of that tick.
    std::optional<std::shared_ptr<const TreeAsset>> pending_;
};

}  // namespace sw::bt
