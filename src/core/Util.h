#pragma once
// Shared operations held in the registry: vibration, the network state, the device rating, and
// the panels' entrance and exit animations (UiAnimations.cpp).
#include <functional>

#include "core/DeviceProfile.h"
#include "platform/scene/Singleton.h"
#include "platform/tween/Tween.h"

namespace sw {
class Transform;
class UiImage;
}  // namespace sw

namespace Mirvane {

// The value is the vibration length in milliseconds.
enum class VibrateType : int { Tap = 5, PEEK = 10, POP = 50, NORMAL = 100 };

class Util : public sw::Singleton<Util> {
public:
    // The "Vibrate" save key, default on; the settings panel switches it.
    bool IsEnableVibrate() const;
    void SetEnableVibrate(bool enabled);
    void Vibrate(VibrateType type);

    // True on carrier data or a local network; logs which.
    bool IsNetworkReachability() const;

    // The device facts the rating reads: the processor and memory from the start, the graphics
    // facts from the renderer's driver when the rating runs.
    DeviceInfo& deviceInfo() { return deviceInfo_; }
    // Rates the device and sets the renderer's quality to the matching row.
    DevicePerformanceLevel ModifySettingsBasedOnPerformance();

    // Panel animations, all on unscaled time so they keep their pace at any game speed. Positions
    // are local to the moved object's parent; its fade group is added when missing.
    using Action = std::function<void()>;
    // A dimming mask from clear to `to` (linear).
    static void FadeMaskIn(sw::UiImage& mask, float to, float seconds);
    // Pops in from nothing with an overshoot (1.1, 0.96, 1).
    static sw::tween::Sequence DoScale(sw::Transform& transBg, Action onUpdate = {},
                                       Action onComplete = {});
    // The dimming mask fades to `fade` as the body pops in.
    static sw::tween::Sequence DoScaleWithMask(sw::UiImage& imgMask, sw::Transform& transBg,
                                               float fade, Action onUpdate = {},
                                               Action onComplete = {});
    // Fades and shrinks away.
    static void DoHide(sw::Transform& transBg, Action onComplete = {});
    static void DoHideWithMask(sw::UiImage& imgMask, sw::Transform& transBg,
                               Action onComplete = {});
    // Rises from below the screen with a bounce (30, -12, 0).
    static sw::tween::Sequence DoMoveUp(sw::Transform& transBg, Action onComplete = {});
    // Rises from below the screen straight to y.
    static sw::tween::Sequence DoMoveUp(sw::Transform& transBg, float y, Action onComplete = {});
    static sw::tween::Sequence DoMoveUpWithMask(sw::UiImage& imgMask, sw::Transform& transBg,
                                                float fade, Action onComplete = {});
    // Sinks back below the screen, fading.
    static void DoMoveUpBack(sw::Transform& transBg, Action onComplete = {});
    static void DoMoveUpBackWithMask(sw::UiImage& imgMask, sw::Transform& transBg,
                                     Action onComplete = {});

protected:
    void Init() override;

private:
    DeviceInfo deviceInfo_;
};

}  // namespace Mirvane
