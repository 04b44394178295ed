/*
 * Connects the platform window to the game's window slot. ServeDesktopWindow() creates the
 * component under the persistent root, and Bind() stores the window's address before publishing
 * the component. The window is borrowed, and the overrides use the pointer unchecked, so Bind()
 * must come first.
 */
#include "desktop/DesktopWindow.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace Mirvane {

bool DesktopWindow::fullscreen() const {
    return window_->placement().fullscreen;
}

void DesktopWindow::SetFullscreen(bool fullscreen) {
    window_->SetFullscreen(fullscreen);
}

void DesktopWindow::SetTitle(const std::string& title) {
    window_->SetTitle(title);
}

void DesktopWindow::Bind(sw::Window& window) {
    window_ = &window;
    GameWindowSlot::Instance().served = this;
}

void DesktopWindow::OnDestroy() {
    // Clears the slot only if it still holds this object, so a window served later is not dropped.
    if (GameWindowSlot::Instance().served == this)
        GameWindowSlot::Instance().served = nullptr;
}

void ServeDesktopWindow(sw::Window& window) {
    sw::World& world = sw::World::Current();
    world.CreateGameObject("DesktopWindow", &world.persistentRoot().transform())
        ->AddComponent<DesktopWindow>()
        ->Bind(window);
}

}  // namespace Mirvane
