/*
 * Carries the window placement from one run to the next. OpenWindowAsLeft() registers a setup
 * callback that reads the file and adjusts the description; RememberWindowAsLeft() writes the
 * placement back. Both ask RemembersWindow() first, so a run that ignores the file also leaves it
 * untouched.
 */
#include "desktop/LaunchWindow.h"

#include "desktop/WindowMemory.h"
#include "desktop/WindowOnScreen.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/window/Window.h"

namespace Mirvane {

bool RemembersWindow(const sw::AppOptions& options) {
    return !options.headless && !options.drive && !options.size;
}

void OpenWindowAsLeft(sw::Application& app, const std::filesystem::path& memoryFile) {
    if (!RemembersWindow(app.options()))
        return;
    // The path is captured by value because the callback may run after the caller's reference is
    // gone.
    app.SetWindowSetup([memoryFile](sw::WindowDesc& desc) {
        std::optional<sw::WindowPlacement> remembered = ReadWindowMemory(memoryFile);
        if (!remembered)
            return;
        std::string error;
        std::vector<sw::WindowRect> displays = sw::Window::Displays(&error);
        // An empty list is not fatal: PlaceOnDisplays() returns the saved rectangle unchanged.
        if (displays.empty())
            sw::log::Warning("no display to check the remembered window against (" + error +
                             "); it opens where it was");
        RestoreWindow(desc, remembered, displays);
    });
}

void RememberWindowAsLeft(const sw::Application& app, const std::filesystem::path& memoryFile) {
    if (!RemembersWindow(app.options()) || !app.window())
        return;
    WriteWindowMemory(memoryFile, app.window()->placement());
}

}  // namespace Mirvane
