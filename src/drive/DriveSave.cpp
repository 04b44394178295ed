/*
 * Reads the save's backend and key list straight into JSON for a session, without writing
 * anything.
 */
#include "drive/DriveSave.h"

#include "core/GameDataManager.h"
#include "core/Save.h"

namespace Mirvane::drive {

nlohmann::json StoredValues(const std::vector<std::string>& keys) {
    SaveBackend& store = GameDataManager::Instance().backend();
    nlohmann::json values = nlohmann::json::object();
    for (const std::string& key : keys) {
        // The kind is asked first because the getters' fallbacks would make an absent key look
        // like a stored 0 or empty string.
        std::optional<StoredKind> kind = store.KindOf(key);
        if (!kind)
            values[key] = nullptr;
        else if (*kind == StoredKind::Int)
            values[key] = store.GetInt(key, 0);
        else if (*kind == StoredKind::Float)
            values[key] = store.GetFloat(key, 0);
        else
            values[key] = store.GetString(key, "");
    }
    return {{"values", std::move(values)}};
}

nlohmann::json StoredKeysStartingWith(const std::string& prefix) {
    nlohmann::json list = nlohmann::json::array();
    // Matching at position 0 alone takes "ab" for "abc" but not "cab"; an empty prefix takes every
    // key.
    for (const std::string& key : Save::StoredKeys())
        if (key.rfind(prefix, 0) == 0)
            list.push_back(key);
    return {{"keys", std::move(list)}};
}

}  // namespace Mirvane::drive
