#pragma once
// A button that repeats while held (level-up buttons): it fires on the press, again 0.3 s
// later, 0.2 s after that, then every 0.05 s until the pointer is let go anywhere on the
// screen or the button is switched off or greyed out. Each firing plays "YX_LevelUp". Game
// time, and at most one firing a frame.
//
//     auto* hold = FindWidget<LongClickButton>(*panel, "BtnLevelUp");
//     hold->AddListener([this] { LevelUpOnce(); });
#include <functional>

#include "platform/ui/Button.h"

namespace Mirvane {

class LongClickButton : public sw::Button {
public:
    static constexpr float kFirstInterval = 0.3f;
    static constexpr float kIntervalStep = 0.1f;
    static constexpr float kFastestInterval = 0.05f;
    static constexpr double kTimeSlack = 1e-4;
    static constexpr const char* kSound = "YX_LevelUp";

    // The action repeated while held; replaces the one before. (The button's click listeners,
    // the panel's click sound among them, are Button::AddListener's.)
    void AddListener(std::function<void()> action) { _action = std::move(action); }
    using sw::Button::AddListener;

    bool held() const { return _isClick; }
    float interval() const { return _interval; }

    void OnPress(const sw::UiPointerEvent& e) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Fire();

    float _interval = kFirstInterval;
    std::function<void()> _action;
    bool _isClick = false;
    double _clickTime = 0;  // game time of the last firing
    int pointerId_ = 0;     // the pointer holding it
};

}  // namespace Mirvane
