#pragma once
// Shared operations held in the registry: vibration, the network state, the device rating.
#include "core/DeviceProfile.h"
#include "platform/scene/Singleton.h"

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

protected:
    void Init() override;

private:
    DeviceInfo deviceInfo_;
};

}  // namespace Mirvane
