// Template loaders for the interactive widgets and the layout helpers. References to other
// widgets are paths from the component's object ("Fill", "Area/Handle", "../Tabs"), looked up
// when first used:
//
//   { "type": "Toggle", "isOn": true, "checkmark": "On", "group": "..", "target": "Bg" }
//   { "type": "ToggleGroup", "allowSwitchOff": false }
//   { "type": "Slider", "min": 0, "max": 100, "value": 80, "wholeNumbers": true,
//     "direction": "leftToRight", "fill": "Track/Fill", "handle": "Track/Handle" }
//   { "type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "text": "",
//     "characterLimit": 24, "caretColor": "#5D4037" }
//   { "type": "ScrollRect", "content": "Content", "viewport": ".", "vertical": true,
//     "horizontal": false, "movementType": "elastic", "elasticity": 0.1, "inertia": true,
//     "decelerationRate": 0.135, "scrollSensitivity": 60 }
//   { "type": "VerticalLayoutGroup", "padding": [20, 20, 16, 16], "spacing": 12,
//     "childAlignment": "upperCenter", "controlChildWidth": true, "fitHeight": true }
//   { "type": "GridLayoutGroup", "cellSize": [200, 200], "spacing": [16, 16],
//     "constraintCount": 4, "padding": 20, "childAlignment": "upperLeft", "fitHeight": true }
//   { "type": "RectMask", "padding": 6 }         // or [left, right, top, bottom]
//
// Toggles, sliders and fields also take the pressable widget's "interactable", "pressedColor",
// "sink" and "target".
#include <nlohmann/json.hpp>

#include "platform/prefab/Prefabs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLoaderFields.h"

namespace sw::loaders {
namespace {

using nlohmann::json;

FieldSetter Alignment(std::function<void(ChildAlignment)> set) {
    return Choice({"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
                   "middleRight", "lowerLeft", "lowerCenter", "lowerRight"},
                  [set](int i) { set(static_cast<ChildAlignment>(i)); });
}

bool ReadToggle(Component& c, const json& node, std::string& error) {
    auto& t = static_cast<Toggle&>(c);
    return ReadSelectable(
        t, node,
        {{"isOn", Boolean([&](bool on) { t.SetIsOnWithoutNotify(on); })},
         {"checkmark", String([&](std::string p) { t.SetCheckmarkPath(std::move(p)); })},
         {"group", String([&](std::string p) { t.SetGroupPath(std::move(p)); })}},
        error);
}

bool ReadToggleGroup(Component& c, const json& node, std::string& error) {
    auto& g = static_cast<ToggleGroup&>(c);
    return ReadFields(
        node, {{"allowSwitchOff", Boolean([&](bool on) { g.SetAllowSwitchOff(on); })}}, error);
}

bool ReadSlider(Component& c, const json& node, std::string& error) {
    auto& s = static_cast<Slider&>(c);
    float min = s.minValue(), max = s.maxValue(), value = s.value();
    bool whole = s.wholeNumbers();
    bool ok = ReadSelectable(
        s, node,
        {{"min", Number([&](float v) { min = v; })},
         {"max", Number([&](float v) { max = v; })},
         {"value", Number([&](float v) { value = v; })},
         {"wholeNumbers", Boolean([&](bool on) { whole = on; })},
         {"direction", Choice({"leftToRight", "rightToLeft", "bottomToTop", "topToBottom"},
                              [&](int d) { s.SetDirection(static_cast<SliderDirection>(d)); })},
         {"fill", String([&](std::string p) { s.SetFillPath(std::move(p)); })},
         {"handle", String([&](std::string p) { s.SetHandlePath(std::move(p)); })}},
        error);
    if (ok && max < min) {
        error = "max is below min";
        return false;
    }
    // The range first, so the value is clamped to the template's range and not the default.
    s.SetRange(min, max);
    s.SetWholeNumbers(whole);
    s.SetValueWithoutNotify(value);
    return ok;
}

bool ReadInputField(Component& c, const json& node, std::string& error) {
    auto& f = static_cast<InputField&>(c);
    std::string text;
    bool ok = ReadSelectable(
        f, node,
        {{"textComponent", String([&](std::string p) { f.SetTextComponentPath(std::move(p)); })},
         {"placeholder", String([&](std::string p) { f.SetPlaceholderPath(std::move(p)); })},
         {"text", String([&](std::string s) { text = std::move(s); })},
         {"characterLimit", Integer([&](int n) { f.SetCharacterLimit(n); }, 0, 100000)},
         {"caretColor", ColorValue([&](Color col) { f.SetCaretColor(col); })}},
        error);
    f.SetText(std::move(text));  // after the limit
    return ok;
}

bool ReadScrollRect(Component& c, const json& node, std::string& error) {
    auto& s = static_cast<ScrollRect&>(c);
    return ReadFields(
        node,
        {{"content", String([&](std::string p) { s.SetContentPath(std::move(p)); })},
         {"viewport", String([&](std::string p) { s.SetViewportPath(std::move(p)); })},
         {"vertical", Boolean([&](bool on) { s.SetVertical(on); })},
         {"horizontal", Boolean([&](bool on) { s.SetHorizontal(on); })},
         {"movementType",
          Choice({"unrestricted", "elastic", "clamped"},
                 [&](int m) { s.SetMovementType(static_cast<ScrollMovement>(m)); })},
         {"elasticity", Number([&](float e) { s.SetElasticity(e); })},
         {"inertia", Boolean([&](bool on) { s.SetInertia(on); })},
         {"decelerationRate", Number([&](float r) { s.SetDecelerationRate(r); })},
         {"scrollSensitivity", Number([&](float u) { s.SetScrollSensitivity(u); })}},
        error);
}

bool ReadVerticalLayoutGroup(Component& c, const json& node, std::string& error) {
    auto& g = static_cast<VerticalLayoutGroup&>(c);
    return ReadFields(
        node,
        {{"padding", PaddingValue([&](Padding p) { g.SetPadding(p); })},
         {"spacing", Number([&](float s) { g.SetSpacing(s); })},
         {"childAlignment", Alignment([&](ChildAlignment a) { g.SetChildAlignment(a); })},
         {"controlChildWidth", Boolean([&](bool on) { g.SetControlChildWidth(on); })},
         {"fitHeight", Boolean([&](bool on) { g.SetFitHeight(on); })}},
        error);
}

bool ReadGridLayoutGroup(Component& c, const json& node, std::string& error) {
    auto& g = static_cast<GridLayoutGroup&>(c);
    return ReadFields(
        node,
        {{"padding", PaddingValue([&](Padding p) { g.SetPadding(p); })},
         {"spacing", Vec2([&](Vector2 s) { g.SetSpacing(s); })},
         {"cellSize", Vec2([&](Vector2 s) { g.SetCellSize(s); })},
         {"constraintCount", Integer([&](int n) { g.SetConstraintCount(n); }, 0, 1000)},
         {"childAlignment", Alignment([&](ChildAlignment a) { g.SetChildAlignment(a); })},
         {"fitHeight", Boolean([&](bool on) { g.SetFitHeight(on); })}},
        error);
}

bool ReadRectMask(Component& c, const json& node, std::string& error) {
    auto& m = static_cast<RectMask&>(c);
    return ReadFields(node, {{"padding", PaddingValue([&](Padding p) { m.SetPadding(p); })}},
                      error);
}

const bool kWidgetLoadersRegistered = [] {
    Prefabs::RegisterLoader("Toggle", ReadToggle);
    Prefabs::RegisterLoader("ToggleGroup", ReadToggleGroup);
    Prefabs::RegisterLoader("Slider", ReadSlider);
    Prefabs::RegisterLoader("InputField", ReadInputField);
    Prefabs::RegisterLoader("ScrollRect", ReadScrollRect);
    Prefabs::RegisterLoader("VerticalLayoutGroup", ReadVerticalLayoutGroup);
    Prefabs::RegisterLoader("GridLayoutGroup", ReadGridLayoutGroup);
    Prefabs::RegisterLoader("RectMask", ReadRectMask);
    return true;
}();

}  // namespace
}  // namespace sw::loaders
