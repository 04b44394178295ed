#pragma once
// One running instance of a tree asset: its nodes, its shared variables and where it stands.
// The BehaviorTree component owns one per agent; a test or a tool may tick one by itself.
//
// A tree that finishes (its root answers Success or Failure) stays finished until Reset; use a
// Repeat at the root for a tree that loops. Reset halts the running nodes, and the next tick
// starts again from the root. Asked for during a tick (a node disabling its own tree), the reset
// happens as that tick ends.
#include <memory>
#include <vector>

#include "platform/bt/Blackboard.h"
#include "platform/bt/Node.h"
#include "platform/bt/TreeAsset.h"

namespace sw::bt {

class Tree {
public:
    Tree(std::shared_ptr<const TreeAsset> asset, GameObject* owner);
    // Frees the nodes without halting them: the owner may already be half gone.
    ~Tree();
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    // One tick with deltaTime game seconds. Runs every node's set-up step before the first.
    Status Tick(float deltaTime);
    void Reset();

    Status status() const { return status_; }  // Running until the root finishes
    bool finished() const { return status_ != Status::Running; }
    bool ticking() const { return ticking_; }

    Blackboard& blackboard() { return blackboard_; }
    const Blackboard& blackboard() const { return blackboard_; }
    GameObject* owner() const { return owner_.Get(); }
    float deltaTime() const { return deltaTime_; }
    const TreeAsset& asset() const { return *asset_; }
    const std::string& name() const { return asset_->name; }
    size_t nodeCount() const { return nodes_.size(); }
    Node& node(size_t index) const { return *nodes_[index]; }

private:
    void Setup();
    void HaltAll();

    std::shared_ptr<const TreeAsset> asset_;
    Handle<GameObject> owner_;
    Blackboard blackboard_;
    std::vector<std::unique_ptr<Node>> nodes_;
    float deltaTime_ = 0;
    Status status_ = Status::Running;
    bool setUp_ = false;
    bool ticking_ = false;
    bool resetPending_ = false;
};

}  // namespace sw::bt
