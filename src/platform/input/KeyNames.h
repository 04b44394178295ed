#pragma once
// The keys by name, as tools and scripts spell them: "Escape", "Enter", "F3", "A", "Num1".
#include <optional>
#include <string_view>

#include "platform/input/InputEvents.h"

namespace sw {

// Nothing for a name no key has (Unknown and Count have none); case matters.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace sw
