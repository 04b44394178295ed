#pragma once
// The tutorial's four stages, in the order a new player meets them. Each is cleared once for
// ever ("GuideID" + the member's name), and its tree is the asset of the same name.
#include <array>
#include <optional>
#include <string_view>

namespace Mirvane {

enum class GuideID : int { 新手引导 = 0, 研究引导 = 1, 乐透台引导 = 2, 办公室引导 = 3 };

inline constexpr std::array<GuideID, 4> kGuideIDs = {GuideID::新手引导, GuideID::研究引导,
                                                     GuideID::乐透台引导, GuideID::办公室引导};

constexpr std::string_view GuideName(GuideID id) {
    switch (id) {
        case GuideID::新手引导:
            return "新手引导";
        case GuideID::研究引导:
            return "研究引导";
        case GuideID::乐透台引导:
            return "乐透台引导";
        case GuideID::办公室引导:
            return "办公室引导";
    }
    return "";
}

// Nothing for a name that is no stage.
inline std::optional<GuideID> GuideByName(std::string_view name) {
    for (GuideID id : kGuideIDs)
        if (GuideName(id) == name)
            return id;
    return std::nullopt;
}

}  // namespace Mirvane
