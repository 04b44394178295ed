#pragma once
// A small world with the interface laid out on a 1080 x 1920 screen, the shipped tables and
// templates, an in-memory save and a virtual clock; taps go through the real pointer at the
// widget's place on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "core/GameDataManager.h"
#include "core/SaveBackend.h"
#include "core/UIManager.h"
#include "core/UiBindings.h"
#include "platform/base/Time.h"
#include "platform/framework/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/TestData.h"

namespace Mirvane::test {

struct ShellWorld : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60;
    sw::World world;
    std::shared_ptr<sw::VirtualClock> clock = std::make_shared<sw::VirtualClock>();

    ShellWorld() {
        world.time().SetRealClock(clock);
        sw::Resources::SetDataDir(ShippedAssets());
        sw::Resources::ClearSearchDirs();
        sw::Resources::AddSearchDir(GeneratedAssets());  // the templates' atlases
        GameDataManager::Instance().SetBackend(std::make_unique<MemorySaveBackend>());
        sw::Renderer::Instance().SetDrawing(false);
        sw::RenderScene::Instance().SetScreenSize(1080, 1920);
        sw::Input::Instance();
        InstallUiBindings();
    }
    ~ShellWorld() override { sw::Resources::ClearSearchDirs(); }

    UIManager& ui() { return UIManager::Instance(); }
    void StepSeconds(double seconds) {
        world.Step(static_cast<int>(seconds / kFrame + 0.5), kFrame, clock.get());
    }
    void StepFrame() { world.Step(1, kFrame, clock.get()); }

    // Where a widget below the interface root is drawn ("PopUpLevel/UISettingPanel/Bg/...").
    std::optional<sw::Rect> RectOf(std::string_view path) {
        sw::Transform* t = ui().GetUIRoot().Find(path);
        if (!t || !t->gameObject().activeInHierarchy())
            return std::nullopt;
        auto* rect = t->gameObject().GetComponent<sw::RectTransform>();
        if (!rect)
            return std::nullopt;
        sw::UiSystem::Instance().Layout();
        return rect->screenRect();
    }
    // A press in one frame and the release in the next, at the point.
    void TapAt(sw::Vector2 at) {
        sw::Input::Instance().PushPointer(sw::PointerPhase::Down, sw::kMousePointerId, at);
        StepFrame();
        sw::Input::Instance().PushPointer(sw::PointerPhase::Up, sw::kMousePointerId, at);
        StepFrame();
    }
    ::testing::AssertionResult Tap(std::string_view path) {
        std::optional<sw::Rect> r = RectOf(path);
        if (!r)
            return ::testing::AssertionFailure() << "no widget shown at " << path;
        TapAt({r->x + r->width / 2, r->y + r->height / 2});
        return ::testing::AssertionSuccess();
    }
};

}  // namespace Mirvane::test
