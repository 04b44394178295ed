// Template loaders for the widgets, so panels are written in the same JSON as scenes:
//
//   { "type": "RectTransform", "anchor": "stretch" | "center" | "top" | ..., "anchorMin": [0, 1],
//     "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [w, h], "position": [x, y] }
//   { "type": "Image", "sprite": "CommonAtlas/Img_ty_panel", "color": "#FFFFFF", "imageType":
//     "sliced", "fillMethod": "radial", "fillAmount": 0.25, "fillOrigin": 0, "grey": false }
//   { "type": "Text", "text": "..." | "key": "...", "size": 40, "color": "#FFFFFF",
//     "align": "center", "valign": "middle", "wrap": true, "outline": "#000000", "outlineWidth": 3,
//     "reveal": 1.5 }                            // typewriter: the text appears over 1.5 s
//   { "type": "Canvas", "level": 2 }
//   { "type": "Canvas", "mode": "world", "worldOffset": [0, 3, 0], "pixelScale": 1,
//     "zoomReference": 12 }                       // plus a RectTransform "size" for its tree
//
// The other widgets' loaders are in WidgetLoaders.cpp.
#include <nlohmann/json.hpp>

#include "platform/prefab/Prefabs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLoaderFields.h"
#include "platform/ui/UiText.h"

namespace sw::loaders {
namespace {

using nlohmann::json;

// One named placement: both anchor corners and the pivot, as fractions of a rectangle with y
// counted upwards, so "top" has y 1.
struct AnchorPreset {
    std::string_view name;
    Vector2 min, max, pivot;
};
// Where min and max are equal the rect hangs from a point; where they differ it spans that axis.
// The pivot lies on the same edge or corner as the anchors: "topStretch" spans x from 0 to 1 at y
// 1, with its pivot at (0.5, 1).
constexpr AnchorPreset kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"topLeft", {0, 1}, {0, 1}, {0, 1}},
    {"topRight", {1, 1}, {1, 1}, {1, 1}},
    {"bottomLeft", {0, 0}, {0, 0}, {0, 0}},
    {"bottomRight", {1, 0}, {1, 0}, {1, 0}},
    {"topStretch", {0, 1}, {1, 1}, {0.5f, 1}},
    {"bottomStretch", {0, 0}, {1, 0}, {0.5f, 0}},
};

// Reads placement, either from a preset name or from separate members. "anchorMin" and "anchorMax"
// each write one corner and pass the current value of the other back in, so giving only one of
// them leaves the other as it was. A preset writes both corners and the pivot at once, and so
// replaces whatever was set before it.
bool ReadRectTransform(Component& c, const json& node, std::string& error) {
    auto& rt = static_cast<RectTransform&>(c);
    return ReadFields(node,
                      {{"anchor",
                        [&](const json& v, std::string& e) {
                            for (const AnchorPreset& p : kPresets)
                                if (v.is_string() && v.get<std::string>() == p.name) {
                                    rt.SetAnchors(p.min, p.max);
                                    rt.SetPivot(p.pivot);
                                    return true;
                                }
                            e = "unknown anchor preset";
                            return false;
                        }},
                       {"anchorMin", Vec2([&](Vector2 v) { rt.SetAnchors(v, rt.anchorMax()); })},
                       {"anchorMax", Vec2([&](Vector2 v) { rt.SetAnchors(rt.anchorMin(), v); })},
                       {"pivot", Vec2([&](Vector2 v) { rt.SetPivot(v); })},
                       {"size", Vec2([&](Vector2 v) { rt.SetSizeDelta(v); })},
                       {"position", Vec2([&](Vector2 v) { rt.SetAnchoredPosition(v); })}},
                      error);
}

bool ReadCanvas(Component& c, const json& node, std::string& error) {
    // The cast relies on the registration at the end, which ties this loader to the "Canvas" type
    // name; the other loaders here depend on theirs in the same way.
    auto& canvas = static_cast<Canvas&>(c);
    // The position of the chosen "mode" name is cast straight to CanvasMode, so the names must
    // stay in the order of that enum.
    return ReadFields(node,
                      {{"level", Integer([&](int l) { canvas.SetLevel(l); }, 0, 10000)},
                       {"mode", Choice({"screen", "world"},
                                       [&](int m) { canvas.SetMode(static_cast<CanvasMode>(m)); })},
                       {"worldOffset", Vec3([&](Vector3 o) { canvas.SetWorldOffset(o); })},
                       {"pixelScale", Number([&](float s) { canvas.SetPixelScale(s); })},
                       {"zoomReference", Number([&](float z) { canvas.SetZoomReference(z); })}},
                      error);
}

bool ReadImage(Component& c, const json& node, std::string& error) {
    auto& img = static_cast<UiImage&>(c);
    // "imageType" and "fillMethod" are cast from list positions: "sliced" is 1, as in ImageType,
    // and "radial" is 2, matching FillMethod::Radial360. Reordering either the enum or the names
    // breaks the match. SetFillAmount clamps, so a "fillAmount" of 1.5 is stored as 1.
    return ReadFields(
        node,
        {{"sprite",
          [&](const json& v, std::string& e) {
              // Any other JSON type becomes an empty string, which has no slash and so gets the
              // same error as a badly formed name.
              std::string s = v.is_string() ? v.get<std::string>() : "";
              size_t slash = s.find('/');
              if (slash == std::string::npos) {
                  e = "expected \"Atlas/Sprite\"";
                  return false;
              }
              // Splits at the first slash: "CommonAtlas/Img_ty_panel" gives atlas "CommonAtlas"
              // and sprite "Img_ty_panel". Later slashes stay in the sprite name.
              if (!img.SetSprite(s.substr(0, slash), s.substr(slash + 1))) {
                  e = "no sprite " + s;
                  return false;
              }
              return true;
          }},
         {"color", ColorValue([&](Color col) { img.SetColor(col); })},
         {"imageType", Choice({"simple", "sliced", "filled"},
                              [&](int i) { img.SetType(static_cast<ImageType>(i)); })},
         {"fillMethod", Choice({"horizontal", "vertical", "radial"},
                               [&](int i) { img.SetFillMethod(static_cast<FillMethod>(i)); })},
         {"fillAmount", Number([&](float f) { img.SetFillAmount(f); })},
         {"fillOrigin", Integer([&](int o) { img.SetFillOrigin(o); }, 0, 1)},
         {"grey", Boolean([&](bool g) { img.SetGrey(g); })},
         {"raycastTarget", Boolean([&](bool r) { img.SetRaycastTarget(r); })}},
        error);
}

// Sets simple members directly, but collects alignment, outline, shadow and reveal in locals,
// because their setters take two values at once or depend on the text being there already.
bool ReadText(Component& c, const json& node, std::string& error) {
    auto& t = static_cast<UiText&>(c);
    // Text from a template is centred both ways unless it says otherwise, unlike TextStyle, which
    // starts at left and top. SetAlignment is called even when neither member is given, so these
    // values replace the component's own.
    HAlign h = HAlign::Center;
    VAlign va = VAlign::Middle;
    Color outline = Color::Black();
    // An "outline" colour without an "outlineWidth" is passed on with width 0.
    float outlineWidth = 0;
    Color shadow{0, 0, 0, 0.5f};
    Vector2 shadowOffset;
    // A negative value stands for no "reveal" member; 0 counts as given and still starts one.
    float reveal = -1;
    bool ok = ReadFields(
        node,
        {{"text", String([&](std::string s) { t.SetText(std::move(s)); })},
         {"key", String([&](std::string s) { t.SetKey(std::move(s)); })},
         {"size", Number([&](float s) { t.SetFontSize(s); })},
         {"color", ColorValue([&](Color col) { t.SetColor(col); })},
         {"align", Choice({"left", "center", "right"}, [&](int i) { h = static_cast<HAlign>(i); })},
         {"valign",
          Choice({"top", "middle", "bottom"}, [&](int i) { va = static_cast<VAlign>(i); })},
         {"wrap", Boolean([&](bool w) { t.SetWrap(w); })},
         {"richText", Boolean([&](bool r) { t.SetRichText(r); })},
         {"lineSpacing", Number([&](float s) { t.SetLineSpacing(s); })},
         {"outline", ColorValue([&](Color col) { outline = col; })},
         {"outlineWidth", Number([&](float w) { outlineWidth = w; })},
         {"shadow", ColorValue([&](Color col) { shadow = col; })},
         {"shadowOffset", Vec2([&](Vector2 o) { shadowOffset = o; })},
         {"raycastTarget", Boolean([&](bool r) { t.SetRaycastTarget(r); })},
         {"reveal", Number([&](float s) { reveal = s; })}},
        error);
    // This and the calls below run even when a field failed; the failure is reported only through
    // the returned ok.
    t.SetAlignment(h, va);
    if (reveal >= 0)
        t.StartReveal(reveal);  // after the text, whichever order the members came in
    t.SetOutline(outline, outlineWidth);
    t.SetShadow(shadow, shadowOffset);
    return ok;
}

// A button adds no members of its own, so the field list is empty and ReadSelectable handles the
// whole node.
bool ReadButton(Component& c, const json& node, std::string& error) {
    return ReadSelectable(static_cast<Button&>(c), node, {}, error);
}

bool ReadFadeGroup(Component& c, const json& node, std::string& error) {
    auto& f = static_cast<FadeGroup&>(c);
    return ReadFields(node,
                      {{"alpha", Number([&](float a) { f.SetAlpha(a); })},
                       {"blocksRaycasts", Boolean([&](bool on) { f.SetBlocksRaycasts(on); })},
                       {"interactable", Boolean([&](bool on) { f.SetInteractable(on); })}},
                      error);
}

// The lambda runs while the program's static objects are set up, and the bool exists only to
// trigger it. Each string is the "type" written in a template; "Image" is also the name UiImage is
// registered under as a component, so the two must change together.
const bool kUiLoadersRegistered = [] {
    Prefabs::RegisterLoader("RectTransform", ReadRectTransform);
    Prefabs::RegisterLoader("Canvas", ReadCanvas);
    Prefabs::RegisterLoader("Image", ReadImage);
    Prefabs::RegisterLoader("Text", ReadText);
    Prefabs::RegisterLoader("Button", ReadButton);
    Prefabs::RegisterLoader("FadeGroup", ReadFadeGroup);
    return true;
}();

}  // namespace
}  // namespace sw::loaders
