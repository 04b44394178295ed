#pragma once
// The map's named scene effects (a line's fan and dye spray, an equipment's sparkle). The map
// serves them once the scene has one; with no map there is no effect to play, which is said
// once in the log.
#include <string>
#include <string_view>

#include "platform/scene/Served.h"

namespace Mirvane {

class MapEffects {
public:
    virtual ~MapEffects() = default;
    // Plays every particle system of the named effect (MapManager.PlayParticle).
    virtual void PlayParticle(std::string_view key) = 0;
    // Stops every particle system of the named effect; particles already out live on.
    virtual void StopParticle(std::string_view key) = 0;
    // Gives every particle system of the named effect this start colour ("RRGGBB").
    virtual void TintParticle(std::string_view key, std::string_view hexColor) = 0;
};

// The map serving the current world; set when it starts, cleared when it goes.
using MapEffectsSlot = sw::Served<MapEffects>;

inline void PlayMapParticle(std::string_view key) {
    if (MapEffects* map = MapEffectsSlot::Find("没有地图, 特效" + std::string(key) + "不播放"))
        map->PlayParticle(key);
}

inline void StopMapParticle(std::string_view key) {
    if (MapEffects* map = MapEffectsSlot::Find("没有地图, 特效" + std::string(key) + "不停止"))
        map->StopParticle(key);
}

inline void TintMapParticle(std::string_view key, std::string_view hexColor) {
    if (MapEffects* map = MapEffectsSlot::Find("没有地图, 特效" + std::string(key) + "不染色"))
        map->TintParticle(key, hexColor);
}

}  // namespace Mirvane
