#pragma once
// The nodes a behaviour tree is made of. Game tasks derive from Action or Condition and are
// registered by type name (NodeRegistry.h); the composites and decorators are built in.
//
// The steps of a node:
//   OnSetup   once per tree instance, before its first tick: look up components on the agent
//   OnStart   each time the node is entered (not for a node that is still running)
//   OnUpdate  each tick while it runs: Running, Success or Failure
//   OnHalt    when the node is interrupted while running (its tree was disabled or restarted,
//             or a parent stopped it); not called after it finished by itself
//
// A Condition has no start or halt step: it answers Success or Failure at once.
#include <string>
#include <string_view>
#include <vector>

#include "platform/bt/Status.h"
#include "platform/scene/GameObject.h"

namespace sw::bt {

class Blackboard;
class Tree;
struct NodeDef;

class Node {
public:
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Runs the start step when the node was not running, then the update step.
    Status Tick();
    // Stops a running node: its running children first, then its own halt step.
    void Halt();
    bool IsRunning() const { return running_; }

    // The registered type name, and the tree file's name="" for the node (else the type name).
    std::string_view typeName() const;
    std::string_view label() const;
    int line() const;  // in its tree file

    Tree& tree() const { return *tree_; }
    // The object the tree runs on (null for a tree ticked on its own).
    GameObject* owner() const;
    Blackboard& blackboard() const;
    // Game seconds (scaled) of the current tick.
    float deltaTime() const;
    template <class C>
    C* GetOwnerComponent() const {
        GameObject* o = owner();
        return o ? o->GetComponent<C>() : nullptr;
    }

    // Checked once when the tree file is loaded, on a probe with the literal fields applied
    // (bound fields keep their defaults). Answer false with a message to refuse the file.
    virtual bool Validate(size_t /*childCount*/, std::string& /*error*/) const { return true; }

protected:
    Node() = default;

    virtual void OnSetup() {}
    virtual void OnStart() {}
    virtual Status OnUpdate() = 0;
    virtual void OnHalt() {}

    // Children, for decorators and composites.
    size_t childCount() const { return children_.size(); }
    Node& child(size_t index) const { return *children_[index]; }
    void HaltChildren();

private:
    friend class Tree;

    Tree* tree_ = nullptr;
    const NodeDef* def_ = nullptr;
    std::vector<Node*> children_;  // owned by the tree
    bool running_ = false;
};

// A leaf that acts over one or more ticks.
class Action : public Node {};

// A leaf that answers at once.
class Condition : public Node {
protected:
    virtual bool Check() = 0;

private:
    void OnStart() final {}
    Status OnUpdate() final { return Check() ? Status::Success : Status::Failure; }
    void OnHalt() final {}
};

// One child.
class Decorator : public Node {
protected:
    using Node::child;
    Node& child() const { return child(0); }
};

// One child or more.
class Composite : public Node {};

}  // namespace sw::bt
