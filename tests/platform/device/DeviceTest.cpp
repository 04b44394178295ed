/*
 * Builds a throwaway folder laid out like Linux's /sys/class/net, one operstate file per
 * interface, and checks which reachability GetReachability derives from it. It also checks that
 * OpenUrl returns false for strings that are not plain web addresses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/Device.h"

namespace sw::device {
namespace {

namespace fs = std::filesystem;

TEST(Device, ReachabilityComesFromTheInterfacesThatAreUp) {
    fs::path net = fs::temp_directory_path() / ("sw-net-" + std::to_string(::getpid()));
    auto iface = [&](const std::string& name, const std::string& state) {
        fs::create_directories(net / name);
        std::ofstream(net / name / "operstate") << state << "\n";
    };
    iface("lo", "unknown");
    EXPECT_EQ(GetReachability(net.string()), Reachability::NotReachable);
    iface("eth0", "down");
    EXPECT_EQ(GetReachability(net.string()), Reachability::NotReachable);
    // eth0 exists but is down, so the cellular link alone decides the answer here.
    iface("wwan0", "up");
    EXPECT_EQ(GetReachability(net.string()), Reachability::CarrierData);
    // wwan0 is still up, so this also pins the precedence: a local link outranks a cellular one.
    iface("wlan0", "up");
    EXPECT_EQ(GetReachability(net.string()), Reachability::LocalArea);
    fs::remove_all(net);
    EXPECT_EQ(GetReachability("/no/such/folder"), Reachability::NotReachable);
}

TEST(Device, OnlyWebAddressesAreOpened) {
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://x.y/ a"})
        EXPECT_FALSE(OpenUrl(bad)) << bad;
}

}  // namespace
}  // namespace sw::device
