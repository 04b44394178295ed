#pragma once
// What a behaviour-tree node answers each time it is ticked.
#include <cstdint>
#include <string_view>

namespace sw::bt {

enum class Status : uint8_t {
    Running,  // not done yet: the node is ticked again next frame and resumes, not restarts
    Success,
    Failure,
};

constexpr std::string_view StatusName(Status s) {
    switch (s) {
        case Status::Running:
            return "Running";
        case Status::Success:
            return "Success";
        case Status::Failure:
            return "Failure";
    }
    return "?";
}

}  // namespace sw::bt
