/*
 * Builds a flat list of the widgets under the world's canvases. The placement pass comes first and
 * records where each object was put and in what order; the walk over the scene then looks every
 * object up in that record. Objects without a pointer target or a text get no entry, but their
 * children are still visited. The entries are sorted by the recorded order, which is dropped
 * before they are returned.
 */
#include "platform/ui/WidgetCatalog.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

namespace sw {
namespace {

struct PlacedAt {
    UiSystem::Placed placed;
    size_t order;  // in drawing order
};
using PlacedMap = std::unordered_map<const GameObject*, PlacedAt>;

// Gives the first component that takes a press, a drag or the wheel. The same component is handed
// back through owner, for its enabled state; owner is left untouched when null is returned.
PointerTarget* PointerOf(const GameObject& go, const Component** owner) {
    for (const auto& c : go.components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get());
            t && (t->TakesPress() || t->TakesDrag() || t->TakesScroll())) {
            *owner = c.get();
            return t;
        }
    return nullptr;
}

std::string ScenePath(const GameObject& go) {
    std::string path = go.name();
    for (const Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// The comparisons are strict, so a rectangle that only touches an edge, such as one with xMax() of
// 0, counts as off screen.
bool OnScreen(const Rect& r) {
    const Vector2 screen = UiSystem::Instance().ScreenSize();
    return r.width > 0 && r.height > 0 && r.xMax() > 0 && r.yMax() > 0 && r.x < screen.x &&
           r.y < screen.y;
}

// Null means either never placed or placed but not shown; a caller that must tell these apart
// looks in the map itself. The result points into the map.
const UiSystem::Placed* Shown(const PlacedMap& placed, const GameObject& go) {
    auto it = placed.find(&go);
    return it != placed.end() && it->second.placed.shown ? &it->second.placed : nullptr;
}

// The shown texts of a widget's tree, in drawing order, a space between.
void CollectTexts(const PlacedMap& placed, const GameObject& go, std::string& out) {
    // An object that is not shown ends the descent, so texts below it are left out as well.
    if (!Shown(placed, go))
        return;
    if (auto* text = go.GetComponent<UiText>(); text && text->enabled()) {
        std::string shown = text->visibleText();
        if (!shown.empty())
            out += (out.empty() ? "" : " ") + shown;
    }
    const Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        CollectTexts(placed, t.GetChild(i)->gameObject(), out);
}

struct Cataloguer {
    const PlacedMap& placed;
    std::vector<std::pair<size_t, WidgetEntry>>& out;

    // The object's entry, when it is a widget.
    void Add(GameObject& go, const std::string& path) {
        const Component* owner = nullptr;
        PointerTarget* target = PointerOf(go, &owner);
        auto* text = go.GetComponent<UiText>();
        if (target || text) {
            WidgetEntry e;
            e.path = path;
            e.scenePath = ScenePath(go);
            e.object = &go;
            e.takesPointer = target != nullptr;
            e.isText = text != nullptr;
            // An object that was never placed keeps the largest order and so sorts after the
            // placed ones.
            size_t order = std::numeric_limits<size_t>::max();
            if (auto it = placed.find(&go); it != placed.end())
                order = it->second.order;
            const UiSystem::Placed* p = Shown(placed, go);
            // With both a pointer target and a text on the object, the target's component decides;
            // owner is set whenever target is.
            const bool componentOn = target ? owner->enabled() : text->enabled();
            e.shown = p && componentOn && OnScreen(p->screen);
            if (p)
                e.screen = p->screen;
            // Shown gives null for an object that is not drawn, so its placement is read from the
            // map directly.
            if (auto it = placed.find(&go); target && !e.shown && it != placed.end()) {
                const UiSystem::Placed& at = it->second.placed;
                e.invisibleTarget = at.reachable && componentOn && OnScreen(at.screen);
                if (e.invisibleTarget) {
                    e.screen = at.screen;
                    e.enabled = at.interactable && target->IsInteractable();
                }
            }
            // A plain text has nothing to press, so it counts as enabled whenever it is shown.
            if (e.shown)
                e.enabled = !target || (p->interactable && target->IsInteractable());
            // A pointer widget gathers its texts even when it is itself off screen or switched
            // off; a plain text is filled in only when shown.
            if (target)
                CollectTexts(placed, go, e.text);
            else if (e.shown)
                e.text = text->visibleText();
            out.emplace_back(order, std::move(e));
        }
    }

    // The object and its tree; `prefix` leads the children's paths ("" starts them at their
    // own names).
    void VisitChildren(GameObject& go, const std::string& prefix) {
        const Transform& t = go.transform();
        for (int i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.GetChild(i)->gameObject();
            // CatalogWidgets starts a walk at each canvas it finds, so going down into a nested
            // one here would list its widgets twice.
            if (child.GetComponent<Canvas>())
                continue;  // a canvas inside another is a tree of its own
            const std::string path = prefix.empty() ? child.name() : prefix + "/" + child.name();
            Add(child, path);
            VisitChildren(child, path);
        }
    }
};

}  // namespace

std::vector<WidgetEntry> CatalogWidgets() {
    PlacedMap placed;
    size_t order = 0;
    UiSystem::Instance().ForEachPlaced([&](const UiSystem::Placed& p) {
        // The placement is copied, so the map stays usable after the callback returns.
        placed[p.object] = {p, order++};
    });

    std::vector<std::pair<size_t, WidgetEntry>> found;
    Cataloguer cataloguer{placed, found};
    for (const auto& root : World::Current().roots())
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true)) {
            GameObject& go = canvas->gameObject();
            const std::string scenePath = ScenePath(go);
            // A screen canvas's own object has no short path: its children's start below it.
            cataloguer.Add(go, scenePath);
            cataloguer.VisitChildren(go, canvas->mode() == CanvasMode::Screen ? "" : scenePath);
        }
    // Stable, so entries with equal order, such as the unplaced ones, stay in the order the walk
    // met them.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<WidgetEntry> entries;
    entries.reserve(found.size());
    for (auto& [_, e] : found)
        entries.push_back(std::move(e));
    return entries;
}

// The results point into all, which must outlive them and not be changed meanwhile. Several
// entries can match one path; they keep the order of all.
std::vector<const WidgetEntry*> MatchWidgets(const std::vector<WidgetEntry>& all,
                                             std::string_view path, bool pointerOnly) {
    std::vector<const WidgetEntry*> matches;
    for (const WidgetEntry& e : all)
        if ((e.path == path || e.scenePath == path) && (!pointerOnly || e.takesPointer))
            matches.push_back(&e);
    return matches;
}

}  // namespace sw
