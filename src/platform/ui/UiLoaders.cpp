// Template loaders for the widgets, so panels are written in the same JSON as scenes:
//
//   { "type": "RectTransform", "anchor": "stretch" | "center" | "top" | ..., "anchorMin": [0, 1],
//     "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [w, h], "position": [x, y] }
//   { "type": "Image", "sprite": "CommonAtlas/Img_ty_panel", "color": "#FFFFFF", "imageType":
//     "sliced", "fillMethod": "radial", "fillAmount": 0.25, "fillOrigin": 0, "grey": false }
//   { "type": "Text", "text": "..." | "key": "...", "size": 40, "color": "#FFFFFF",
//     "align": "center", "valign": "middle", "wrap": true, "outline": "#000000", "outlineWidth": 3
//     }
#include <nlohmann/json.hpp>

#include "platform/loaders/LoaderFields.h"
#include "platform/prefab/Prefabs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace sw::loaders {
namespace {

using nlohmann::json;

FieldSetter Vec2(std::function<void(Vector2)> set) {
    return [set](const json& v, std::string& error) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            error = "expected [x, y]";
            return false;
        }
        set({v[0].get<float>(), v[1].get<float>()});
        return true;
    };
}

FieldSetter String(std::function<void(std::string)> set) {
    return [set](const json& v, std::string& error) {
        if (!v.is_string()) {
            error = "expected a string";
            return false;
        }
        set(v.get<std::string>());
        return true;
    };
}

struct AnchorPreset {
    std::string_view name;
    Vector2 min, max, pivot;
};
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
    auto& canvas = static_cast<Canvas&>(c);
    return ReadFields(node, {{"level", Integer([&](int l) { canvas.SetLevel(l); }, 0, 10000)}},
                      error);
}

bool ReadImage(Component& c, const json& node, std::string& error) {
    auto& img = static_cast<UiImage&>(c);
    return ReadFields(
        node,
        {{"sprite",
          [&](const json& v, std::string& e) {
              std::string s = v.is_string() ? v.get<std::string>() : "";
              size_t slash = s.find('/');
              if (slash == std::string::npos) {
                  e = "expected \"Atlas/Sprite\"";
                  return false;
              }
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

bool ReadText(Component& c, const json& node, std::string& error) {
    auto& t = static_cast<UiText&>(c);
    HAlign h = HAlign::Center;
    VAlign va = VAlign::Middle;
    Color outline = Color::Black();
    float outlineWidth = 0;
    Color shadow{0, 0, 0, 0.5f};
    Vector2 shadowOffset;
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
         {"raycastTarget", Boolean([&](bool r) { t.SetRaycastTarget(r); })}},
        error);
    t.SetAlignment(h, va);
    t.SetOutline(outline, outlineWidth);
    t.SetShadow(shadow, shadowOffset);
    return ok;
}

bool ReadButton(Component& c, const json& node, std::string& error) {
    auto& b = static_cast<Button&>(c);
    return ReadFields(node,
                      {{"interactable", Boolean([&](bool on) { b.SetInteractable(on); })},
                       {"pressedColor", ColorValue([&](Color col) { b.SetPressedColor(col); })},
                       {"sink", Number([&](float s) { b.SetSink(s); })}},
                      error);
}

bool ReadFadeGroup(Component& c, const json& node, std::string& error) {
    auto& f = static_cast<FadeGroup&>(c);
    return ReadFields(node,
                      {{"alpha", Number([&](float a) { f.SetAlpha(a); })},
                       {"blocksRaycasts", Boolean([&](bool on) { f.SetBlocksRaycasts(on); })},
                       {"interactable", Boolean([&](bool on) { f.SetInteractable(on); })}},
                      error);
}

const bool kRegistered = [] {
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
