/*
 * Turns the registered canvases into an ordered list of roots and walks each tree, passing
 * rectangle, mapping, fade and clip from parent to child. The walk is also the layout: it fits
 * heights, arranges groups and stores the screen rectangles as it goes. Drawing, hit testing,
 * plain layout and the listing of placed objects are visitors on that one walk, so they agree on
 * order and position. World canvases come before screen canvases, and what is visited later lies
 * on top.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace sw {
namespace {

// Canvas units (y up) to screen pixels (y down): p' = p * k + o per axis.
struct Mapping {
    Vector2 k, o;
    Vector2 Map(Vector2 p) const { return {p.x * k.x + o.x, p.y * k.y + o.y}; }
    // The roots have a negative k.y, so the mapped corners swap: with k.y -1 and o.y 1920, y from
    // 0 to 100 becomes 1920 to 1820. Hence the minimum and the absolute size.
    Rect MapRect(const Rect& r) const {
        Vector2 a = Map({r.x, r.y}), b = Map({r.xMax(), r.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    // Scaling about a point of the local space, then this mapping.
    Mapping ScaledAbout(Vector2 pivot, Vector2 s) const {
        // Expands ((p - pivot) * s + pivot) * k + o. With k 2, o 0, pivot 50 and s 0.5 this gives
        // k 1 and o 50, so the pivot still lands on 100.
        return {{k.x * s.x, k.y * s.y},
                {k.x * pivot.x * (1 - s.x) + o.x, k.y * pivot.y * (1 - s.y) + o.y}};
    }
};

// Scissors cut whole pixels: round the mask's edges so a row is cut where it is drawn.
Rect PixelRect(const Rect& r) {
    // The size comes from the rounded edges, not from rounding the width: x 10.4 and width 5.2
    // give edges 10 and 16, so 6 pixels, where the width alone would round to 5.
    float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.xMax()) - x0, std::round(r.yMax()) - y0};
}

// A layout group that fits its height sets it before its rectangle is worked out.
void FitHeight(RectTransform& rt, const LayoutGroup& group, const Rect& parent) {
    float width = rt.LocalRect(parent).width;
    // The anchors already supply this much height, so only the rest goes into the size delta:
    // stretched over a parent 600 high, a group that prefers 800 gets 200.
    float stretched = (rt.anchorMax().y - rt.anchorMin().y) * parent.height;
    Vector2 size = rt.sizeDelta();
    size.y = group.PreferredHeight(width) - stretched;
    rt.SetSizeDelta(size);
}

}  // namespace

struct UiSystem::Walker {
    const std::function<void(const Node&)>& visit;

    void Go(GameObject& go, const Rect& parentRect, const Mapping& m, float alpha, bool ray,
            bool interact, bool clipped, Rect clip, bool isRoot) const {
        if (!go.activeInHierarchy() || (!isRoot && go.GetComponent<Canvas>()))
            return;  // a canvas inside another draws at its own level
        auto* rt = go.GetComponent<RectTransform>();
        auto* group = go.GetComponent<LayoutGroup>();
        if (group && !group->enabled())
            group = nullptr;
        if (rt && !isRoot && group && group->fitHeight())
            FitHeight(*rt, *group, parentRect);
        // A root keeps the rectangle and mapping that Roots worked out; its own anchors and scale
        // are not applied again.
        Rect local = rt && !isRoot ? rt->LocalRect(parentRect) : parentRect;
        Mapping mine = m;
        if (rt && !isRoot) {
            Vector3 s = go.transform().localScale();
            mine = m.ScaledAbout(rt->PivotPoint(parentRect), {s.x, s.y});
        }
        if (auto* sel = go.GetComponent<Selectable>(); sel && sel->pressed())
            mine.o.y -= mine.k.y * sel->sink();
        if (auto* fg = go.GetComponent<FadeGroup>(); fg && fg->enabled()) {
            alpha *= fg->alpha();
            ray = ray && fg->blocksRaycasts();
            interact = interact && fg->interactable();
        }
        Rect screenRect = mine.MapRect(local);
        Vector2 unit{std::fabs(mine.k.x), std::fabs(mine.k.y)};
        if (rt)
            rt->SetLaidOut(screenRect, local, unit);
        // The order matters: the visitor gets this object's finished rectangle, then Arrange
        // places the children before their own rectangles are worked out below.
        visit({&go, screenRect, unit, alpha, ray, interact, clipped, clip});
        if (group)
            group->Arrange(local);
        if (auto* mask = go.GetComponent<RectMask>(); mask && mask->enabled()) {
            const Padding& p = mask->padding();
            // Applied after the visit, so a mask clips its descendants and not its own graphic.
            // Padding is in local units: with unit 2, left 10 and right 20 take 60 pixels off the
            // width.
            Rect own = PixelRect({screenRect.x + p.left * unit.x, screenRect.y + p.top * unit.y,
                                  screenRect.width - (p.left + p.right) * unit.x,
                                  screenRect.height - (p.top + p.bottom) * unit.y});
            clip = clipped ? Rect::Intersect(clip, own) : own;
            clipped = true;
        }
        Transform& t = go.transform();
        for (int i = 0; i < t.childCount(); ++i)
            Go(t.GetChild(i)->gameObject(), local, mine, alpha, ray, interact, clipped, clip,
               false);
    }
};

UiSystem::~UiSystem() {
    // An id of 0 means Init added no pass. The pass captures this, so it must not outlive the
    // system.
    if (overlayId_ != 0 && Renderer::HasInstance())
        Renderer::Instance().RemoveOverlayPass(overlayId_);
}

void UiSystem::Init() {
    overlayId_ = Renderer::Instance().AddOverlayPass(0, [this](Canvas2D& c) { Draw(c); });
    Input& input = Input::Instance();
    pointerSub_ = input.AddPointerListener(InputLayer::UI,
                                           [this](const PointerEvent& e) { return OnPointer(e); });
    zoomSub_ =
        input.AddZoomListener(InputLayer::UI, [this](const ZoomEvent& e) { return OnZoom(e); });
}

uint64_t UiSystem::Register(Canvas& canvas) {
    // Removing it first keeps a canvas from being listed, and so drawn, twice. Registering again
    // hands out a later number, which Roots uses to break ties between equal levels.
    Unregister(canvas);
    canvases_.emplace_back(&canvas);
    return nextSequence_++;
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.Get() == &canvas; });
}

Vector2 UiSystem::ScreenSize() const {
    auto& scene = RenderScene::Instance();
    // Without a screen size yet, the reference size gives a scale of 1, so Roots does not divide
    // by zero.
    if (scene.screenWidth() <= 0 || scene.screenHeight() <= 0)
        return {kReferenceWidth, kReferenceHeight};
    return {static_cast<float>(scene.screenWidth()), static_cast<float>(scene.screenHeight())};
}

float UiSystem::CanvasScale() const {
    Vector2 s = ScreenSize();
    // The smaller ratio wins: a 1920 by 1080 window gives 0.5625, and its screen canvases become
    // about 3413 by 1920 units.
    return std::min(s.x / kReferenceWidth, s.y / kReferenceHeight);
}

std::vector<UiSystem::Root> UiSystem::Roots() const {
    Vector2 screen = ScreenSize();
    float scale = CanvasScale();
    Camera* camera = Camera::main();
    std::vector<Root> worlds, screens;
    for (const auto& h : canvases_) {
        Canvas* c = h.Get();
        if (!c || !c->isActiveAndEnabled())
            continue;
        if (c->mode() == CanvasMode::Screen) {
            screens.push_back(
                {c, {0, 0, screen.x / scale, screen.y / scale}, {scale, -scale}, {0, screen.y}, 0});
            continue;
        }
        if (!camera)
            continue;
        Vector3 p = camera->WorldToScreenPoint(c->transform().position() + c->worldOffset());
        if (p.z < camera->nearClip())
            continue;  // behind the camera
        float s = scale * c->pixelScale();
        // Makes the canvas shrink with the world when the camera zooms out: a reference of 5 at
        // orthographic size 10 halves it. Without a reference it keeps its pixel size.
        if (c->zoomReference() > 0 && camera->orthographic() && camera->orthographicSize() > 0)
            s *= c->zoomReference() / camera->orthographicSize();
        auto* rt = c->gameObject().GetComponent<RectTransform>();
        Vector2 size = rt ? rt->sizeDelta() : Vector2{100, 100};
        Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
        // The offset puts the pivot on the projected point: at scale 2, a width of 100 with pivot
        // 0.5 starts 100 pixels left of it.
        worlds.push_back({c,
                          {0, 0, size.x, size.y},
                          {s, -s},
                          {p.x - s * pivot.x * size.x, p.y + s * pivot.y * size.y},
                          p.z});
    }
    // The far ones first, so nearer price tags cover them.
    std::stable_sort(worlds.begin(), worlds.end(),
                     [](const Root& a, const Root& b) { return a.depth > b.depth; });
    std::stable_sort(screens.begin(), screens.end(), [](const Root& a, const Root& b) {
        const Canvas *x = a.canvas, *y = b.canvas;
        return x->level() != y->level() ? x->level() < y->level() : x->sequence() < y->sequence();
    });
    worlds.insert(worlds.end(), screens.begin(), screens.end());
    return worlds;
}

void UiSystem::Walk(const std::function<void(const Node&)>& visit) {
    Walker walker{visit};
    for (const Root& r : Roots())
        walker.Go(r.canvas->gameObject(), r.rect, Mapping{r.k, r.o}, 1, true, true, false, {},
                  true);
}

void UiSystem::Draw(Canvas2D& canvas) {
    FontLibrary::Instance().BeginFrame();
    Walk([&](const Node& n) {
        // Both early returns come before PushScissor, so pushes and pops stay paired.
        if (n.alpha <= 0)
            return;
        if (n.clipped) {
            Rect seen = Rect::Intersect(n.clip, n.screen);
            if (seen.width <= 0 || seen.height <= 0)
                return;  // scrolled out of its mask
            canvas.PushScissor(n.clip);
        }
        for (const auto& comp : n.object->components())
            if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->enabled())
                g->Draw({canvas, n.screen, n.unitScale, n.alpha});
        if (n.clipped)
            canvas.PopScissor();
    });
}

void UiSystem::Layout() {
    // The empty visitor is enough, since the walk itself stores each RectTransform's rectangle.
    Walk([](const Node&) {});
}

void UiSystem::ForEachPlaced(const std::function<void(const Placed&)>& visit) {
    Walk([&](const Node& n) {
        bool inMask = true;
        if (n.clipped) {
            Rect seen = Rect::Intersect(n.clip, n.screen);
            inMask = seen.width > 0 && seen.height > 0;
        }
        visit({n.object, n.screen, n.alpha > 0 && inMask, n.interactable, n.raycastable && inMask});
    });
}

}  // namespace sw
