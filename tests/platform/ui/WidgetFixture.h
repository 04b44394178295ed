#pragma once
// Widgets in a world with no window: the screen is the 1080 x 1920 reference, so one canvas unit
// is one pixel (with y turned over), and the pointer is driven through the input queue as the
// window would, one world frame at a time on a virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace sw::test {

class WidgetTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        world_ = std::make_unique<World>();
        clock_ = std::make_shared<VirtualClock>();
        world_->time().SetRealClock(clock_);
        RenderScene::Instance().SetScreenSize(1080, 1920);
        // Made before the UI so it goes after it: the UI takes its overlay pass back on the way.
        Renderer::Instance();
        canvas_ = MakeCanvas(Canvas::kCommonLevel);
    }

    Canvas* MakeCanvas(int level, std::string name = "Canvas") {
        GameObject* o = world_->CreateGameObject(std::move(name));
        o->AddComponent<RectTransform>();
        auto* c = o->AddComponent<Canvas>();
        c->SetLevel(level);
        return c;
    }
    // A widget object under parent (the canvas by default): `size` units, its centre `position`
    // from the parent's centre.
    GameObject* Widget(std::string name, Vector2 size, Vector2 position = {},
                       Transform* parent = nullptr) {
        GameObject* o =
            world_->CreateGameObject(std::move(name), parent ? parent : &canvas_->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return o;
    }
    // A widget with a plain image, so the pointer can hit it.
    GameObject* Panel(std::string name, Vector2 size, Vector2 position = {},
                      Transform* parent = nullptr) {
        GameObject* o = Widget(std::move(name), size, position, parent);
        o->AddComponent<UiImage>();
        return o;
    }

    void Step(int frames = 1) { world_->Step(frames, kFrame, clock_.get()); }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
    void Tap(Vector2 at) {
        Input::Instance().InjectTap(at);
        Step();
    }
    void Press(Vector2 at) {
        Input::Instance().PushPointer(PointerPhase::Down, kMousePointerId, at);
        Step();
    }
    // Moves the held pointer to `to` in even steps, one frame each.
    void MoveTo(Vector2 from, Vector2 to, int steps = 6) {
        for (int i = 1; i <= steps; ++i) {
            Input::Instance().PushPointer(PointerPhase::Move, kMousePointerId,
                                          Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            Step();
        }
    }
    void Release(Vector2 at) {
        Input::Instance().PushPointer(PointerPhase::Up, kMousePointerId, at);
        Step();
    }
    void Drag(Vector2 from, Vector2 to, int steps = 6) {
        Press(from);
        MoveTo(from, to, steps);
        Release(to);
    }

    static Rect ScreenRect(const GameObject& o) {
        UiSystem::Instance().Layout();
        auto* rt = o.GetComponent<RectTransform>();
        EXPECT_NE(rt, nullptr) << o.name();
        return rt ? rt->screenRect() : Rect{};
    }
    static Vector2 Center(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    static Vector2 Center(const GameObject& o) { return Center(ScreenRect(o)); }

    World& world() { return *world_; }
    Canvas& canvas() { return *canvas_; }

private:
    std::unique_ptr<World> world_;
    std::shared_ptr<VirtualClock> clock_;
    Canvas* canvas_ = nullptr;
};

}  // namespace sw::test
