#pragma once
// Lines and labels for the debug overlay (F3). Drawn only while the overlay is visible; while
// it is hidden every call returns at once, and providers are not asked, so modules may leave
// their debug drawing in (navmesh edges, waypoint names, colliders):
//
//     DebugDraw::Instance().AddProvider([](DebugDraw& d) { d.Label(pos, "Counter_1"); });
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/scene/Singleton.h"

namespace sw {

class DebugDraw : public Singleton<DebugDraw> {
public:
    struct Line {
        Vector3 a, b;
        Color color;
    };
    struct Label {
        Vector3 position;  // world point (for labels) or screen pixels (for screen text)
        std::string text;
        Color color;
        bool screen;
    };
    using Provider = std::function<void(DebugDraw&)>;

    bool visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    void Toggle() { visible_ = !visible_; }
    // Outline every mesh renderer's bounds while visible.
    bool showBounds = true;

    void DrawLine(Vector3 a, Vector3 b, Color color = Color::White());
    void DrawBox(const Bounds& bounds, Color color = Color::White());
    void DrawLabel(Vector3 world, std::string text, Color color = Color::White());
    void DrawScreenText(Vector2 pixels, std::string text, Color color = Color::White());

    uint64_t AddProvider(Provider provider);
    void RemoveProvider(uint64_t id);

    // For the renderer: asks the providers (when visible), then hands over and forgets.
    void Gather();
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Label>& labels() const { return labels_; }
    void Clear();

private:
    friend class Singleton<DebugDraw>;
    DebugDraw() = default;

    bool visible_ = false;
    std::vector<Line> lines_;
    std::vector<Label> labels_;
    std::vector<std::pair<uint64_t, Provider>> providers_;
    uint64_t nextId_ = 1;
};

}  // namespace sw
