/*
 * Stores a window placement as a small JSON object and reads it back with strict checks. Reading
 * yields either a fully checked placement or nothing, so callers never get a half-filled one.
 * Writing goes through a temporary file that replaces the real one by rename as its last step.
 * Failures are logged and returned, not thrown on purpose.
 */
#include "desktop/WindowMemory.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/UserDirs.h"

namespace fs = std::filesystem;

namespace Mirvane {
namespace {

// Larger than any desktop, so a size beyond it is a damaged file, not a big screen.
constexpr int kLargestSide = 32768;

}  // namespace

fs::path DefaultWindowMemoryFile() {
    const fs::path base = sw::XdgBaseDir("XDG_CONFIG_HOME", ".config");
    return base.empty() ? fs::path() : base / "scratchworks" / "window.json";
}

std::optional<sw::WindowPlacement> ReadWindowMemory(const fs::path& file) {
    std::error_code ec;
    // With the error code overload, a path that cannot be examined counts as absent instead of
    // throwing.
    if (file.empty() || !fs::exists(file, ec))
        return std::nullopt;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions gives a discarded value for bad or empty text, which the object
    // test below rejects.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    auto damaged = [&](const char* why) -> std::optional<sw::WindowPlacement> {
        sw::log::Warning("the remembered window in " + file.string() + " is " + why +
                         "; the window opens at its default size");
        return std::nullopt;
    };
    if (!j.is_object())
        return damaged("not a JSON object");
    // A number written as 800.0 is refused too, since JSON reads it as floating point.
    for (const char* field : {"x", "y", "width", "height"})
        if (!j.contains(field) || !j[field].is_number_integer())
            return damaged("missing a whole number");
    for (const char* field : {"maximized", "fullscreen"})
        if (!j.contains(field) || !j[field].is_boolean())
            return damaged("missing a true or false");
    // Read as 64 bits so the range test sees the stored number: 4294967297 cut to a 32-bit int
    // would become 1 and pass as a width.
    auto side = [&](const char* field) { return j[field].get<int64_t>(); };
    auto corner = [&](const char* field) { return j[field].get<int64_t>(); };
    // Sides from 1 to 32768 pass; 0 and 32769 do not.
    if (side("width") < 1 || side("height") < 1 || side("width") > kLargestSide ||
        side("height") > kLargestSide)
        return damaged("of a size no window has");
    // Corners may be negative, as on a display left of or above the main one, so the distance from
    // zero is tested.
    if (std::abs(corner("x")) > kLargestSide || std::abs(corner("y")) > kLargestSide)
        return damaged("far off any desktop");
    sw::WindowPlacement p;
    p.normal = {static_cast<int>(corner("x")), static_cast<int>(corner("y")),
                static_cast<int>(side("width")), static_cast<int>(side("height"))};
    p.maximized = j["maximized"].get<bool>();
    p.fullscreen = j["fullscreen"].get<bool>();
    return p;
}

bool WriteWindowMemory(const fs::path& file, const sw::WindowPlacement& placement) {
    auto fail = [&](const std::string& why) {
        sw::log::Warning("cannot remember the window in " + file.string() + ": " + why);
        return false;
    };
    if (file.empty())
        return fail("no settings folder (neither XDG_CONFIG_HOME nor HOME is set)");
    std::error_code ec;
    // A folder that already exists is no error here.
    fs::create_directories(file.parent_path(), ec);
    if (ec)
        return fail(ec.message());
    nlohmann::json j = {{"x", placement.normal.x},          {"y", placement.normal.y},
                        {"width", placement.normal.width},  {"height", placement.normal.height},
                        {"maximized", placement.maximized}, {"fullscreen", placement.fullscreen}};
    // Adds to the full name, giving window.json.partial in the same folder, so the rename stays
    // within one directory.
    fs::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << j.dump(2) << '\n';
        // Flushing brings out open and write errors before the rename, so a short file does not
        // replace the good one. The block then closes the stream.
        if (!out.flush())
            return fail("could not write " + partial.string());
    }
    fs::rename(partial, file, ec);
    if (ec)
        return fail(ec.message());
    return true;
}

}  // namespace Mirvane
