#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/DeviceProfile.h"
#include "platform/base/Log.h"

namespace Mirvane {
namespace {

DeviceInfo Device(int vendor, int cores, int gpuMb, int ramMb) {
    DeviceInfo d;
    d.graphicsDeviceVendorID = vendor;
    d.processorCount = cores;
    d.graphicsMemorySize = gpuMb;
    d.systemMemorySize = ramMb;
    return d;
}

TEST(DeviceProfile, RatesByVendorCoresAndMemory) {
    using L = DevicePerformanceLevel;
    struct Case {
        DeviceInfo device;
        L expected;
    };
    const Case cases[] = {
        {Device(32902, 16, 16000, 32000), L::Low},  // Intel whatever its memory
        {Device(4318, 4, 8000, 16000), L::Low},     // four cores
        {Device(4318, 5, 8000, 16000), L::High},    // five cores: memory decides
        {Device(4318, 8, 3999, 16000), L::Mid},    {Device(4318, 8, 4000, 7999), L::Mid},
        {Device(4318, 8, 4000, 8000), L::High},    {Device(4318, 8, 4000, 4095), L::Low},
        {Device(4318, 8, 2000, 4096), L::Mid},     {Device(4318, 8, 2000, 4095), L::Low},
        {Device(4318, 8, 1999, 64000), L::Low},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDevicePerformanceLevel(c.device), c.expected)
            << c.device.graphicsDeviceVendorID << " " << c.device.processorCount << " "
            << c.device.graphicsMemorySize << " " << c.device.systemMemorySize;
}

TEST(DeviceProfile, LogsTheFactsItReadAndTheFinalRating) {
    sw::LogCapture log;
    QualitySettings settings;
    EXPECT_EQ(ModifySettingsBasedOnPerformance(Device(4318, 8, 4000, 8000), settings),
              DevicePerformanceLevel::High);
    EXPECT_TRUE(log.Contains("显卡ID:4318"));
    EXPECT_TRUE(log.Contains("CPU核心数:8"));
    EXPECT_TRUE(log.Contains("内存:8000"));
    EXPECT_TRUE(log.Contains(sw::LogLevel::Info, "最终设备评级:High"));
    EXPECT_EQ(settings.antiAliasing, 8);
    EXPECT_EQ(settings.shadows, ShadowMode::All);

    sw::LogCapture intel;
    GetDevicePerformanceLevel(Device(32902, 8, 0, 0));
    EXPECT_FALSE(intel.Contains("CPU核心数"));  // rated before the processor is looked at
}

TEST(DeviceProfile, QualityTable) {
    QualitySettings s;
    s.vSyncCount = 1;
    SetQualitySettings(QualityLevel::Mid, s);
    EXPECT_EQ(s.antiAliasing, 2);
    EXPECT_EQ(s.shadows, ShadowMode::HardOnly);
    EXPECT_EQ(s.vSyncCount, 1);  // Mid leaves vsync alone
    SetQualitySettings(QualityLevel::Low, s);
    EXPECT_EQ(s.antiAliasing, 0);
    EXPECT_EQ(s.shadows, ShadowMode::Disabled);
    EXPECT_EQ(s.vSyncCount, 0);
    EXPECT_EQ(s.shadowResolution, ShadowResolution::Medium);  // Low leaves the resolution alone
}

TEST(DeviceProfile, ReadsProcessorAndMemoryFacts) {
    auto dir = std::filesystem::temp_directory_path() / ("sw-dev-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "cpuinfo")
        << "processor\t: 0\nmodel name\t: Test CPU 9000\ncpu MHz\t\t: 2394.456\n\n"
           "processor\t: 1\nmodel name\t: Test CPU 9000\ncpu MHz\t\t: 2394.456\n";
    std::ofstream(dir / "meminfo") << "MemTotal:       16384000 kB\nMemFree:        1000 kB\n";
    DeviceInfo d;
    ReadSystemFacts(d, (dir / "cpuinfo").string(), (dir / "meminfo").string());
    std::filesystem::remove_all(dir);
    EXPECT_EQ(d.processorCount, 2);
    EXPECT_EQ(d.processorType, "Test CPU 9000");
    EXPECT_EQ(d.processorFrequency, 2394);
    EXPECT_EQ(d.systemMemorySize, 16000);
}

}  // namespace
}  // namespace Mirvane
