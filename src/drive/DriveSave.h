#pragma once
// The save as stored, for a session to read back what its taps changed: ints and floats as
// numbers, strings (money, times, records) as their text, an absent key as null.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Mirvane::drive {

// {"values": {key: value, ...}}
nlohmann::json StoredValues(const std::vector<std::string>& keys);
// {"keys": [...]}: every stored key starting with the prefix, sorted.
nlohmann::json StoredKeysStartingWith(const std::string& prefix);

}  // namespace Mirvane::drive
