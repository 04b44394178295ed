// Sequence, Selector and Parallel.
#include <vector>

#include "platform/bt/Builtins.h"
#include "platform/bt/NodeRegistry.h"

namespace sw::bt {
namespace {

// Runs children in order, passing over immediate successes within the same tick. current_ survives
// between ticks: if B of A, B, C answers Running, the next tick resumes at B without ticking A
// again. With no children it answers Success.
class Sequence : public Composite {
protected:
    void OnStart() override { current_ = 0; }
    Status OnUpdate() override {
        while (current_ < childCount()) {
            Status s = child(current_).Tick();
            if (s != Status::Success)
                return s;
            ++current_;
        }
        return Status::Success;
    }

private:
    size_t current_ = 0;
};

// The mirror of Sequence: a Failure moves on to the next child, while Success or Running is passed
// up at once. With no children it answers Failure.
class Selector : public Composite {
protected:
    void OnStart() override { current_ = 0; }
    Status OnUpdate() override {
        while (current_ < childCount()) {
            Status s = child(current_).Tick();
            if (s != Status::Failure)
                return s;
            ++current_;
        }
        return Status::Failure;
    }

private:
    size_t current_ = 0;
};

class Parallel : public Composite {
public:
    static void Declare(NodeSpec<Parallel>& fields) {
        fields.Field("success_count", &Parallel::successCount_)
            .Field("failure_count", &Parallel::failureCount_);
    }

    bool Validate(size_t childCount, std::string& error) const override {
        int n = static_cast<int>(childCount);
        for (auto [name, value] : {std::pair{"success_count", successCount_},
                                   std::pair{"failure_count", failureCount_}}) {
            int resolved = Resolve(value, n);
            // The range applies to the resolved count. With 3 children, -1 becomes 3 and -3
            // becomes 1, but -4 becomes 0 and is refused. With no children no count fits, so the
            // node is refused.
            if (resolved < 1 || resolved > n) {
                error = std::string(name) + " " + std::to_string(value) + " does not fit " +
                        std::to_string(n) + " children";
                return false;
            }
        }
        return true;
    }

protected:
    void OnStart() override { results_.assign(childCount(), Status::Running); }
    Status OnUpdate() override {
        int n = static_cast<int>(childCount());
        int successes = 0;
        int failures = 0;
        for (size_t i = 0; i < results_.size(); ++i) {
            // A finished child keeps its answer until OnStart clears the results. Ticking it again
            // would start it over.
            if (results_[i] == Status::Running)
                results_[i] = child(i).Tick();
            successes += results_[i] == Status::Success;
            failures += results_[i] == Status::Failure;
        }
        int needSuccess = Resolve(successCount_, n);
        Status answer = Status::Running;
        // Success is tested first, so it wins when both counts are reached in the same tick. With
        // 3 children, success_count 2 and failure_count 3, two failures already give Failure, as
        // only one child could still succeed.
        if (successes >= needSuccess)
            answer = Status::Success;
        else if (failures >= Resolve(failureCount_, n) || n - failures < needSuccess)
            answer = Status::Failure;  // or success can no longer be reached
        // Children still running are stopped here, since this node will not tick them again in
        // this run. Halt passes over those that have finished.
        if (answer != Status::Running)
            HaltChildren();
        return answer;
    }

private:
    static int Resolve(int count, int n) { return count < 0 ? n + 1 + count : count; }

    int successCount_ = -1;
    int failureCount_ = 1;
    std::vector<Status> results_;  // Running: not finished in this run
};

}  // namespace

void RegisterComposites() {
    NodeRegistry::Register<Sequence>("Sequence");
    NodeRegistry::Register<Selector>("Selector");
    NodeRegistry::Register<Selector>("Fallback");
    NodeRegistry::Register<Parallel>("Parallel");
}

}  // namespace sw::bt
