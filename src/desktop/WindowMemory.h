#pragma once
// The window as the player left it, kept in a small file of this machine's settings
// ($XDG_CONFIG_HOME/scratchworks/window.json). Not in the save: where a window sits belongs to
// the desktop it sat on, not to the shop, and a save taken to another machine must not drag
// a position along that means nothing there.
#include <filesystem>
#include <optional>

#include "platform/window/Window.h"

namespace Mirvane {

// $XDG_CONFIG_HOME/scratchworks/window.json, or ~/.config/scratchworks/window.json; empty
// when neither is known (then nothing is remembered).
std::filesystem::path DefaultWindowMemoryFile();

// Nothing when the file is absent; nothing (with a warning naming the file) when it is
// damaged or holds a size no window can have.
std::optional<sw::WindowPlacement> ReadWindowMemory(const std::filesystem::path& file);
// Creates the folder; writes beside the file and renames, so a game killed while writing
// leaves the last good file. False (with a warning) when it cannot.
bool WriteWindowMemory(const std::filesystem::path& file, const sw::WindowPlacement& placement);

}  // namespace Mirvane
