#pragma once
// The widget layer of a world: draws every enabled canvas in the renderer's overlay pass and
// routes the pointer. The topmost widget under a press takes it (the input module then sends
// that pointer's moves and release to the UI alone); a release over the pressed button clicks
// it. The world's tap handling asks IsPointerOverUI before treating a tap as its own.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Canvas2D.h"
#include "platform/scene/Singleton.h"
#include "platform/ui/Canvas.h"

namespace sw {

class Graphic;
class Button;

class UiSystem : public Singleton<UiSystem> {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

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

    // Lays every canvas out (updating each RectTransform's screen rectangle) and draws it.
    void Draw(Canvas2D& canvas);
    // Lays out without drawing, so screen rectangles are current before the first frame.
    void Layout();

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
    };
    void Walk(const std::function<void(const Node&)>& visit);
    bool OnPointer(const PointerEvent& e);
    // The hit graphic and the button that would take the press there.
    Graphic* Hit(Vector2 screen, Button** button);

    std::vector<Handle<Canvas>> canvases_;
    uint64_t nextSequence_ = 1;
    std::map<int, Handle<Button>> pressed_;  // pointer id -> the button it went down on
    uint64_t overlayId_ = 0;
    InputSubscription pointerSub_;
};

}  // namespace sw
