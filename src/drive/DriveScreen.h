#pragma once
// What a session reads off the screen: the widgets and texts shown, a widget found by its
// path (platform/ui/WidgetCatalog.h gives the rule), the screen point of a scene object, and
// the widget a press at a point would go to.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/math/Vector.h"

namespace Mirvane::drive {

// {"widgets": [...]} of every shown widget that takes the pointer, topmost last.
nlohmann::json ShownWidgets();
// {"texts": [...]} of every shown, non-empty text.
nlohmann::json ShownTexts();

struct WidgetTarget {
    std::string path;  // as the widget list names it
    sw::Vector2 middle;
    bool enabled = false;
};
// The one shown widget at that path; throws a RequestError naming what is wrong (nothing
// there, two there, hidden, off the screen).
WidgetTarget FindShownWidget(const std::string& command, const std::string& path);

// Where a scene object stands on the screen: the middle of its laid-out rectangle when it is
// a widget, else the screen point of its position. Throws a RequestError when no object or
// two have that name (or path), or it is off the screen.
sw::Vector2 ScreenPointOfObject(const std::string& command, const std::string& nameOrPath);

// Throws a RequestError when the point is off the screen.
void CheckOnScreen(const std::string& command, sw::Vector2 point);

// [x, y] to a tenth of a pixel.
nlohmann::json PointJson(sw::Vector2 point);

// The path of the widget a press there goes to, or null over the world.
nlohmann::json WidgetPathAt(sw::Vector2 point);

}  // namespace Mirvane::drive
