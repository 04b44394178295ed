#pragma once
// Every widget of every canvas, shown or not, named by path, for tools that read the screen
// back and press what they find (the automation channel). A path names the objects down the
// widget tree, '/' between names:
//   - on a screen canvas, from the object just below the canvas's own object down to the
//     widget ("UISample/Card/BtnBuy" for a panel built under a screen canvas);
//   - on a world canvas, from the scene's root object ("Shop/.../UnlockWorldUI/bntUnlocked").
// Every entry also has its full scene path, which is unique where two screen canvases hold the
// same short path.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Canvas2D.h"
#include "platform/scene/GameObject.h"

namespace sw {

struct WidgetEntry {
    std::string path;
    std::string scenePath;
    GameObject* object = nullptr;
    bool takesPointer = false;  // a press, a drag or the wheel
    bool isText = false;
    bool shown = false;  // drawn: active, not faded or scrolled out, at least partly on screen
    // Takes a finger where it is though it is not drawn (a button faded to nothing).
    bool invisibleTarget = false;
    bool enabled = false;  // pressing it does something (not greyed, no fade group holds it)
    Rect screen;           // where it is drawn, pixels from the top-left (when shown)
    std::string text;      // a text as shown; a pointer widget's shown texts below it
};

// Lays every canvas out, then lists its widgets in drawing order (the topmost last).
std::vector<WidgetEntry> CatalogWidgets();

// The entries whose path or scene path is `path`.
std::vector<const WidgetEntry*> MatchWidgets(const std::vector<WidgetEntry>& all,
                                             std::string_view path, bool pointerOnly);

}  // namespace sw
