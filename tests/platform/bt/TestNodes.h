#pragma once
// Small node types for the tree tests, and a journal of the steps they ran ("start a").
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/BehaviorTree.h"
#include "platform/bt/NodeRegistry.h"
#include "platform/bt/Tree.h"
#include "platform/bt/TreeLibrary.h"

namespace sw::bt::test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
inline long Count(const std::string& entry) {
    return std::count(Journal().begin(), Journal().end(), entry);
}

// Runs `ticks` updates answering Running (-1: forever), then succeeds, or fails with fail="true".
class Probe : public Action {
public:
    static void Declare(NodeSpec<Probe>& s) {
        s.Field("id", &Probe::id_).Field("ticks", &Probe::ticks_).Field("fail", &Probe::fail_);
    }

protected:
    void OnSetup() override { Note("setup"); }
    void OnStart() override {
        Note("start");
        left_ = ticks_;
    }
    Status OnUpdate() override {
        Note("update");
        if (ticks_ < 0 || left_-- > 0)
            return Status::Running;
        return fail_ ? Status::Failure : Status::Success;
    }
    void OnHalt() override { Note("halt"); }

private:
    void Note(const char* step) { Journal().push_back(std::string(step) + " " + id_); }
    std::string id_ = "?";
    int ticks_ = 0;
    bool fail_ = false;
    int left_ = 0;
};

// Success when its (possibly bound) flag is set.
class IsSet : public Condition {
public:
    static void Declare(NodeSpec<IsSet>& s) { s.Field("flag", &IsSet::flag_); }

protected:
    bool Check() override { return flag_.Get(); }

private:
    Shared<bool> flag_ = true;
};

// Counts down a (bound) number each check; Success when it reaches zero.
class Countdown : public Condition {
public:
    static void Declare(NodeSpec<Countdown>& s) { s.Field("left", &Countdown::left_); }

protected:
    bool Check() override {
        left_.Set(left_.Get() - 1);
        return left_.Get() <= 0;
    }

private:
    Shared<int> left_ = 1;
};

// Copies the name of the object in `target` into the string variable `seen`.
class NameOf : public Action {
public:
    static void Declare(NodeSpec<NameOf>& s) {
        s.Field("target", &NameOf::target_).Field("seen", &NameOf::seen_);
    }

protected:
    Status OnUpdate() override {
        GameObject* target = target_.Get().Get();
        if (!target)
            return Status::Failure;
        seen_.Set(target->name());
        return Status::Success;
    }

private:
    Shared<Handle<GameObject>> target_;
    Shared<std::string> seen_;
};

class Agent : public Component {};
class Crate : public Component {};

// Success when `agent` holds an Agent; stores the agent's own object in `home`.
class HasAgent : public Action {
public:
    static void Declare(NodeSpec<HasAgent>& s) {
        s.Field("agent", &HasAgent::agent_).Field("home", &HasAgent::home_);
    }

protected:
    Status OnUpdate() override {
        Agent* agent = agent_.Get().Get();
        if (!agent)
            return Status::Failure;
        home_.Set(&agent->gameObject());
        return Status::Success;
    }

private:
    Shared<Handle<Agent>> agent_;
    Shared<Handle<GameObject>> home_;
};

// Switches its own tree off from inside a tick, as a task that recycles its agent does, and
// answers Running.
class SwitchOff : public Action {
protected:
    void OnStart() override { Journal().push_back("start switch"); }
    Status OnUpdate() override {
        GetOwnerComponent<BehaviorTree>()->SetEnabled(false);
        return Status::Running;
    }
    void OnHalt() override { Journal().push_back("halt switch"); }
};

// Hands its component a different tree from inside a tick.
class Replace : public Action {
public:
    static std::shared_ptr<const TreeAsset>& Next() {
        static std::shared_ptr<const TreeAsset> next;
        return next;
    }

protected:
    Status OnUpdate() override {
        GetOwnerComponent<BehaviorTree>()->SetAsset(Next());
        return Status::Running;
    }
};

inline void RegisterTestNodes() {
    NodeRegistry::Register<Probe>("Probe");
    NodeRegistry::Register<IsSet>("IsSet");
    NodeRegistry::Register<Countdown>("Countdown");
    NodeRegistry::Register<NameOf>("NameOf");
    NodeRegistry::Register<HasAgent>("HasAgent");
    NodeRegistry::Register<SwitchOff>("SwitchOff");
    NodeRegistry::Register<Replace>("Replace");
}

// A one-tree file around body, with variables declared from `variables` (<Variable .../> lines).
inline std::string TreeXml(const std::string& body, const std::string& variables = "") {
    return "<root BTCPP_format=\"4\">\n<BehaviorTree ID=\"Test\">\n<Blackboard>" + variables +
           "</Blackboard>\n" + body + "\n</BehaviorTree>\n</root>\n";
}

inline std::shared_ptr<const TreeAsset> ParseOrFail(const std::string& xml) {
    std::string error;
    auto asset = TreeLibrary::Parse(xml, "Trees/Test.xml", error);
    EXPECT_TRUE(asset) << error;
    return asset;
}

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestNodes();
        Journal().clear();
    }
    std::unique_ptr<Tree> Make(const std::string& body, const std::string& variables = "") {
        auto asset = ParseOrFail(TreeXml(body, variables));
        return asset ? std::make_unique<Tree>(asset, nullptr) : nullptr;
    }
    static Status TickN(Tree& tree, int ticks, float dt = 1.0f / 64) {
        Status s = Status::Running;
        for (int i = 0; i < ticks; ++i)
            s = tree.Tick(dt);
        return s;
    }
};

}  // namespace sw::bt::test
