/*
 * Turns hardware facts into a performance level and applies the matching render quality.
 * ReadSystemFacts and ReadGraphicsFacts fill separate parts of one DeviceInfo, in either order,
 * and both must run before ModifySettingsBasedOnPerformance for the rating to see the machine's
 * values. That function rates the facts, lowers the result if need be when the processor draws,
 * and updates the caller's settings.
 */
#include "core/DeviceProfile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/Log.h"

namespace Mirvane {
namespace {

constexpr int kIntelVendorId = 32902;  // 0x8086

std::string Bool(bool b) {
    return b ? "True" : "False";
}

std::string Trim(std::string s) {
    auto start = s.find_first_not_of(" \t");
    auto end = s.find_last_not_of(" \t\r\n");
    return start == std::string::npos ? std::string() : s.substr(start, end - start + 1);
}

}  // namespace

void ReadSystemFacts(DeviceInfo& info, const std::string& cpuinfoPath,
                     const std::string& meminfoPath) {
    int processors = 0;
    std::ifstream cpu(cpuinfoPath);
    for (std::string line; std::getline(cpu, line);) {
        auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string key = Trim(line.substr(0, colon));
        std::string value = Trim(line.substr(colon + 1));
        // The count goes up once per "processor" line, while model and frequency keep the first
        // value found, and one already set in info is kept too. The frequency loses its fraction:
        // "2400.5" becomes 2400.
        if (key == "processor")
            ++processors;
        else if (key == "model name" && info.processorType == "unknown")
            info.processorType = value;
        else if (key == "cpu MHz" && info.processorFrequency == 0)
            info.processorFrequency = static_cast<int>(std::strtod(value.c_str(), nullptr));
    }
    // Without a "processor" line the standard library's count is used; it may be 0 when unknown,
    // which rates Low.
    info.processorCount =
        processors > 0 ? processors : static_cast<int>(std::thread::hardware_concurrency());

    std::ifstream mem(meminfoPath);
    for (std::string line; std::getline(mem, line);) {
        if (line.rfind("MemTotal:", 0) != 0)
            continue;
        std::istringstream in(line.substr(9));
        long kb = 0;
        in >> kb;
        // MemTotal is in kB and the division rounds down, so 8000000 kB gives 7812, just under the
        // 8000 that High needs.
        info.systemMemorySize = static_cast<int>(kb / 1024);
    }
}

DevicePerformanceLevel GetDevicePerformanceLevel(const DeviceInfo& d) {
    using sw::log::Info;
    Info("显卡ID:" + std::to_string(d.graphicsDeviceVendorID));
    Info("显卡名称:" + d.graphicsDeviceName);
    Info("显卡类型:" + d.graphicsDeviceType);
    Info("支持渲染多少目标纹理:" + std::to_string(d.supportedRenderTargetCount));
    Info("是否支持2D数组纹理:" + Bool(d.supports2DArrayTextures));
    Info("是否支持3D（体积）纹理:" + Bool(d.supports3DTextures));
    Info("是否支持计算着色器:" + Bool(d.supportsComputeShaders));
    Info("是否支持阴影深度:" + Bool(d.supportsRawShadowDepthSampling));
    Info("是否支持实例化GPU的Draw Call:" + Bool(d.supportsInstancing));
    Info("是否支持内置阴影:" + Bool(d.supportsShadows));
    Info("是否支持稀疏纹理:" + Bool(d.supportsSparseTextures));
    // Intel graphics end the rating here, so processor and memory facts are neither logged nor
    // weighed.
    if (d.graphicsDeviceVendorID == kIntelVendorId)
        return DevicePerformanceLevel::Low;

    Info("CPU核心数:" + std::to_string(d.processorCount));
    Info("CPU主频:" + std::to_string(d.processorFrequency));
    Info("CPU名称:" + d.processorType);
    if (d.processorCount < 5)
        return DevicePerformanceLevel::Low;

    Info("显存:" + std::to_string(d.graphicsMemorySize));
    Info("内存:" + std::to_string(d.systemMemorySize));
    // High needs both limits: 4096 MB of graphics memory with 7812 MB of system memory gives Mid,
    // and 3000 with 16000 also gives Mid. Below 2000 MB of graphics memory the system memory no
    // longer matters.
    const int g = d.graphicsMemorySize, m = d.systemMemorySize;
    if (g >= 4000) {
        if (m >= 8000)
            return DevicePerformanceLevel::High;
        return m >= 4096 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
    }
    if (g >= 2000)
        return m >= 4096 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
    return DevicePerformanceLevel::Low;
}

void ReadGraphicsFacts(DeviceInfo& info, const sw::GpuFacts& gpu) {
    struct Vendor {
        const char* name;
        int pciId;
    };
    // PCI vendor ids of the names GL drivers give.
    constexpr Vendor kVendors[] = {
        {"Intel", kIntelVendorId}, {"NVIDIA", 4318}, {"AMD", 4098},         {"ATI", 4098},
        {"Qualcomm", 20803},       {"ARM", 5045},    {"Imagination", 4112}, {"Apple", 4203}};
    // Cleared first, so a vendor that matches no entry ends as 0 instead of keeping an old id. The
    // match is a case-sensitive substring search, and the first entry found wins.
    info.graphicsDeviceVendorID = 0;
    for (const Vendor& v : kVendors)
        if (gpu.vendor.find(v.name) != std::string::npos) {
            info.graphicsDeviceVendorID = v.pciId;
            break;
        }
    info.graphicsDeviceName = gpu.renderer.empty() ? "unknown" : gpu.renderer;
    info.graphicsDeviceType = gpu.version.empty() ? "Null" : gpu.version;
    info.supportedRenderTargetCount = gpu.maxDrawBuffers;
    info.supports2DArrayTextures = gpu.arrayTextures;
    info.supports3DTextures = gpu.textures3D;
    info.supportsComputeShaders = gpu.computeShaders;
    info.supportsRawShadowDepthSampling = gpu.shadowSamplers;
    info.supportsInstancing = gpu.instancing;
    info.supportsShadows = gpu.shadowSamplers;
    info.supportsSparseTextures = gpu.sparseTextures;
    info.graphicsMemorySize = gpu.memoryMegabytes;
    info.softwareRenderer = gpu.software;
}

void SetQualitySettings(QualityLevel level, sw::RenderSettings& settings) {
    // The renderer's quality table is the game's: Low, Mid and High row for row.
    settings = sw::ApplyQuality(settings, static_cast<sw::QualityTier>(level));
}

DevicePerformanceLevel ModifySettingsBasedOnPerformance(const DeviceInfo& info,
                                                        sw::RenderSettings& settings) {
    DevicePerformanceLevel level = GetDevicePerformanceLevel(info);
    // The levels compare by their numbers, Low 0 to High 2, so this step can only lower the
    // rating: High becomes Low under the current ceiling.
    if (info.softwareRenderer && level > kSoftwareRendererCeiling) {
        sw::log::Info("软件渲染, 设备评级降为:" + EnumString(kSoftwareRendererCeiling));
        level = kSoftwareRendererCeiling;
    }
    sw::log::Info("最终设备评级:" + EnumString(level));
    // The cast relies on both enumerations giving the same number to the same level.
    SetQualitySettings(static_cast<QualityLevel>(level), settings);
    return level;
}

}  // namespace Mirvane
