// The loading panel: the bar's 3 s, then the play start's steps in their order, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/CameraTouch.h"
#include "core/GameEntry.h"
#include "core/GameManager.h"
#include "platform/ui/UiText.h"
#include "ui/UILoading.h"

namespace Mirvane::test {
namespace {

struct CameraStub final : CameraTouch {
    bool on = false;
    CameraStub() { CameraTouchSlot::Instance().served = this; }
    bool IsEnableCameraTouch() const override { return on; }
    void EnableCameraTouch(bool enable) override { on = enable; }
};

// Every play-start step notes its name (and what the screen showed) in a journal; the game's own
// steps come back afterwards.
struct JournaledPlayStart {
    PlayStartHooks saved = PlayStartHooks::Get();
    std::vector<std::string> journal;
    bool cameraOnAtStart = false;
    explicit JournaledPlayStart(CameraStub& camera) {
        PlayStartHooks& hooks = PlayStartHooks::Get();
        auto note = [this](const char* name) {
            return [this, name] { journal.emplace_back(name); };
        };
        hooks.openMainHud = [this, &camera] {
            journal.emplace_back("UIMain");
            cameraOnAtStart = camera.on;
        };
        hooks.offlineIncome = note("OFFLINEManager");
        hooks.carInit = note("CarManager.Init");
        hooks.hudOffers = note("UIMain offers");
        hooks.mapLateInit = note("MapManager.LateInit");
        hooks.guide = note("GuideManager");
        hooks.music = note("YX_bgm");
        hooks.productionCatchUp = note("PipelineManager.UpdateMakeState");
        hooks.hudLateInit = note("UIMain late");
    }
    ~JournaledPlayStart() { PlayStartHooks::Get() = saved; }
};

struct Loading : ShellWorld {
    CameraStub camera;
    std::string Progress() {
        sw::Transform* t = ui().GetUIRoot().Find("PopUpLevel/UILoading/Bg/texProgress");
        return t ? t->gameObject().GetComponent<sw::UiText>()->text() : "(gone)";
    }
    static int Percent(const std::string& text) { return std::stoi(text); }
};

TEST_F(Loading, TheBarFillsOverThreeSecondsThenPlayStartsInItsOrderOnce) {
    JournaledPlayStart play(camera);
    camera.on = true;
    ASSERT_TRUE(StartupHooks::Get().openLoading) << "start-up's loading step is not wired";
    StartupHooks::Get().openLoading();
    ASSERT_NE(ui().GetUI<UILoading>(), nullptr);
    EXPECT_FALSE(camera.on);  // the loading screen holds the shop still
    EXPECT_EQ(Progress(), "0%");
    int last = 0;
    for (double t = 0.5; t < 2.9; t += 0.5) {
        StepSeconds(0.5);
        SCOPED_TRACE(t);
        const int percent = Percent(Progress());
        EXPECT_GT(percent, last);
        EXPECT_LT(percent, 100);
        last = percent;
    }
    EXPECT_TRUE(play.journal.empty());  // nothing of play before the bar is full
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
    JournaledPlayStart play(camera);
    std::string shown;
    PlayStartHooks::Get().openMainHud = [&] { shown = Progress(); };
    ui().OpenUI<UILoading>(UILevel::PopUp);
    StepSeconds(3.1);
    EXPECT_EQ(shown, "100%");
}

TEST_F(Loading, TheBackKeyDoesNotCutStartUpShort) {
    JournaledPlayStart play(camera);
    ui().OpenUI<UILoading>(UILevel::PopUp);
    StepSeconds(1);
    sw::Input::Instance().PushBack();
    StepSeconds(0.1);
    EXPECT_NE(ui().GetUI<UILoading>(), nullptr);
    EXPECT_TRUE(play.journal.empty());
    StepSeconds(2.1);
    EXPECT_EQ(play.journal.size(), 9u);
}

}  // namespace
}  // namespace Mirvane::test
