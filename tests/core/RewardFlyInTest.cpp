#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/RewardFlyIn.h"
#include "platform/base/Random.h"

namespace Mirvane::test {
namespace {

// The HUD's money pill sits in the top bar, anchored to its left end, as a HUD counter does:
// its local position is not a place under the HUD's middle.
class RewardFlyIn : public UiWorld {
protected:
    RewardFlyIn() {
        GameObject* bar = Widget("TopBar", {1080, 200}, {0, -100}, nullptr, {0.5f, 1});
        pill_ = Widget("MoneyPill", {220, 80}, {160, 0}, &bar->transform(), {0, 0.5f});
        for (const char* pool : {"TX_AddMoney", "TX_AddDiamond"})
            PoolManager::Instance().CreateNewPool(pool, 0, [this](sw::Transform& parent) {
                GameObject* icon = world().CreateGameObject("Icon", &parent);
                icon->AddComponent<sw::RectTransform>()->SetSizeDelta({96, 96});
                icon->AddComponent<sw::UiImage>()->SetRaycastTarget(false);
                made_.push_back(icon);
                return icon->AddComponent<RewardIcon>();
            });
        refreshes_ = EventManager::Instance().Register(
            EventID::RefreshDataUI, [this](int, const sw::EventArgs&) { ++refreshCount_; });
    }
    size_t ActiveIcons() const {
        size_t n = 0;
        for (GameObject* icon : made_)
            n += icon->activeSelf() ? 1 : 0;
        return n;
    }

    GameObject* pill_ = nullptr;
    std::vector<GameObject*> made_;  // in the order the fly-in asked for them: icon 0 first
    int refreshCount_ = 0;
    EventManager::Registration refreshes_;
};

// Icon 0 bursts out for 0.6 s and flies home for 1 s.
constexpr double kFirstLanding = 1.6;

TEST_F(RewardFlyIn, ThirtyIconsPayOnceWhenTheFirstLandsOnTheTargetThenAllGoBack) {
    sw::RandomStream rulesBefore = sw::random::Rules();
    int paid = 0;
    sw::Vector2 firstAt, pillAt;
    DoRewardAnim(
        "TX_AddMoney", pill_->transform(),
        [&] {
            ++paid;
            firstAt = Centre(*made_[0]);
            pillAt = Centre(*pill_);
        },
        true, 30);
    ASSERT_EQ(made_.size(), 30u);
    // They start in the middle of the screen, over everything the HUD holds.
    EXPECT_NEAR(Centre(*made_[0]).x, 540, 0.5);
    EXPECT_NEAR(Centre(*made_[0]).y, 960, 0.5);
    EXPECT_EQ(hud().GetChild(hud().childCount() - 1), &made_.back()->transform());

    Step(kFirstLanding - 0.05);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(refreshCount_, 0);
    Step(0.1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(refreshCount_, 1);
    EXPECT_NEAR(firstAt.x, pillAt.x, 1);
    EXPECT_NEAR(firstAt.y, pillAt.y, 1);

    Step(4);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(refreshCount_, 1);
    EXPECT_EQ(ActiveIcons(), 0u);
    EXPECT_EQ(PoolManager::Instance().ParkedCount("TX_AddMoney"), 30u);
    // The scatter is a look: the rules' stream is where it was.
    EXPECT_EQ(rulesBefore.Range(0, 1 << 30), sw::random::Rules().Range(0, 1 << 30));
}

TEST_F(RewardFlyIn, IconsGoBackAsTheyLandWithoutBounceAndAfterItWith) {
    struct Case {
        bool bounce;
        double stillOut, allBack;  // seconds after the start
    };
    // The last icon lands 29 x 0.01 s after the first; the bounce takes 0.075 x (5+4+3+2+1) s.
    const Case cases[] = {{false, 1.85, 1.95}, {true, 2.95, 3.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounce ? "bounce" : "no bounce");
        DoRewardAnim("TX_AddDiamond", pill_->transform(), {}, c.bounce, 30);
        Step(c.stillOut);
        EXPECT_GT(ActiveIcons(), 0u);
        Step(c.allBack - c.stillOut);
        EXPECT_EQ(ActiveIcons(), 0u);
    }
}

TEST_F(RewardFlyIn, TwoFlyInsEachPayTheirOwnOnceAndAtNormalSpeedInASlowedGame) {
    world().time().SetTimeScale(0.1f);
    int money = 0, diamonds = 0;
    DoRewardAnim(
        "TX_AddMoney", pill_->transform(), [&] { ++money; }, true, 30);
    Step(0.3);
    DoRewardAnim(
        "TX_AddDiamond", pill_->transform(), [&] { ++diamonds; }, true, 30);
    Step(kFirstLanding - 0.3 + 0.05);
    EXPECT_EQ(money, 1);
    EXPECT_EQ(diamonds, 0);
    Step(0.3);
    EXPECT_EQ(money, 1);
    EXPECT_EQ(diamonds, 1);
    EXPECT_EQ(refreshCount_, 2);
    Step(4);
    EXPECT_EQ(money + diamonds, 2);
    EXPECT_EQ(ActiveIcons(), 0u);
}

}  // namespace
}  // namespace Mirvane::test
