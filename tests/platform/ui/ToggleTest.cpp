/*
 * Checks that toggles sharing a group act as one exclusive choice, and how that rule loosens when
 * switching off is allowed or a toggle leaves the group. Taps go through the input queue to the
 * tabs, the group settles which toggle is on, and each toggle's listener appends its index and new
 * state to one shared list. Tests compare that list as well as the states, so the order of
 * notifications is checked too.
 */
#include <vector>

#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetFixture.h"

namespace sw::test {
namespace {

// Three tabs side by side in one group, each with a checkmark image over its background.
class ToggleTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* row = Widget("Tabs", {900, 200});
        group_ = row->AddComponent<ToggleGroup>();
        // The tabs' centres lie at -300, 0 and 300 and each is 250 wide, so there are gaps of 50
        // and a tap at one centre cannot land on a neighbour.
        for (int i = 0; i < 3; ++i) {
            GameObject* tab = Panel("Tab" + std::to_string(i), {250, 150},
                                    {static_cast<float>(i - 1) * 300, 0}, &row->transform());
            GameObject* mark = Panel("Check", {80, 80}, {}, &tab->transform());
            auto* t = tab->AddComponent<Toggle>();
            t->SetCheckmark(mark->GetComponent<UiImage>());
            t->SetGroup(group_);
            t->AddListener([this, i](bool on) { heard_.push_back({i, on}); });
            toggles_.push_back(t);
        }
        Step();  // the group's Start: one tab comes on
        // Whatever the listeners heard while the group settled is dropped, so a test sees just the
        // changes its own clicks cause.
        heard_.clear();
    }
    void Click(int i) { Tap(Center(toggles_[static_cast<size_t>(i)]->gameObject())); }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (Toggle* t : toggles_)
            s.push_back(t->isOn());
        return s;
    }

    struct Heard {
        int toggle;
        bool on;
        bool operator==(const Heard&) const = default;
    };
    ToggleGroup* group_ = nullptr;
    std::vector<Toggle*> toggles_;
    std::vector<Heard> heard_;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneOnThroughClicks) {
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false})) << "the first comes on at start";
    struct Case {
        int click;
        std::vector<bool> after;
        std::vector<Heard> heard;
    };
    // The cases run in sequence on the same group, each starting from the state the one before
    // left. The toggle going off is heard before the one coming on, and a click that changes
    // nothing is not heard.
    const Case cases[] = {
        {1, {false, true, false}, {{0, false}, {1, true}}},
        {1, {false, true, false}, {}},  // the one on stays on
        {2, {false, false, true}, {{1, false}, {2, true}}},
        {0, {true, false, false}, {{2, false}, {0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        heard_.clear();
        Click(c.click);
        EXPECT_EQ(States(), c.after);
        EXPECT_EQ(heard_, c.heard);
        for (size_t i = 0; i < toggles_.size(); ++i)
            EXPECT_EQ(toggles_[i]->checkmark()->enabled(), c.after[i]) << "checkmark " << i;
    }
}

TEST_F(ToggleTest, WithSwitchingOffAllowedTheLastOneGoesOff) {
    group_->SetAllowSwitchOff(true);
    Click(0);
    // Toggle 0 was on from the start, so this one click would be refused under the default rule.
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group_->AnyTogglesOn());
    Click(2);
    EXPECT_EQ(group_->ActiveToggles(), (std::vector<Toggle*>{toggles_[2]}));
}

TEST_F(ToggleTest, ALockedToggleIgnoresClicksAndAToggleLeavingItsGroupIsFree) {
    toggles_[1]->SetInteractable(false);
    Click(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(heard_.empty());

    // Out of the group, two can be on and one can be switched off.
    toggles_[2]->SetGroup(nullptr);
    Click(2);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    Click(2);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    // A hidden member leaves the group: it keeps its state, and the group's rule applies to
    // the ones still shown.
    toggles_[0]->gameObject().SetActive(false);
    toggles_[1]->SetInteractable(true);
    // With toggle 0 hidden, the first click turns toggle 1 on without putting 0 off. The second
    // tries to switch 1 off and is refused, as it is the only one on among the members left.
    Click(1);
    Click(1);
    EXPECT_TRUE(toggles_[0]->isOn());
    EXPECT_TRUE(toggles_[1]->isOn()) << "the only one on in the group stays on";
    EXPECT_EQ(group_->ActiveToggles(), (std::vector<Toggle*>{toggles_[1]}));
}

}  // namespace
}  // namespace sw::test
