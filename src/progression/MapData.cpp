/*
 * Keeps one lookup function per building kind and sends each request to it; registering a kind
 * again replaces its lookup.
 */
#include "progression/MapData.h"

#include <map>

#include "platform/base/Log.h"

namespace Mirvane {
namespace {

// The map is built on first use, so static initialisers in other source files can register in any
// order.
std::map<int, MapDataLookup>& Lookups() {
    static std::map<int, MapDataLookup> lookups;
    return lookups;
}

}  // namespace

void RegisterMapData(MapDataKind kind, MapDataLookup lookup) {
    Lookups()[static_cast<int>(kind)] = std::move(lookup);
}

std::unique_ptr<IMapData> FindMapData(int kind, std::string_view id) {
    auto it = Lookups().find(kind);
    if (it == Lookups().end() || !it->second) {
        // Only the known kinds 1 to 3 log a warning; any other number returns null silently.
        if (kind >= static_cast<int>(MapDataKind::Counter) &&
            kind <= static_cast<int>(MapDataKind::Food))
            sw::log::Warning("建筑类型" + std::to_string(kind) + "尚未接入, 找不到<color=red>" +
                             std::string(id) + "</color>");
        return nullptr;
    }
    return it->second(id);
}

}  // namespace Mirvane
