/*
 * Runs at most one Tree per component: Update ticks it with the frame's delta time, and Load and
 * SetAsset replace it. A replacement requested while the tree is ticking is parked in pending_,
 * and Update installs it once Tick has returned. The old tree therefore outlives the node call
 * that replaced it.
 */
#include "platform/bt/BehaviorTree.h"

#include "platform/base/Log.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace sw::bt {
namespace {
const ::sw::detail::ComponentRegistration kRegistration{
    "BehaviorTree", [] { return std::unique_ptr<Component>(std::make_unique<BehaviorTree>()); }};
// treeName() returns a reference, so the answer without a tree must be a string that outlives the
// call.
const std::string kNoName;
}  // namespace

bool BehaviorTree::Load(std::string_view treeName) {
    auto asset = TreeLibrary::Load(treeName);
    if (!asset)
        return false;  // the library logged why, once for every agent that asks
    SetAsset(std::move(asset));
    return true;
}

void BehaviorTree::SetAsset(std::shared_ptr<const TreeAsset> asset) {
    if (tree_ && tree_->ticking()) {
        // Freeing the tree now would pull it from under the node that asked.
        pending_ = std::move(asset);
        tree_->Reset();
        return;
    }
    Install(std::move(asset));
}

void BehaviorTree::Install(std::shared_ptr<const TreeAsset> asset) {
    if (tree_)
        tree_->Reset();
    // A null asset leaves the component with no tree, and Update then does nothing.
    tree_ = asset ? std::make_unique<Tree>(std::move(asset), &gameObject()) : nullptr;
}

const std::string& BehaviorTree::treeName() const {
    return tree_ ? tree_->name() : kNoName;
}

void BehaviorTree::Restart() {
    if (tree_)
        tree_->Reset();
}

bool BehaviorTree::RequireTree(std::string_view what, std::string_view name) const {
    if (tree_)
        return true;
    log::Error("cannot " + std::string(what) + " variable \"" + std::string(name) +
               "\": " + gameObject().name() + " has no behaviour tree loaded");
    return false;
}

void BehaviorTree::OnDisable() {
    if (tree_)
        tree_->Reset();
}

void BehaviorTree::Update() {
    if (!tree_)
        return;
    tree_->Tick(world().time().deltaTime());
    if (pending_) {
        // A parked null still counts as a request, because the optional is engaged; Install then
        // removes the tree. If several were parked in one tick, the last one wins.
        auto next = std::move(*pending_);
        pending_.reset();
        Install(std::move(next));
    }
}

}  // namespace sw::bt
