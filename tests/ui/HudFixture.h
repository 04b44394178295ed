#pragma once
// The main HUD opened on a small world (the shipped template and atlases, an in-memory save,
// virtual clocks), with stand-ins for the parts it reads through seams: the quest chain, the
// lotto draw and the paper truck. A stand-in is served when the test says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "platform/framework/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/GameRun.h"
#include "support/TestData.h"
#include "ui/HudTasks.h"
#include "ui/LottoClock.h"
#include "ui/PaperTruck.h"
#include "ui/UIMain.h"

namespace Mirvane::test {

// A stage of tasks the test edits as the player would progress.
struct StandInTasks final : HudTasks {
    std::vector<HudTask> stage;
    bool allDone = false;
    int paperOrders = 0;

    std::optional<HudTask> GetFirstTaskData() override {
        auto open = std::find_if(stage.begin(), stage.end(),
                                 [](const HudTask& t) { return !t.IsCompleted; });
        return open == stage.end() ? std::nullopt : std::optional<HudTask>(*open);
    }
    std::vector<HudTask> GetStateTaskDatas() override { return stage; }
    bool IsCompleteAllTask() const override { return allDone; }
    void AddPaperCount() override { ++paperOrders; }
    HudTask& Task(const std::string& id) {
        return *std::find_if(stage.begin(), stage.end(),
                             [&](const HudTask& t) { return t.ID == id; });
    }
};

struct StandInLotto final : LottoClock {
    bool drawing = false;
    double remaining = 0;
    bool IsLottoStageing() const override { return drawing; }
    double SecondsLeft() const override { return remaining; }
};

struct StandInTruck final : PaperTruck {
    float readyTime = 22;
    int sent = 0;
    float GetOrderTime() const override { return readyTime; }
    void SendTruck() override { ++sent; }
};

class HudWorld : public ::testing::Test {
protected:
    HudWorld() {
        sw::Resources::SetDataDir(ShippedAssets());
        sw::Resources::ClearSearchDirs();
        sw::Resources::AddSearchDir(GeneratedAssets());  // the template's atlases
        run_ = std::make_unique<GameRun>(
            store_, std::make_shared<sw::VirtualWallClock>(LocalTime(2024, 3, 5, 9, 0, 0)));
    }

    UIMain& Open() {
        hud_ = UIManager::Instance().OpenUI<UIMain>(UILevel::Common);
        EXPECT_NE(hud_, nullptr);
        return *hud_;
    }
    UIMain& hud() { return *hud_; }
    void Serve(HudTasks& tasks) { HudTasksSlot::Instance().served = &tasks; }
    void Serve(LottoClock& lotto) { LottoClockSlot::Instance().served = &lotto; }
    void Serve(PaperTruck& truck) { PaperTruckSlot::Instance().served = &truck; }

    sw::GameObject& Widget(const std::string& name) {
        sw::Transform* found = hud_->transform().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found->gameObject();
    }
    bool Shown(const std::string& name) { return Widget(name).activeInHierarchy(); }
    std::string TextOf(const std::string& name) {
        auto* text = Widget(name).GetComponent<sw::UiText>();
        return text ? text->text() : "";
    }
    // Frames at 60 a second; game and real time move together.
    void StepSeconds(double seconds) { run_->StepSeconds(seconds, 1.0 / 60); }

private:
    std::shared_ptr<MemorySaveBackend> store_ = std::make_shared<MemorySaveBackend>();
    std::unique_ptr<GameRun> run_;
    UIMain* hud_ = nullptr;
};

}  // namespace Mirvane::test
