/*
 * Answers for the host machine which kind of network is up, from the operstate files under the
 * sysfs network folder, and starts xdg-open for web addresses. Vibration requests only raise an
 * atomic counter that can be read back.
 */
#include "platform/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"

extern char** environ;

namespace sw::device {
namespace {
std::atomic<int> gVibrations{0};

// A file that cannot be opened gives an empty string, which GetReachability treats as not up.
std::string ReadLine(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    return line;
}
}  // namespace

Reachability GetReachability(const std::string& sysClassNet) {
    namespace fs = std::filesystem;
    std::error_code ec;
    bool carrier = false, local = false;
    for (const auto& entry : fs::directory_iterator(sysClassNet, ec)) {
        std::string name = entry.path().filename().string();
        if (name == "lo")
            continue;
        std::string state = ReadLine(entry.path() / "operstate");
        if (state != "up")
            continue;
        if (name.rfind("wwan", 0) == 0)
            carrier = true;
        else
            local = true;
    }
    // A local network wins over a modem: wlan0 and wwan0 both up give LocalArea, wwan0 alone gives
    // CarrierData. A folder that cannot be opened yields no entries and so NotReachable.
    if (local)
        return Reachability::LocalArea;
    return carrier ? Reachability::CarrierData : Reachability::NotReachable;
}

Reachability GetReachability() {
    return GetReachability("/sys/class/net");
}

void Vibrate(int milliseconds) {
    // A desktop has no vibrator; count the request so the feedback is still observable.
    if (milliseconds > 0)
        ++gVibrations;
}

int VibrationsRequested() {
    return gVibrations.load();
}

bool OpenUrl(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n") != std::string::npos) {
        log::Warning("refused to open a non-web address: " + url);
        return false;
    }
    // posix_spawnp: the address is one argument to xdg-open, never parsed by a shell.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Zero means only that the child process was started, not that a page was shown.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        log::Warning("could not start xdg-open for " + url);
        return false;
    }
    return true;
}

}  // namespace sw::device
