#pragma once
// The soft finger: a pointing hand (and, with a mask, a dimmed screen with a ring) over the
// button the player should press next: a widget, or the screen point of an object in the shop.
// It follows its target while it moves, never takes the tap itself, and goes away on the next
// touch, or when its closing condition holds.
#include <functional>

#include "core/UIBase.h"
#include "platform/math/Vector.h"

namespace sw {
class UiImage;
}

namespace Mirvane {

enum class UIFingerType : int { None = 0, Mask = 1, UIItem = 2 };

class UIFingerWeakData : public sw::UiPanelData {
public:
    sw::Handle<sw::GameObject> Pos;  // the target
    sw::Vector3 Offset{0, -50, 0};
    bool Is3DObj = false;
    UIFingerType MaskType = UIFingerType::None;
    float SceleSize = 1;
    bool ShowFinger = true;
    std::function<bool()> action;  // closes the finger when it answers true
};

class UIFingerWeak : public UIBase {
public:
    // Where the finger points, in canvas units from the bottom-left; nothing when the target is
    // gone or off the screen.
    std::optional<sw::Vector2> TargetPoint() const;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void Update() override;

private:
    void Place();

    std::shared_ptr<UIFingerWeakData> data_;
    sw::UiImage* mask_ = nullptr;
    sw::Transform* ring_ = nullptr;
    sw::Transform* finger_ = nullptr;
    bool touchedAtOpen_ = false;
};

}  // namespace Mirvane
