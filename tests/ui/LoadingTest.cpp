// The loading panel: the bar's 3 s, then the play start's steps in their order, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/CameraTouch.h"
#include "core/GameStartup.h"
#include "platform/ui/UiText.h"
#include "ui/UILoading.h"

namespace Mirvane::test {
namespace {

// Keeps the last setting it was given, so a test can both preset the camera and read what the
// panel did to it.
struct CameraStub final : CameraTouch {
    bool on = false;
    CameraStub() { CameraTouchSlot::Instance().served = this; }
    bool IsEnableCameraTouch() const override { return on; }
    void EnableCameraTouch(bool enable) override { on = enable; }
};

// Every play-start step notes its name in a journal, with whether the camera was free again.
struct JournaledPlayStart final : GameStartup {
    // Taken from the fixture, which outlives the play start made inside a test body.
    CameraStub& camera;
    std::vector<std::string> journal;
    bool cameraOnAtStart = false;
    explicit JournaledPlayStart(CameraStub& c) : camera(c) {
        GameStartupSlot::Instance().served = this;
    }
    bool RunStartupStep(StartupStep) override { return false; }
    bool CreateWorldManager(WorldManager) override { return false; }
    bool RunPlayStartStep(PlayStartStep step) override {
        // An empty journal marks the first step, so the camera is sampled once, before that step
        // is noted. Sampling after the loop would find the journal filled and never run.
        if (journal.empty())
            cameraOnAtStart = camera.on;
        for (const auto& named : kPlayStartSteps)
            if (named.step == step)
                journal.emplace_back(named.name);
        return true;
    }
};

struct Loading : ShellWorld {
    CameraStub camera;
    // Reads the text through the UI tree on each call rather than keeping a pointer, since the
    // panel goes away during the tests; "(gone)" then stands for its absence.
    std::string Progress() {
        sw::Transform* t = ui().GetUIRoot().Find("PopUpLevel/UILoading/Bg/texProgress");
        return t ? t->gameObject().GetComponent<sw::UiText>()->text() : "(gone)";
    }
    // std::stoi stops at the first character that is no digit, so "45%" gives 45. It throws on
    // "(gone)", so call it only while the panel is open.
    static int Percent(const std::string& text) { return std::stoi(text); }
};

TEST_F(Loading, TheBarFillsOverThreeSecondsThenPlayStartsInItsOrderOnce) {
    JournaledPlayStart play(camera);
    // Turned on first, so that finding it off after the panel opens proves the panel did it.
    camera.on = true;
    ASSERT_NE(ui().OpenUI<UILoading>(UILevel::PopUp), nullptr);
    EXPECT_FALSE(camera.on);  // the loading screen holds the shop still
    EXPECT_EQ(Progress(), "0%");
    int last = 0;
    // Five samples, from 0.5 s to 2.5 s. Each must be higher than the one before and still below
    // 100, which rules out a bar that stalls or fills early.
    for (double t = 0.5; t < 2.9; t += 0.5) {
        StepSeconds(0.5);
        SCOPED_TRACE(t);
        const int percent = Percent(Progress());
        EXPECT_GT(percent, last);
        EXPECT_LT(percent, 100);
        last = percent;
    }
    EXPECT_TRUE(play.journal.empty());  // nothing of play before the bar is full
    // Brings the total to 3.1 s, just past the bar's 3 s.
    StepSeconds(0.6);
    EXPECT_EQ(ui().GetUI<UILoading>(), nullptr);
    const std::vector<std::string> order = {"UIMain",
                                            "OFFLINEManager",
                                            "CarManager.Init",
                                            "UIMain offers",
                                            "MapManager.LateInit",
                                            "GuideManager",
                                            "YX_bgm",
                                            "PipelineManager.UpdateMakeState",
                                            "UIMain late"};
    EXPECT_EQ(play.journal, order);
    // The panel's own closing came first: the camera was free again when the HUD opened.
    EXPECT_TRUE(play.cameraOnAtStart);
    StepSeconds(5);
    EXPECT_EQ(play.journal.size(), order.size());  // once
}

TEST_F(Loading, TheLastTextBeforePlayReadsOneHundredPercent) {
    // Reads the bar's text from inside the step that opens the main HUD, a moment a test stepping
    // whole frames cannot stop at. Expecting "100%" and not "(gone)" also means the panel is still
    // in the UI tree during that step.
    struct Watch final : GameStartup {
        Loading& test;
        std::string shown;
        explicit Watch(Loading& t) : test(t) { GameStartupSlot::Instance().served = this; }
        bool RunStartupStep(StartupStep) override { return false; }
        bool CreateWorldManager(WorldManager) override { return false; }
        bool RunPlayStartStep(PlayStartStep step) override {
            if (step == PlayStartStep::OpenMainHud)
                shown = test.Progress();
            return true;
        }
    } watch(*this);
    ui().OpenUI<UILoading>(UILevel::PopUp);
    StepSeconds(3.1);
    EXPECT_EQ(watch.shown, "100%");
}

TEST_F(Loading, TheBackKeyDoesNotCutStartUpShort) {
    JournaledPlayStart play(camera);
    ui().OpenUI<UILoading>(UILevel::PopUp);
    StepSeconds(1);
    sw::Input::Instance().PushBack();
    StepSeconds(0.1);
    EXPECT_NE(ui().GetUI<UILoading>(), nullptr);
    // The key must neither close the panel nor start play early; an empty journal covers the
    // second.
    EXPECT_TRUE(play.journal.empty());
    // 1 + 0.1 + 2.1 = 3.2 s in all, so the bar has filled in its usual time and all nine steps
    // have run.
    StepSeconds(2.1);
    EXPECT_EQ(play.journal.size(), 9u);
}

}  // namespace
}  // namespace Mirvane::test
