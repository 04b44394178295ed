/*
 * Runs the node life cycle, where running_ decides whether Tick enters the node or resumes it and
 * whether Halt has anything to do. The accessors read through def_ and tree_, so both must be set
 * first.
 */
#include "platform/bt/Node.h"

#include "platform/bt/Tree.h"

namespace sw::bt {

Status Node::Tick() {
    if (!running_) {
        running_ = true;
        OnStart();
    }
    Status s = OnUpdate();
    // Once finished, the node goes through OnStart again on its next tick.
    running_ = s == Status::Running;
    return s;
}

void Node::Halt() {
    if (!running_)
        return;
    HaltChildren();
    running_ = false;
    OnHalt();
}

void Node::HaltChildren() {
    for (Node* c : children_)
        c->Halt();
}

std::string_view Node::typeName() const {
    return def_->type->name;
}
std::string_view Node::label() const {
    return def_->label;
}
int Node::line() const {
    return def_->line;
}
GameObject* Node::owner() const {
    return tree_->owner();
}
Blackboard& Node::blackboard() const {
    return tree_->blackboard();
}
float Node::deltaTime() const {
    return tree_->deltaTime();
}

}  // namespace sw::bt
