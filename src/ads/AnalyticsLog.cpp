/*
 * Appends one JSON object per call, opening the file anew each time so that no handle stays open
 * between events. The size is checked before the write, so the event that crosses the limit still
 * goes into the old file and the next one starts a new file.
 */
#include "ads/AnalyticsLog.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

// Local time of the world's clock with no zone offset, such as 2031-05-01T09:30:00.
std::string Timestamp() {
    const std::tm local = sw::World::Current().time().LocalNow();
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

}  // namespace

void AnalyticsLog::Append(const std::string& name,
                          const std::map<std::string, std::string>& parameters) {
    if (folder_.empty())
        return;
    std::error_code ec;
    const std::filesystem::path path = file();
    if (std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) >= kRotateBytes) {
        std::filesystem::rename(path, folder_ / (std::string(kFileName) + ".1"), ec);
        // A failed move is only logged; the event is then appended to the oversized file.
        if (ec)
            sw::log::Warning("analytics: could not move " + path.string() +
                             " aside: " + ec.message());
    }
    nlohmann::json line = {{"time", Timestamp()}, {"name", name}, {"parameters", parameters}};
    std::ofstream out(path, std::ios::app);
    if (!out) {
        sw::log::Warning("analytics: cannot write " + path.string());
        return;
    }
    out << line.dump() << '\n';
}

}  // namespace Mirvane
