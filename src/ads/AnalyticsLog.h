#pragma once
// The game's analytics, kept on the player's machine: one JSON line per event (time, name,
// parameters) appended to analytics.jsonl in the save folder. At 1 MB the file moves aside to
// analytics.jsonl.1 (replacing the older one) and a new one starts. Nothing leaves the machine.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace Mirvane {

class AnalyticsLog {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
    static constexpr const char* kFileName = "analytics.jsonl";

    // An empty folder keeps nothing (a save held in memory).
    explicit AnalyticsLog(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void Append(const std::string& name, const std::map<std::string, std::string>& parameters);
    std::filesystem::path file() const { return folder_ / kFileName; }

private:
    std::filesystem::path folder_;
};

}  // namespace Mirvane
