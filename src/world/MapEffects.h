#pragma once
// The map's named scene effects (a line's unlock burst, an equipment's sparkle). The map serves
// them once the scene has one; with no map there is no effect to play, which is logged.
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class MapEffects {
public:
    virtual ~MapEffects() = default;
    // Plays every particle system of the named effect (MapManager.PlayParticle).
    virtual void PlayParticle(std::string_view key) = 0;
};

// The map serving the current world; set when it starts, cleared when it goes.
using MapEffectsSlot = sw::Served<MapEffects>;

inline void PlayMapParticle(std::string_view key) {
    if (MapEffects* map = MapEffectsSlot::Instance().served) {
        map->PlayParticle(key);
        return;
    }
    sw::log::Info("没有地图, 特效" + std::string(key) + "不播放");
}

}  // namespace Mirvane
