// The one-child nodes: repeats, inverters and the sub-tree link.
#include <string>

#include "platform/bt/Builtins.h"
#include "platform/bt/NodeRegistry.h"

namespace sw::bt {
namespace {

// A child that finished and is to run again does so from the next tick, so a cycle of nodes
// that all answer at once costs one tick rather than spinning within it.
class Repeat : public Decorator {
public:
    static void Declare(NodeSpec<Repeat>& fields) {
        fields.Required("num_cycles", &Repeat::cycles_);
    }
    bool Validate(size_t, std::string& error) const override {
        if (cycles_ >= -1)
            return true;
        error = "num_cycles must be -1 (forever) or more, not " + std::to_string(cycles_);
        return false;
    }

protected:
    void OnStart() override { done_ = 0; }
    Status OnUpdate() override {
        if (cycles_ == 0)
            return Status::Success;
        Status s = child().Tick();
        if (s != Status::Success)
            return s;
        ++done_;
        return cycles_ >= 0 && done_ >= cycles_ ? Status::Success : Status::Running;
    }

private:
    int cycles_ = 1;
    int done_ = 0;
};

class RepeatUntilSuccess : public Decorator {
public:
    static void Declare(NodeSpec<RepeatUntilSuccess>& fields) {
        fields.Field("num_attempts", &RepeatUntilSuccess::attempts_);
    }

protected:
    void OnStart() override { failed_ = 0; }
    Status OnUpdate() override {
        Status s = child().Tick();
        if (s != Status::Failure)
            return s;
        ++failed_;
        return attempts_ >= 0 && failed_ >= attempts_ ? Status::Failure : Status::Running;
    }

private:
    int attempts_ = -1;
    int failed_ = 0;
};

// "Repeat while it succeeds": the loop ending is the normal way out, so it answers Success.
class RepeatUntilFailure : public Decorator {
protected:
    Status OnUpdate() override {
        Status s = child().Tick();
        return s == Status::Failure ? Status::Success : Status::Running;
    }
};

class Inverter : public Decorator {
protected:
    Status OnUpdate() override {
        switch (child().Tick()) {
            case Status::Success:
                return Status::Failure;
            case Status::Failure:
                return Status::Success;
            case Status::Running:
                break;
        }
        return Status::Running;
    }
};

template <Status kForced>
class Force : public Decorator {
protected:
    Status OnUpdate() override {
        return child().Tick() == Status::Running ? Status::Running : kForced;
    }
};

// Stands where a <SubTree ID="..."/> was written; its child is the inlined tree's root.
class SubTree : public Decorator {
protected:
    Status OnUpdate() override { return child().Tick(); }
};

}  // namespace

void RegisterDecorators() {
    NodeRegistry::Register<Repeat>("Repeat");
    NodeRegistry::Register<RepeatUntilSuccess>("RepeatUntilSuccess");
    NodeRegistry::Register<RepeatUntilFailure>("RepeatUntilFailure");
    NodeRegistry::Register<Inverter>("Inverter");
    NodeRegistry::Register<Force<Status::Success>>("ForceSuccess");
    NodeRegistry::Register<Force<Status::Failure>>("ForceFailure");
}

const NodeType& SubTreeNodeType() {
    static const NodeType type = [] {
        NodeType t;
        t.name = "SubTree";
        t.kind = NodeKind::Decorator;
        t.cppType = typeid(SubTree);
        t.create = [] { return std::unique_ptr<Node>(std::make_unique<SubTree>()); };
        return t;
    }();
    return type;
}

}  // namespace sw::bt
