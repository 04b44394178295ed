#pragma once
// Serves the platform's window to the game (GameWindow.h) for as long as the world lives: the
// world goes before the window does, so nothing asks a window already closed.
#include "desktop/GameWindow.h"
#include "platform/scene/Component.h"

namespace sw {
class Window;
}

namespace Mirvane {

class DesktopWindow : public sw::Component, public GameWindow {
public:
    bool fullscreen() const override;
    void SetFullscreen(bool fullscreen) override;
    void SetTitle(const std::string& title) override;

    void Bind(sw::Window& window);

protected:
    void OnDestroy() override;

private:
    sw::Window* window_ = nullptr;
};

// Puts the window behind the seam in the current world.
void ServeDesktopWindow(sw::Window& window);

}  // namespace Mirvane
