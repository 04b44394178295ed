/*
 * Fits a remembered rectangle to the current displays and copies the result into the window
 * description. PlaceOnDisplays() keeps a rectangle that one display contains; otherwise it picks
 * the display with the largest overlap, shrinks the size and then shifts the corner.
 * RestoreWindow() passes on the maximised and full screen flags unchanged.
 */
#include "desktop/WindowOnScreen.h"

#include <algorithm>
#include <cstdint>

namespace Mirvane {
namespace {

// Edges are summed in 64 bits so x + width cannot overflow an int. Both sides must be positive, or
// two negative gaps would multiply into a false overlap.
int64_t OverlapArea(const sw::WindowRect& a, const sw::WindowRect& b) {
    const int64_t w =
        std::min<int64_t>(int64_t{a.x} + a.width, int64_t{b.x} + b.width) - std::max(a.x, b.x);
    const int64_t h =
        std::min<int64_t>(int64_t{a.y} + a.height, int64_t{b.y} + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

bool Contains(const sw::WindowRect& outer, const sw::WindowRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           int64_t{inner.x} + inner.width <= int64_t{outer.x} + outer.width &&
           int64_t{inner.y} + inner.height <= int64_t{outer.y} + outer.height;
}

}  // namespace

sw::WindowRect PlaceOnDisplays(const sw::WindowRect& saved,
                               const std::vector<sw::WindowRect>& displays) {
    if (displays.empty())
        return saved;
    for (const auto& d : displays)
        if (Contains(d, saved))
            return saved;
    // Starting from the first display and replacing it only on a strictly larger area makes the
    // earlier display win ties.
    const sw::WindowRect* best = &displays.front();
    int64_t bestArea = OverlapArea(saved, *best);
    for (const auto& d : displays)
        if (int64_t area = OverlapArea(saved, d); area > bestArea) {
            best = &d;
            bestArea = area;
        }
    const sw::WindowRect& d = *best;
    sw::WindowRect placed = saved;
    // Size comes before position because the limits below use the shrunk size. On a display from 0
    // to 1920, a window 800 wide at x 1800 may go no further than 1920 - 800 = 1120, so it opens
    // at 1120.
    placed.width = std::clamp(saved.width, 1, std::max(d.width, 1));
    placed.height = std::clamp(saved.height, 1, std::max(d.height, 1));
    placed.x = std::clamp(saved.x, d.x, d.x + d.width - placed.width);
    placed.y = std::clamp(saved.y, d.y, d.y + d.height - placed.height);
    return placed;
}

void RestoreWindow(sw::WindowDesc& desc, const std::optional<sw::WindowPlacement>& remembered,
                   const std::vector<sw::WindowRect>& displays) {
    if (!remembered)
        return;
    const sw::WindowRect placed = PlaceOnDisplays(remembered->normal, displays);
    desc.x = placed.x;
    desc.y = placed.y;
    desc.width = placed.width;
    desc.height = placed.height;
    desc.maximized = remembered->maximized;
    desc.fullscreen = remembered->fullscreen;
}

}  // namespace Mirvane
