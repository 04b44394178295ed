/*
 * Holds a LongClickButton down with a simulated mouse and checks when it fires and when it stops.
 * The fixture's listener stores the game time of each firing in fired_, and a counting audio
 * backend stores each sound asked for in sounds_. The tests press, step the world frame by frame
 * and compare the gaps or counts. Both lists are shared by the cases of a test, so they are
 * cleared where a case depends on them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "core/AudioManager.h"
#include "core/LongClickButton.h"

namespace Mirvane::test {
namespace {

// Counts the sounds asked for; plays nothing.
class CountingAudio : public sw::AudioBackend {
public:
    // Keeps a reference to the fixture's list, because the backend itself is handed over to
    // AudioManager while the test still has to read the names.
    explicit CountingAudio(std::vector<std::string>& played) : played_(played) {}
    void PlayMusic(const std::string&, bool, std::function<void()>) override {}
    void StopMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    bool IsMusicPlaying() const override { return false; }
    std::string CurrentMusic() const override { return {}; }
    sw::SoundHandle PlaySound(const std::string& name, bool) override {
        played_.push_back(name);
        // The size after the push gives the handles 1, 2, 3 and so on, so no two sounds share one.
        return played_.size();
    }
    void StopSound(sw::SoundHandle) override {}
    void StopAllSounds() override {}
    void SetMusicVolume(float) override {}
    void SetSoundVolume(float) override {}

private:
    std::vector<std::string>& played_;
};

// A level-up button in the middle of the HUD, held with the mouse.
class LongClick : public UiWorld {
protected:
    LongClick() {
        AudioManager::Instance().SetBackend(std::make_unique<CountingAudio>(sounds_));
        GameObject* object = Widget("BtnLevelUp", {300, 120});
        button_ = object->AddComponent<LongClickButton>();
        // Game time is recorded, not real time, so the expected gaps are the same at every time
        // scale.
        button_->AddListener([this] { fired_.push_back(world().time().time()); });
    }
    // The game times between one firing and the next.
    std::vector<double> Gaps() const {
        // Gives one gap fewer than there are firings; starting at 1 also makes none or one firing
        // yield an empty list.
        std::vector<double> gaps;
        for (size_t i = 1; i < fired_.size(); ++i)
            gaps.push_back(fired_[i] - fired_[i - 1]);
        return gaps;
    }

    LongClickButton* button_ = nullptr;
    std::vector<double> fired_;
    std::vector<std::string> sounds_;
    const sw::Vector2 elsewhere_{60, 1800};  // the bottom-left corner, far from the button
};

TEST_F(LongClick, HoldingFiresOnThePressThenAfterPointThreePointTwoAndEveryPointOhFive) {
    struct Case {
        double fps;
        float timeScale;
    };
    const Case cases[] = {{60, 1}, {30, 1}, {144, 1}, {20, 1}, {60, 0.5f}, {60, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fps << " fps, time scale " << c.timeScale);
        fired_.clear();
        sounds_.clear();
        world().time().SetTimeScale(c.timeScale);
        double dt = 1 / c.fps;
        double gameFrame = dt * c.timeScale;
        Press(Centre(button_->gameObject()));
        // One frame delivers the press, and the first firing must come within it.
        Step(dt, dt);
        ASSERT_EQ(fired_.size(), 1u) << "fires on the press";
        // At time scale 0.5 this steps two real seconds, at 2 half a second.
        Step(1.0 / c.timeScale, dt);  // a second of game time held
        // 0.3, 0.2, then 0.05: each as soon as a frame reaches it, and never twice a frame.
        std::vector<double> gaps = Gaps();
        // The first four gaps add up to 0.3 + 0.2 + 0.05 + 0.05 = 0.6, well inside the second
        // held.
        ASSERT_GE(gaps.size(), 4u);
        for (size_t i = 0; i < gaps.size(); ++i) {
            // A firing can only land on a frame. At 30 fps a frame is 0.0333, so a 0.05 gap
            // becomes 0.0667, inside the allowed 0.05 to 0.0833. The 1e-4 absorbs rounding in the
            // summed times.
            double interval = i == 0 ? 0.3 : i == 1 ? 0.2 : 0.05;
            double least = std::max(interval, gameFrame);
            EXPECT_GE(gaps[i], least - 1e-4) << "gap " << i;
            EXPECT_LT(gaps[i], least + gameFrame - 1e-4) << "gap " << i;  // not a frame late
        }
        EXPECT_EQ(sounds_.size(), fired_.size());
        // Lets go and steps a frame so the next case begins with a fresh press.
        Release(elsewhere_);
        Step(dt, dt);
    }
    EXPECT_EQ(sounds_.front(), "YX_LevelUp");
}

TEST_F(LongClick, LettingGoAnywhereOrSwitchingTheButtonOffStopsItAtOnce) {
    struct Case {
        const char* how;
        std::function<void()> stop;
    };
    const Case cases[] = {
        {"released far away", [&] { Release(elsewhere_); }},
        {"greyed out", [&] { button_->SetInteractable(false); }},
        {"hidden", [&] { button_->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Undoes what the previous case left behind, since a hidden or greyed-out button would not
        // take the press.
        button_->gameObject().SetActive(true);
        button_->SetInteractable(true);
        fired_.clear();
        Press(Centre(button_->gameObject()));
        // By then it has fired at about 0, 0.3 and 0.5, and after that every 0.05, so at least
        // three firings are certain.
        Step(0.6);  // into the fast repeats
        size_t before = fired_.size();
        ASSERT_GE(before, 3u);
        c.stop();
        Step(1.0 / 60);  // the frame the stop lands in fires nothing more
        EXPECT_EQ(fired_.size(), before);
        EXPECT_FALSE(button_->held());
        // In the greyed-out and hidden cases the mouse is still down until here. The second that
        // follows shows that nothing starts again.
        Release(elsewhere_);
        Step(1);
        EXPECT_EQ(fired_.size(), before);
    }
}

}  // namespace
}  // namespace Mirvane::test
