#pragma once
// Looking a widget up by its path in a `widgets` or `texts` answer.
#include <nlohmann/json.hpp>
#include <string>

namespace Mirvane::test {

inline const nlohmann::json* FindPath(const nlohmann::json& list, const std::string& path) {
    for (const nlohmann::json& item : list)
        if (item["path"] == path)
            return &item;
    return nullptr;
}

}  // namespace Mirvane::test
