#pragma once
// The window kept across launches: opened where and as the player left it, and remembered as
// it is when the game ends. Only a player's own window is: headless and driven runs (scripted,
// they must start the same every time) and a run given --size (a one-off size for a
// screenshot or a test) neither open at the remembered window nor overwrite it.
#include <filesystem>

namespace sw {
class Application;
struct AppOptions;
}  // namespace sw

namespace Mirvane {

bool RemembersWindow(const sw::AppOptions& options);

// Before the window opens: the remembered window, placed on the displays there are now.
void OpenWindowAsLeft(sw::Application& app, const std::filesystem::path& memoryFile);
// After the run: the window as the player leaves it, for the next launch.
void RememberWindowAsLeft(const sw::Application& app, const std::filesystem::path& memoryFile);

}  // namespace Mirvane
