#pragma once
// Rates the device from its graphics and system facts and picks the rendering quality.
#include <string>

#include "core/EnumNames.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSettings.h"

namespace Mirvane {

enum class DevicePerformanceLevel : int { Low = 0, Mid = 1, High = 2 };
enum class QualityLevel : int { Low = 0, Mid = 1, High = 2 };

template <>
struct EnumNames<DevicePerformanceLevel> {
    static constexpr std::string_view kTypeName = "DevicePerformanceLevel";
    static constexpr EnumEntry<DevicePerformanceLevel> kEntries[] = {
        {DevicePerformanceLevel::Low, "Low"},
        {DevicePerformanceLevel::Mid, "Mid"},
        {DevicePerformanceLevel::High, "High"}};
};
template <>
struct EnumNames<QualityLevel> {
    static constexpr std::string_view kTypeName = "QualityLevel";
    static constexpr EnumEntry<QualityLevel> kEntries[] = {
        {QualityLevel::Low, "Low"}, {QualityLevel::Mid, "Mid"}, {QualityLevel::High, "High"}};
};

// What the machine tells about itself. Graphics facts come from the GL context when there is
// one; a headless run leaves them at "unknown".
struct DeviceInfo {
    bool softwareRenderer = false;  // the processor draws (llvmpipe)
    int graphicsDeviceVendorID = 0;
    std::string graphicsDeviceName = "unknown";
    std::string graphicsDeviceType = "Null";
    int supportedRenderTargetCount = 0;
    bool supports2DArrayTextures = false;
    bool supports3DTextures = false;
    bool supportsComputeShaders = false;
    bool supportsRawShadowDepthSampling = false;
    bool supportsInstancing = false;
    bool supportsShadows = false;
    bool supportsSparseTextures = false;
    int graphicsMemorySize = 0;  // MB
    int processorCount = 0;
    int processorFrequency = 0;  // MHz
    std::string processorType = "unknown";
    int systemMemorySize = 0;  // MB
};

// The CPU and memory facts of this machine from /proc (graphics facts are left as they are).
void ReadSystemFacts(DeviceInfo& info, const std::string& cpuinfoPath = "/proc/cpuinfo",
                     const std::string& meminfoPath = "/proc/meminfo");

// Logs every fact it looks at, then rates: Intel graphics or fewer than five cores are Low;
// otherwise graphics memory and system memory decide.
DevicePerformanceLevel GetDevicePerformanceLevel(const DeviceInfo& info);

// The graphics facts of the driver, in the rating's terms: the PCI vendor id from the vendor's
// name (GL names no number), the renderer string, the limits and the dedicated memory.
void ReadGraphicsFacts(DeviceInfo& info, const sw::GpuFacts& gpu);

// Applies a quality level's row to the renderer's settings (vsync stays as it was at Mid).
void SetQualitySettings(QualityLevel level, sw::RenderSettings& settings);

// The highest level a software rasteriser keeps: a frame of the full shop at 1080x1920 stays
// within its 8 ms only without anti-aliasing and shadows.
inline constexpr DevicePerformanceLevel kSoftwareRendererCeiling = DevicePerformanceLevel::Low;

// Rates the device (no higher than kSoftwareRendererCeiling when the processor draws), logs
// "最终设备评级:" and the level, and applies the matching quality.
DevicePerformanceLevel ModifySettingsBasedOnPerformance(const DeviceInfo& info,
                                                        sw::RenderSettings& settings);

}  // namespace Mirvane
