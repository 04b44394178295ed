#pragma once
// Shared by the reader, the writer and the codecs; includes the full nlohmann header, so only
// .cpp files of this folder include it.
#include <nlohmann/json.hpp>
#include <string>

namespace sw::json::internal {

using Json = nlohmann::ordered_json;

// What a value is, for messages: `string "abc"`, `number 2.5`, `object`.
std::string Describe(const Json& value);

}  // namespace sw::json::internal
