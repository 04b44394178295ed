/*
 * Keeps one canvas per level under a stretched root, and the open panels keyed by type name. Open
 * builds a panel on its level's canvas the first time and reuses it afterwards, so OnInit runs
 * once and OnOpen on every call. Hide and Show switch a panel's object while it stays registered;
 * Close unregisters it, calls OnClose and then destroys the object.
 */
#include "platform/ui/PanelHost.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectTransform.h"

namespace sw {
namespace {

// Anchors on opposite corners with no size delta make the rectangle follow its parent's size.
void Stretch(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect)
        rect = object.AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
}

const char* LevelName(int level) {
    switch (level) {
        case Canvas::kCommonLevel:
            return "CommonLevel";
        case Canvas::kPopUpLevel:
            return "PopUpLevel";
        case Canvas::kCanvasLevel:
            return "CanvasLevel";
        default:
            return nullptr;
    }
}

}  // namespace

void PanelHost::Init() {
    gameObject().SetName("UiRoot");
    Stretch(gameObject());
}

void PanelHost::SetInterfaceShown(bool shown) {
    // Remembered as well as applied, so a level canvas created while the interface is hidden
    // starts hidden too.
    shown_ = shown;
    for (auto& [level, canvas] : levels_)
        if (canvas)
            if (auto* fade = canvas->gameObject().GetComponent<FadeGroup>())
                fade->SetEnabled(!shown);
}

Canvas& PanelHost::LevelCanvas(int level) {
    // An entry whose canvas is gone counts as missing; a new canvas is built and replaces it in
    // the map.
    if (auto it = levels_.find(level); it != levels_.end() && it->second)
        return *it->second;
    const char* known = LevelName(level);
    std::string name = known ? known : "Level" + std::to_string(level);
    GameObject* object = world().CreateGameObject(name, &transform());
    Stretch(*object);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetLevel(level);
    // The switch that hides the interface: enabled, it draws nothing and lets taps through.
    auto* fade = object->AddComponent<FadeGroup>();
    fade->SetAlpha(0);
    fade->SetBlocksRaycasts(false);
    fade->SetEnabled(!shown_);
    levels_[level] = canvas;
    return *canvas;
}

UiPanel* PanelHost::Open(std::string_view type, int level, const std::shared_ptr<UiPanelData>& data,
                         const Factory& make) {
    // A type that is already open ignores level and make, and stays on the canvas it was first
    // opened on.
    UiPanel* panel = Get(type);
    if (!panel) {
        GameObject* object = Panels::Instantiate(type, &LevelCanvas(level).transform());
        if (!object) {
            log::Error("ui: panel " + std::string(type) + " has no usable template");
            return nullptr;
        }
        panel = make(*object);
        if (!panel) {
            log::Error("ui: panel " + std::string(type) + " has no panel component");
            world().DestroyImmediate(object);
            return nullptr;
        }
        panel->type_ = std::string(type);
        panel->level_ = level;
        panel->open_ = true;
        // Registered before OnInit, so looking up this type from inside it finds this panel.
        open_[std::string(type)] = {panel, nextOrder_++};
        panel->OnInit(data);
    }
    // Also brings back a hidden panel, which then hears OnOpen but not OnShow.
    panel->gameObject().SetActive(true);
    panel->OnOpen(data);
    return panel;
}

void PanelHost::Close(UiPanel& panel) {
    if (!panel.open_)
        return;
    // Cleared before the callback, so a Close made from within OnClose returns at once.
    panel.open_ = false;
    // The pointer is compared as well as the type, so an entry that now holds another panel of
    // that type is left alone.
    if (auto it = open_.find(panel.type_); it != open_.end() && it->second.panel == &panel)
        open_.erase(it);
    panel.OnClose();
    world().Destroy(&panel.gameObject());
}

void PanelHost::Close(std::string_view type) {
    if (UiPanel* panel = Get(type))
        Close(*panel);
}

void PanelHost::Hide(std::string_view type) {
    UiPanel* panel = Get(type);
    // An inactive panel is skipped, so OnHide is not called twice for one hiding.
    if (!panel || !panel->gameObject().activeSelf())
        return;
    panel->gameObject().SetActive(false);
    panel->OnHide();
}

void PanelHost::Show(std::string_view type) {
    UiPanel* panel = Get(type);
    if (!panel || panel->gameObject().activeSelf())
        return;
    panel->gameObject().SetActive(true);
    panel->OnShow();
}

void PanelHost::HideAll() {
    for (UiPanel* panel : OpenPanels())
        Hide(panel->panelType());
}

void PanelHost::CloseAll() {
    // Close erases from open_, so the loop walks the separate list that OpenPanels returns.
    for (UiPanel* panel : OpenPanels())
        Close(*panel);
}

UiPanel* PanelHost::Get(std::string_view type) const {
    auto it = open_.find(type);
    return it == open_.end() ? nullptr : it->second.panel.Get();
}

// Lists panels oldest first, hidden ones included. The order number is given when a panel is
// built, so opening it again does not move it to the end.
std::vector<UiPanel*> PanelHost::OpenPanels() const {
    std::vector<std::pair<uint64_t, UiPanel*>> order;
    for (const auto& [type, entry] : open_)
        if (UiPanel* panel = entry.panel.Get())
            order.push_back({entry.order, panel});
    std::sort(order.begin(), order.end());
    std::vector<UiPanel*> panels;
    for (const auto& [n, panel] : order)
        panels.push_back(panel);
    return panels;
}

}  // namespace sw
