#pragma once
// The game's window as the desktop keys see it: full screen on and off, and its title. The
// executable serves the real window (DesktopWindow.h); headless and in tests there is none,
// and the keys that need it do nothing but say so once.
#include <string>

#include "platform/scene/Served.h"

namespace Mirvane {

class GameWindow {
public:
    virtual ~GameWindow() = default;
    virtual bool fullscreen() const = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual void SetTitle(const std::string& title) = 0;
};
using GameWindowSlot = sw::Served<GameWindow>;

}  // namespace Mirvane
