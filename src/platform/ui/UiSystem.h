#pragma once
// The widget layer of a world: draws every enabled canvas in the renderer's overlay pass (world
// canvases first, then screen canvases by level) and routes the pointer. The topmost widget
// under a press takes it (the input module then sends that pointer's moves and release to the
// UI alone); the nearest widget at or above it that takes presses is pressed, and a release
// over it clicks it. A press that moves past the drag threshold goes to the nearest widget
// that takes drags instead, without a click. The wheel goes to the nearest scroll view under
// the mouse. The world's tap handling asks IsPointerOverUI before treating a tap as its own.
#include <functional>
#include <map>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Canvas2D.h"
#include "platform/scene/Singleton.h"
#include "platform/ui/Canvas.h"

namespace sw {

class Graphic;
class PointerTarget;
struct UiPointerEvent;

class UiSystem : public Singleton<UiSystem> {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
    // How far (reference units) a press moves before it is a drag rather than a tap.
    static constexpr float kDragThreshold = 24;

    ~UiSystem() override;

    uint64_t Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // Screen pixels per canvas unit: the reference fits the window whole.
    float CanvasScale() const;
    Vector2 ScreenSize() const;

    // The topmost widget the pointer would hit there (null: the world's).
    Graphic* Raycast(Vector2 screen);
    bool IsPointerOverUI(Vector2 screen) { return Raycast(screen) != nullptr; }
    // At the last place the mouse or a touch was seen.
    bool IsPointerOverUI();

    // Lays every canvas out (layout groups, then each RectTransform's screen rectangle) and
    // draws it.
    void Draw(Canvas2D& canvas);
    // Lays out without drawing, so screen rectangles are current before the first frame.
    void Layout();

    // Where a layout put one object of a canvas tree, for tools that read the screen back.
    struct Placed {
        GameObject* object;
        Rect screen;        // pixels from the top-left, y down
        bool shown;         // not faded out and not scrolled out of a mask
        bool interactable;  // no fade group above takes presses away
        bool reachable;     // the pointer can hit it, drawn or not (a button faded to nothing)
    };
    // Lays every canvas out and visits each active object of it in drawing order (what is
    // visited later is drawn on top).
    void ForEachPlaced(const std::function<void(const Placed&)>& visit);
    // The widget a press there goes to: the nearest one that takes presses (or drags, or the
    // wheel) at or above the topmost graphic hit, else that graphic; null over the world.
    Component* WidgetAt(Vector2 screen);

    // The widget with the focus (a text field being typed in); a press on anything else
    // takes the focus away from it.
    Component* selected() const { return selected_.Get(); }
    void Select(Component* widget);
    // The widget gave the focus up itself.
    void Deselect(Component* widget);

protected:
    void Init() override;

private:
    friend class Singleton<UiSystem>;
    UiSystem() = default;

    struct Node {
        GameObject* object;
        Rect screen;
        Vector2 unitScale;
        float alpha;
        bool raycastable;
        bool interactable;
        bool clipped;  // by a RectMask above: only `clip` shows and takes the pointer
        Rect clip;
    };
    struct Hit {
        Graphic* graphic = nullptr;
        Component* press = nullptr;  // each a PointerTarget, or null
        Component* drag = nullptr;
        Component* scroll = nullptr;
    };
    struct Capture {
        Handle<Component> press, drag;
        bool dragging = false;
    };
    struct Walker;
    struct Root {
        Canvas* canvas;
        Rect rect;     // canvas units
        Vector2 k, o;  // canvas units to screen pixels: p * k + o
        float depth;   // world canvases: distance from the camera
    };

    std::vector<Root> Roots() const;
    void Walk(const std::function<void(const Node&)>& visit);
    Hit HitAt(Vector2 screen);
    bool OnPointer(const PointerEvent& e);
    bool OnZoom(const ZoomEvent& e);
    void BeginDrag(Capture& c, const UiPointerEvent& e);

    std::vector<Handle<Canvas>> canvases_;
    uint64_t nextSequence_ = 1;
    std::map<int, Capture> captures_;  // pointer id -> what it went down on
    Handle<Component> selected_;
    uint64_t overlayId_ = 0;
    InputSubscription pointerSub_, zoomSub_;
};

}  // namespace sw
