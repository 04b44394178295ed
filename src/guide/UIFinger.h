#pragma once
// The strong finger of the tutorial: the screen dims around the one button the player must
// press (four shades leave it lit), a ring circles it, and the finger stands on it; pressing the
// finger presses that button (its action), as many times as the step asks, then the finger closes.
#include <array>
#include <functional>
#include <optional>

#include "core/UIBase.h"
#include "guide/UIFingerWeak.h"
#include "platform/render/Canvas2D.h"

namespace sw {
class Button;
class UiImage;
}  // namespace sw

namespace Mirvane {

class UIFingerData : public sw::UiPanelData {
public:
    std::function<void()> OnClick;
    sw::Handle<sw::GameObject> Pos;
    sw::Vector3 Offset{};
    int ClickTimes = 1;
    bool Is3DObj = false;
    UIFingerType MaskType = UIFingerType::Mask;
};

class UIFinger : public UIBase {
public:
    int clicksLeft() const { return clicksLeft_; }

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void Update() override;

private:
    void Press();
    // The shades around the hole over the target (the whole screen when it has no place yet).
    void Spotlight(const std::optional<sw::Rect>& hole);

    std::shared_ptr<UIFingerData> data_;
    int clicksLeft_ = 0;
    sw::UiImage* mask_ = nullptr;  // clear: takes the touches off the finger
    std::array<sw::UiImage*, 4> shades_{};
    sw::Transform* ring_ = nullptr;
    sw::Button* finger_ = nullptr;
};

// A full-screen mask that takes every touch while a tutorial stage runs, so only the finger's
// button can be pressed.
class UIGuideMask : public UIBase {};

}  // namespace Mirvane
