#pragma once
// The interface helpers' tests: a world on a virtual clock with the 1080 x 1920 reference
// screen (one canvas unit a pixel), a HUD canvas, and the pointer through the input queue.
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

namespace Mirvane::test {

class UiWorld : public ::testing::Test {
protected:
    UiWorld() {
        world_.time().SetRealClock(clock_);
        sw::RenderScene::Instance().SetScreenSize(1080, 1920);
        sw::Renderer::Instance();  // before the UI, which hands its overlay pass back on the way
        GameObject* hud = world_.CreateGameObject("HUD");
        hud->AddComponent<sw::RectTransform>();
        hud_ = hud->AddComponent<sw::Canvas>();
    }
    using GameObject = sw::GameObject;

    // A widget with a plain image: `size` units, its pivot `position` from its anchor point.
    GameObject* Widget(std::string name, sw::Vector2 size, sw::Vector2 position = {},
                       sw::Transform* parent = nullptr, sw::Vector2 anchor = {0.5f, 0.5f}) {
        GameObject* o = world_.CreateGameObject(std::move(name), parent ? parent : &hud());
        auto* rt = o->AddComponent<sw::RectTransform>();
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        o->AddComponent<sw::UiImage>();
        return o;
    }
    static sw::Vector2 Centre(const GameObject& o) {
        sw::UiSystem::Instance().Layout();
        const sw::Rect& r = o.GetComponent<sw::RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    void Step(double seconds, double dt = 1.0 / 60) {
        world_.Step(static_cast<int>(std::lround(seconds / dt)), dt, clock_.get());
    }
    void Press(sw::Vector2 at) {
        sw::Input::Instance().PushPointer(sw::PointerPhase::Down, sw::kMousePointerId, at);
    }
    void Release(sw::Vector2 at) {
        sw::Input::Instance().PushPointer(sw::PointerPhase::Up, sw::kMousePointerId, at);
    }

    sw::World& world() { return world_; }
    sw::Transform& hud() { return hud_->transform(); }

private:
    sw::World world_;
    std::shared_ptr<sw::VirtualClock> clock_ = std::make_shared<sw::VirtualClock>();
    sw::Canvas* hud_ = nullptr;
};

}  // namespace Mirvane::test
