/*
 * Connects the saved vibration switch, the platform's device calls and the renderer to the game.
 * The device facts are gathered in two stages in deviceInfo_: Init reads the system's, and the
 * rating adds the graphics driver's.
 */
#include "core/Util.h"

#include "core/Save.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"

namespace Mirvane {

void Util::Init() {
    ReadSystemFacts(deviceInfo_);
}

bool Util::IsEnableVibrate() const {
    return Save::Get(keys::Vibrate);
}

void Util::SetEnableVibrate(bool enabled) {
    Save::Set(keys::Vibrate, enabled);
}

void Util::Vibrate(VibrateType type) {
    // The switch is read on each call, so a change applies from the next vibration.
    if (IsEnableVibrate())
        sw::device::Vibrate(static_cast<int>(type));
}

bool Util::IsNetworkReachability() const {
    switch (sw::device::GetReachability()) {
        case sw::device::Reachability::CarrierData:
            sw::log::Info("当前网络环境:移动数据");
            return true;
        case sw::device::Reachability::LocalArea:
            sw::log::Info("当前网络环境:WIFI");
            return true;
        default:
            sw::log::Info("当前网络环境:无网络");
            return false;
    }
}

DevicePerformanceLevel Util::ModifySettingsBasedOnPerformance() {
    sw::Renderer& renderer = sw::Renderer::Instance();
    // Without a graphics device the rating runs on the facts already held.
    if (renderer.hasDevice())
        ReadGraphicsFacts(deviceInfo_, renderer.backend().facts());
    // Works on a copy, which SetSettings then hands back whole.
    sw::RenderSettings settings = renderer.settings();
    // The qualifier picks the free function; the bare name would find this method.
    DevicePerformanceLevel level = Mirvane::ModifySettingsBasedOnPerformance(deviceInfo_, settings);
    renderer.SetSettings(settings);
    return level;
}

}  // namespace Mirvane
