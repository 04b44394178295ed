#pragma once
// Tree files name the game's enumeration members as the data does (l_ID="架子区",
// winID="Card", EventID="ExitDance"); a plain number is read as the member's value.
#include <string_view>

#include "core/EventID.h"
#include "core/LayerID.h"
#include "customers/AgentTypes.h"
#include "floor/Areas.h"
#include "platform/bt/FieldParse.h"

namespace Mirvane {

template <class E>
bool ParseEnumField(std::string_view text, E& out) {
    if (auto named = TryParseEnum<E>(text)) {
        out = *named;
        return true;
    }
    int value = 0;
    if (!sw::bt::ParseField(text, value))
        return false;
    out = static_cast<E>(value);
    return EnumName(out).size() > 0;
}

inline bool ParseField(std::string_view text, LayerID& out) {
    return ParseEnumField(text, out);
}
inline bool ParseField(std::string_view text, WinID& out) {
    return ParseEnumField(text, out);
}
inline bool ParseField(std::string_view text, PathRange& out) {
    return ParseEnumField(text, out);
}
inline bool ParseField(std::string_view text, EventID& out) {
    return ParseEnumField(text, out);
}

}  // namespace Mirvane
