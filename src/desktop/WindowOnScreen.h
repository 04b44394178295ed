#pragma once
// Where the window opens: the rectangle the player left it in, brought back onto a display
// that is still there. A monitor unplugged since the last game, or a smaller desktop, must
// never leave the shop open somewhere nobody can see or grab it.
#include <optional>
#include <vector>

#include "platform/window/Window.h"

namespace Mirvane {

// A rectangle lying wholly on one display stays as it is. Any other moves wholly onto the
// display showing most of it (the first display when none shows any of it), shrunk to fit it.
// With no display known the rectangle is left alone: the desktop places it.
sw::WindowRect PlaceOnDisplays(const sw::WindowRect& saved,
                               const std::vector<sw::WindowRect>& displays);

// Fills the window's description from the remembered placement: its rectangle placed on the
// displays, maximised and full screen as it was left. Nothing remembered leaves the
// description as it is (the default size, centred).
void RestoreWindow(sw::WindowDesc& desc, const std::optional<sw::WindowPlacement>& remembered,
                   const std::vector<sw::WindowRect>& displays);

}  // namespace Mirvane
