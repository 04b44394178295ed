#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace sw {
namespace {

// Canvas units (y up) to screen pixels (y down): p' = p * k + o per axis.
struct Mapping {
    Vector2 k, o;
    Vector2 Map(Vector2 p) const { return {p.x * k.x + o.x, p.y * k.y + o.y}; }
    Rect MapRect(const Rect& r) const {
        Vector2 a = Map({r.x, r.y}), b = Map({r.xMax(), r.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    // Scaling about a point of the local space, then this mapping.
    Mapping ScaledAbout(Vector2 pivot, Vector2 s) const {
        return {{k.x * s.x, k.y * s.y},
                {k.x * pivot.x * (1 - s.x) + o.x, k.y * pivot.y * (1 - s.y) + o.y}};
    }
};

}  // namespace

UiSystem::~UiSystem() {
    if (overlayId_ != 0 && Renderer::HasInstance())
        Renderer::Instance().RemoveOverlayPass(overlayId_);
}

void UiSystem::Init() {
    overlayId_ = Renderer::Instance().AddOverlayPass(0, [this](Canvas2D& c) { Draw(c); });
    pointerSub_ = Input::Instance().AddPointerListener(
        InputLayer::UI, [this](const PointerEvent& e) { return OnPointer(e); });
}

uint64_t UiSystem::Register(Canvas& canvas) {
    Unregister(canvas);
    canvases_.emplace_back(&canvas);
    return nextSequence_++;
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.Get() == &canvas; });
}

Vector2 UiSystem::ScreenSize() const {
    auto& scene = RenderScene::Instance();
    if (scene.screenWidth() <= 0 || scene.screenHeight() <= 0)
        return {kReferenceWidth, kReferenceHeight};
    return {static_cast<float>(scene.screenWidth()), static_cast<float>(scene.screenHeight())};
}

float UiSystem::CanvasScale() const {
    Vector2 s = ScreenSize();
    return std::min(s.x / kReferenceWidth, s.y / kReferenceHeight);
}

void UiSystem::Walk(const std::function<void(const Node&)>& visit) {
    std::vector<Canvas*> order;
    for (const auto& h : canvases_)
        if (Canvas* c = h.Get(); c && c->isActiveAndEnabled())
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        return a->level() != b->level() ? a->level() < b->level() : a->sequence() < b->sequence();
    });
    Vector2 screen = ScreenSize();
    float scale = CanvasScale();
    Rect rootRect{0, 0, screen.x / scale, screen.y / scale};
    Mapping root{{scale, -scale}, {0, screen.y}};

    struct Walker {
        const std::function<void(const Node&)>& visit;
        void Go(GameObject& go, const Rect& parentRect, const Mapping& m, float alpha, bool ray,
                bool interact, bool isRoot) {
            if (!go.activeInHierarchy() || (!isRoot && go.GetComponent<Canvas>()))
                return;  // a canvas inside another draws at its own level
            auto* rt = go.GetComponent<RectTransform>();
            Rect local = rt && !isRoot ? rt->LocalRect(parentRect) : parentRect;
            Mapping mine = m;
            if (rt && !isRoot) {
                Vector3 s = go.transform().localScale();
                mine = m.ScaledAbout(rt->PivotPoint(parentRect), {s.x, s.y});
            }
            if (auto* b = go.GetComponent<Button>(); b && b->pressed())
                mine.o.y -= mine.k.y * b->sink();
            if (auto* fg = go.GetComponent<FadeGroup>()) {
                alpha *= fg->alpha();
                ray = ray && fg->blocksRaycasts();
                interact = interact && fg->interactable();
            }
            Rect screenRect = mine.MapRect(local);
            if (rt)
                rt->SetScreenRect(screenRect);
            visit({&go,
                   screenRect,
                   {std::fabs(mine.k.x), std::fabs(mine.k.y)},
                   alpha,
                   ray,
                   interact});
            Transform& t = go.transform();
            for (int i = 0; i < t.childCount(); ++i)
                Go(t.GetChild(i)->gameObject(), local, mine, alpha, ray, interact, false);
        }
    } walker{visit};
    for (Canvas* c : order)
        walker.Go(c->gameObject(), rootRect, root, 1, true, true, true);
}

void UiSystem::Draw(Canvas2D& canvas) {
    FontLibrary::Instance().BeginFrame();
    Walk([&](const Node& n) {
        if (n.alpha <= 0)
            return;
        for (const auto& comp : n.object->components())
            if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->enabled())
                g->Draw({canvas, n.screen, n.unitScale, n.alpha});
    });
}

void UiSystem::Layout() {
    Walk([](const Node&) {});
}

Graphic* UiSystem::Hit(Vector2 screen, Button** button) {
    Graphic* hit = nullptr;
    Button* hitButton = nullptr;
    // Later in the walk is drawn later, so the last hit is the topmost.
    Walk([&](const Node& n) {
        if (!n.raycastable || !n.screen.Contains(screen))
            return;
        auto* g = n.object->GetComponent<Graphic>();
        if (!g || !g->enabled() || !g->raycastTarget())
            return;
        hit = g;
        hitButton = nullptr;
        if (!n.interactable)
            return;
        // The press goes to the nearest button at or above the graphic, as far as its canvas.
        for (Transform* t = &n.object->transform(); t; t = t->parent()) {
            if (auto* b = t->gameObject().GetComponent<Button>(); b && b->isActiveAndEnabled()) {
                hitButton = b->interactable() ? b : nullptr;
                break;
            }
            if (t->gameObject().GetComponent<Canvas>())
                break;
        }
    });
    if (button)
        *button = hitButton;
    return hit;
}

Graphic* UiSystem::Raycast(Vector2 screen) {
    return Hit(screen, nullptr);
}

bool UiSystem::IsPointerOverUI() {
    return IsPointerOverUI(Input::Instance().lastPosition());
}

bool UiSystem::OnPointer(const PointerEvent& e) {
    Button* under = nullptr;
    switch (e.phase) {
        case PointerPhase::Down: {
            Graphic* hit = Hit(e.position, &under);
            if (!hit)
                return false;
            pressed_[e.pointerId] = under;
            if (under)
                under->SetPressed(true);
            return true;
        }
        case PointerPhase::Move: {
            auto it = pressed_.find(e.pointerId);
            if (it == pressed_.end())
                return false;
            if (Button* b = it->second.Get()) {
                Hit(e.position, &under);
                b->SetPressed(under == b);
            }
            return true;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            auto it = pressed_.find(e.pointerId);
            if (it == pressed_.end())
                return false;
            Button* b = it->second.Get();
            pressed_.erase(it);
            if (!b)
                return true;
            b->SetPressed(false);
            if (e.phase == PointerPhase::Up) {
                Hit(e.position, &under);
                if (under == b)
                    b->Click();
            }
            return true;
        }
    }
    return false;
}

}  // namespace sw
