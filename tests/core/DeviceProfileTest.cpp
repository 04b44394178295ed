/*
 * Checks how a machine is rated Low, Mid or High and how that rating becomes render settings.
 * Facts enter a DeviceInfo by hand, from the graphics driver's strings or from processor and
 * memory files; the rating picks a level, and the level's row is written over the settings. The
 * tests follow that path from the bare rating up to the settings held by the renderer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/DeviceProfile.h"
#include "core/Util.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

// Sets just the four facts the rating table varies; memory sizes are in megabytes.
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
    // With more than four cores, High needs 4000 MB of graphics memory and 8000 MB of system
    // memory, and Mid needs 2000 and 4096. The weaker of the two decides: 4000 with 7999 gives
    // Mid, 4000 with 4095 gives Low, and 1999 gives Low even beside 64000. The pairs sit one
    // megabyte either side of each limit.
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
    sw::RenderSettings settings;
    EXPECT_EQ(ModifySettingsBasedOnPerformance(Device(4318, 8, 4000, 8000), settings),
              DevicePerformanceLevel::High);
    EXPECT_TRUE(log.Contains("显卡ID:4318"));
    EXPECT_TRUE(log.Contains("CPU核心数:8"));
    EXPECT_TRUE(log.Contains("内存:8000"));
    EXPECT_TRUE(log.Contains(sw::LogLevel::Info, "最终设备评级:High"));
    EXPECT_EQ(settings.antiAliasing, 8);
    EXPECT_EQ(settings.shadows, sw::ShadowQuality::Soft);

    sw::LogCapture intel;
    GetDevicePerformanceLevel(Device(32902, 8, 0, 0));
    EXPECT_FALSE(intel.Contains("CPU核心数"));  // rated before the processor is looked at
}

TEST(DeviceProfile, QualityTable) {
    // One settings object passes through Mid, High and Low in turn, so the order matters: fields a
    // level leaves alone still show the value from the step before.
    sw::RenderSettings s;
    s.vsyncCount = 1;
    // Differs from the value Mid sets, so the check for 1024 proves that Mid wrote it.
    s.shadowResolution = 512;
    SetQualitySettings(QualityLevel::Mid, s);
    EXPECT_EQ(s.pixelLightCount, 2);
    EXPECT_EQ(s.antiAliasing, 2);
    EXPECT_EQ(s.shadows, sw::ShadowQuality::Hard);
    EXPECT_EQ(s.shadowResolution, 1024);  // medium
    EXPECT_EQ(s.vsyncCount, 1);           // Mid leaves vsync alone
    SetQualitySettings(QualityLevel::High, s);
    EXPECT_EQ(s.pixelLightCount, 4);
    EXPECT_EQ(s.antiAliasing, 8);
    EXPECT_EQ(s.shadows, sw::ShadowQuality::Soft);
    EXPECT_EQ(s.shadowResolution, 2048);  // very high
    EXPECT_EQ(s.vsyncCount, 2);
    SetQualitySettings(QualityLevel::Low, s);
    EXPECT_EQ(s.antiAliasing, 0);
    EXPECT_EQ(s.shadows, sw::ShadowQuality::Off);
    EXPECT_EQ(s.vsyncCount, 0);
    EXPECT_EQ(s.shadowResolution, 2048);  // Low leaves the resolution alone
}

// Builds driver facts from strings. Whether the renderer is software is worked out from the
// renderer name, not from the vendor.
sw::GpuFacts Gpu(std::string vendor, std::string renderer, int memoryMb) {
    sw::GpuFacts g;
    g.vendor = std::move(vendor);
    g.renderer = std::move(renderer);
    g.version = "OpenGL ES 3.2";
    g.maxDrawBuffers = 8;
    g.instancing = g.shadowSamplers = true;
    g.memoryMegabytes = memoryMb;
    g.software = sw::IsSoftwareRenderer(g.renderer);
    return g;
}

// The driver's facts reach the rating: a machine with a big graphics card rates High, the
// same machine on Intel graphics Low, and a software rasteriser never above the level whose
// frame fits the budget, however much memory it claims.
TEST(DeviceProfile, RatesTheDriversFacts) {
    using L = DevicePerformanceLevel;
    struct Case {
        sw::GpuFacts gpu;
        L expected;
    };
    // The Radeon's 2500 MB lies between the limits of 2000 and 4000, hence Mid. The Intel entry
    // claims as much memory as the GeForce, so its vendor alone brings it down. llvmpipe with no
    // memory is Low by the ordinary limits, and with 24000 MB it is held at the ceiling.
    const Case cases[] = {
        {Gpu("NVIDIA Corporation", "NVIDIA GeForce RTX 3060/PCIe/SSE2", 12288), L::High},
        {Gpu("ATI Technologies Inc.", "AMD Radeon RX 6600", 2500), L::Mid},
        {Gpu("Intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 12288), L::Low},
        {Gpu("Mesa", "llvmpipe (LLVM 15.0.6, 256 bits)", 0), L::Low},
        {Gpu("Mesa", "llvmpipe (LLVM 15.0.6, 256 bits)", 24000), kSoftwareRendererCeiling},
        {Gpu("Google Inc.", "Google SwiftShader", 24000), kSoftwareRendererCeiling},
    };
    for (const auto& c : cases) {
        // Eight cores and 16000 MB are enough for High, so the graphics facts alone decide; vendor
        // and graphics memory start at 0 and are filled in by ReadGraphicsFacts.
        DeviceInfo d = Device(0, 8, 0, 16000);
        ReadGraphicsFacts(d, c.gpu);
        sw::RenderSettings settings;
        sw::LogCapture log;
        EXPECT_EQ(ModifySettingsBasedOnPerformance(d, settings), c.expected) << c.gpu.renderer;
        EXPECT_TRUE(log.Contains("显卡名称:" + c.gpu.renderer));
        // The cast relies on DevicePerformanceLevel and QualityTier numbering their levels alike;
        // reordering one of them breaks this.
        EXPECT_EQ(settings, sw::ApplyQuality({}, static_cast<sw::QualityTier>(c.expected)))
            << c.gpu.renderer;
    }
    DeviceInfo intel;
    // The vendor is recognised from longer text than plain "Intel" and becomes the same id that
    // the rating treats as Intel. The render target count comes from maxDrawBuffers.
    ReadGraphicsFacts(intel, Gpu("Intel Open Source Technology Center", "Mesa DRI Intel(R)", 0));
    EXPECT_EQ(intel.graphicsDeviceVendorID, 32902);
    EXPECT_EQ(intel.supportedRenderTargetCount, 8);
    DeviceInfo none;
    ReadGraphicsFacts(none, sw::GpuFacts{});  // no device: the headless facts
    EXPECT_EQ(none.graphicsDeviceName, "unknown");
    EXPECT_FALSE(none.softwareRenderer);
}

// The rated row is what the renderer draws with, not a copy nothing reads.
TEST(DeviceProfile, TheRatingSetsTheRenderersQuality) {
    sw::World world;
    sw::Renderer& renderer = sw::Renderer::Instance();
    sw::RenderSettings before = renderer.settings();
    before.targetFrameRate = 30;  // kept: the quality row does not touch it
    renderer.SetSettings(before);
    Util& util = Util::Instance();
    // deviceInfo() gives access to the facts Util rates, so replacing them here makes the result
    // independent of the machine running the test.
    util.deviceInfo() = Device(4318, 8, 4000, 16000);  // a machine that rates High
    ASSERT_EQ(util.ModifySettingsBasedOnPerformance(), DevicePerformanceLevel::High);
    // The expected row is applied on top of the earlier settings, so fields outside the row must
    // come through unchanged.
    EXPECT_EQ(renderer.settings(), sw::ApplyQuality(before, sw::QualityTier::High));
    EXPECT_EQ(renderer.settings().targetFrameRate, 30);
}

TEST(DeviceProfile, ReadsProcessorAndMemoryFacts) {
    auto dir = std::filesystem::temp_directory_path() / ("sw-dev-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Two processor entries give a count of 2, and 2394.456 MHz is kept as the whole number 2394.
    std::ofstream(dir / "cpuinfo")
        << "processor\t: 0\nmodel name\t: Test CPU 9000\ncpu MHz\t\t: 2394.456\n\n"
           "processor\t: 1\nmodel name\t: Test CPU 9000\ncpu MHz\t\t: 2394.456\n";
    // Memory is converted from kB to MB by 1024: 16384000 / 1024 = 16000.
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
