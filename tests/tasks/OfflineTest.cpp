// The takings of the time away: the clock, the cap, the amount, and the stamp kept while playing.
#include <gtest/gtest.h>

#include "core/Save.h"
#include "core/TimeTool.h"
#include "core/UIManager.h"
#include "offline/OFFLINEManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/RulesWorld.h"
#include "tasks/PanelProbe.h"

namespace Mirvane {

class UIOFFLINEINCOME : public UIBase {
public:
    static inline int opened = 0;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override {
        UIBase::OnInit(data);
        ++opened;
    }
};
SW_REGISTER_COMPONENT(UIOFFLINEINCOME);

namespace {

struct Offline : test::RulesWorld {
    void SetUp() override {
        test::WritePanelTemplate(data, "UIOFFLINEINCOME");
        UIOFFLINEINCOME::opened = 0;
    }
    // The game was last running `secondsAgo` before this start.
    void StampedAgo(double secondsAgo) {
        auto before = Run();
        wall->Advance(-secondsAgo);
        OFFLINEManager::Instance().Stamp();
        wall->Advance(secondsAgo);
    }
};

TEST_F(Offline, TheTimeAwayIsCappedAndTheOfferWaitsForTenMinutes) {
    struct Case {
        double away;
        int counted;
        bool offered;
    };
    for (Case c : {Case{540, 540, false}, Case{601, 601, true}, Case{5 * 3600, 7200, true},
                   Case{-300, -300, false}}) {
        SCOPED_TRACE(c.away);
        saveStore->DeleteAll();
        UIOFFLINEINCOME::opened = 0;
        StampedAgo(c.away);
        auto run = Run();
        EXPECT_EQ(OFFLINEManager::Instance().OffLineTime(), c.counted);
        OFFLINEManager::Instance().Init();
        EXPECT_EQ(UIOFFLINEINCOME::opened, c.offered ? 1 : 0);
    }
}

TEST_F(Offline, AFirstStartOffersNothing) {
    auto run = Run();
    EXPECT_EQ(OFFLINEManager::Instance().OffLineTime(), 0);
    OFFLINEManager::Instance().Init();
    EXPECT_EQ(UIOFFLINEINCOME::opened, 0);
}

TEST_F(Offline, PlayingStampsEverySecondSoTheNextStartCountsFromTheLastOne) {
    StampedAgo(3 * 3600);
    auto run = Run();
    OFFLINEManager::Instance().Init();
    run->StepSeconds(1.5);
    wall->Advance(1.5);
    run->StepSeconds(0.5);
    const double stamp = Save::Get(keys::GetOfflineTime);
    const double now = TimeTool::NowTime2Double(run->world().time());
    EXPECT_NEAR(now - stamp, 0, 1.01);
    EXPECT_LE(OFFLINEManager::Instance().OffLineTime(), 1);
}

TEST_F(Offline, TheTakingsCountWholeMinutes) {
    struct Case {
        ShopFigures shop;
        int seconds;
        double takings;
    };
    const ShopFigures example{10, 5, 2, 3, 4};  // (10 x 30 + 4 x 5) x 0.01 a minute
    for (Case c : {Case{example, 30 * 60, 96}, Case{example, 30 * 60 + 59, 96},
                   Case{example, 10 * 60 + 1, 32}, Case{example, 59, 0}, Case{example, -600, 0},
                   Case{{10, 5, 4, 3, 4}, 30 * 60, 186}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_NEAR(OfflineIncome(c.shop, c.seconds), c.takings, 1e-3);
    }
}

}  // namespace
}  // namespace Mirvane
