/*
 * Loads a panel's JSON template, builds its objects under the given parent and names the root
 * after the template, giving null when a step fails.
 */
#include "platform/ui/Panels.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/prefab/Prefabs.h"

namespace sw {

GameObject* Panels::Instantiate(std::string_view name, Transform* parent) {
    std::string path = "Panels/" + std::string(name) + ".json";
    auto text = Resources::LoadText(path);
    if (!text)
        return nullptr;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into null.
    auto node = nlohmann::json::parse(*text, nullptr, false);
    if (node.is_discarded() || !node.is_object()) {
        log::Error("ui: " + path + " is not a JSON object");
        return nullptr;
    }
    GameObject* panel = Prefabs::Build(node, parent, path);
    if (panel)
        panel->SetName(std::string(name));
    return panel;
}

}  // namespace sw
