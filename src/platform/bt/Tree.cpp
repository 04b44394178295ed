/*
 * Turns a parsed asset into live nodes and drives them one frame at a time. The constructor makes
 * the nodes and links them; Tick then enters at node 0 and keeps its answer as the tree's status.
 * Tick and Reset meet through two flags, so a reset asked for mid-tick waits until the root has
 * returned.
 */
#include "platform/bt/Tree.h"

namespace sw::bt {

Tree::Tree(std::shared_ptr<const TreeAsset> asset, GameObject* owner)
    : asset_(std::move(asset)),
      owner_(owner),
      blackboard_(std::shared_ptr<const VariableTable>(asset_, asset_->variables.get())) {
    nodes_.reserve(asset_->nodes.size());
    for (const NodeDef& def : asset_->nodes) {
        std::unique_ptr<Node> node = def.type->create();
        node->tree_ = this;
        node->def_ = &def;
        for (const FieldValue& f : def.fields)
            f.apply(*node, blackboard_);
        nodes_.push_back(std::move(node));
    }
    // A parent comes before its children, so links can only be made once all nodes exist.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const NodeDef& def = asset_->nodes[i];
        nodes_[i]->children_.reserve(def.children.size());
        for (int c : def.children)
            nodes_[i]->children_.push_back(nodes_[static_cast<size_t>(c)].get());
    }
}

Tree::~Tree() = default;

void Tree::Setup() {
    setUp_ = true;
    for (auto& n : nodes_)
        n->OnSetup();
}

Status Tree::Tick(float deltaTime) {
    if (finished() || nodes_.empty())
        return status_;
    deltaTime_ = deltaTime;
    ticking_ = true;
    if (!setUp_)
        Setup();
    // A node's set-up may already have asked for a reset; the root is then skipped.
    Status s = resetPending_ ? Status::Running : nodes_[0]->Tick();
    ticking_ = false;
    if (resetPending_) {
        resetPending_ = false;
        HaltAll();
        return status_;
    }
    status_ = s;
    return s;
}

void Tree::Reset() {
    if (ticking_) {
        resetPending_ = true;
        return;
    }
    HaltAll();
}

void Tree::HaltAll() {
    if (!nodes_.empty())
        nodes_[0]->Halt();
    status_ = Status::Running;
}

}  // namespace sw::bt
