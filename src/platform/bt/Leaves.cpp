// The built-in leaves.
#include "platform/bt/Builtins.h"
#include "platform/bt/NodeRegistry.h"

namespace sw::bt {
namespace {

// Game time, counted the way the game's timed tasks count: from zero at the start, plus each
// tick's frame time, done on the first tick that reaches the duration.
class Wait : public Action {
public:
    static void Declare(NodeSpec<Wait>& fields) { fields.Required("seconds", &Wait::seconds_); }

protected:
    void OnStart() override {
        elapsed_ = 0;
        duration_ = seconds_.Get();
    }
    Status OnUpdate() override {
        elapsed_ += deltaTime();
        return elapsed_ >= duration_ ? Status::Success : Status::Running;
    }

private:
    Shared<float> seconds_ = 1.0f;
    double elapsed_ = 0;  // a double, so sixty frames of 1/60 s make a full second
    double duration_ = 0;
};

template <Status kAnswer>
class Always : public Action {
protected:
    Status OnUpdate() override { return kAnswer; }
};

}  // namespace

void RegisterLeaves() {
    NodeRegistry::Register<Wait>("Wait");
    NodeRegistry::Register<Always<Status::Success>>("AlwaysSuccess");
    NodeRegistry::Register<Always<Status::Failure>>("AlwaysFailure");
}

void RegisterBuiltins() {
    RegisterComposites();
    RegisterDecorators();
    RegisterLeaves();
}

}  // namespace sw::bt
