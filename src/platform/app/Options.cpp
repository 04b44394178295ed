/*
 * Turns the command line into an AppOptions or a one-line error, and supplies the help text and
 * default save folder. ParseOptions works on the text alone: it reads the arguments from left to
 * right, stops at the first mistake, then checks which options exclude each other and fills in the
 * default running time for a screenshot. CheckOptionPaths is the separate step that looks at the
 * disk, and it creates nothing.
 */
#include "platform/app/Options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

namespace sw {
namespace {

// The whole text must be one finite number: "2s", an empty string, "inf" and "nan" are all
// refused. from_chars ignores the locale, so the decimal sign is a point everywhere.
bool ParseDouble(const std::string& text, double& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

bool ParseUnsigned(const std::string& text, uint64_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // A minus sign is no part of an unsigned number for from_chars, so "-1" fails instead of
    // wrapping round, and a value too big for 64 bits is reported through ec.
    return ec == std::errc{} && ptr == end && !text.empty();
}

// "WxH" with two whole numbers from 1 to kMaxSide.
bool ParseSize(const std::string& text, ScreenSize& out) {
    constexpr uint64_t kMaxSide = 16384;
    // Splits at the first x: "1080x1920" gives 1080 and 1920. A second x stays in the height text
    // and makes it fail to parse.
    auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    uint64_t w = 0, h = 0;
    if (!ParseUnsigned(text.substr(0, x), w) || !ParseUnsigned(text.substr(x + 1), h))
        return false;
    // Checked while still 64 bits wide, so the casts to int below cannot overflow.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return false;
    out = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

bool ParseQuality(const std::string& text, QualityTier& out) {
    for (QualityTier tier : {QualityTier::Low, QualityTier::Mid, QualityTier::High}) {
        std::string name(ToString(tier));
        // The tier's own name is lowered, not the user's text, so the option has to be typed in
        // lower case. The cast to unsigned char matters because tolower is undefined for negative
        // char values.
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == name) {
            out = tier;
            return true;
        }
    }
    return false;
}

}  // namespace

// On an error the options read so far stay in the result, so callers must look at error before
// using them.
OptionsResult ParseOptions(const std::vector<std::string>& args) {
    OptionsResult r;
    AppOptions& o = r.options;
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options that take a value accept "--name value" and "--name=value".
        std::string name = a, value;
        bool inlineValue = false;
        // Only the first equals sign splits, so "--save-dir=/a=b" names the folder "/a=b".
        // Arguments without the leading "--" are never split.
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        // Moves i past the value it takes, so the loop does not read that value as an option. It
        // accepts the next argument whatever it looks like: "--seconds -1" takes -1, and the range
        // check then refuses it.
        auto takeValue = [&]() -> bool {
            if (inlineValue)
                return true;
            if (i + 1 >= args.size()) {
                r.error = "option " + name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        // Twice the same option is a typo or a script's mistake: taking the last would hide it.
        const std::string option = name == "-h" ? "--help" : name;
        if (a.rfind("-", 0) == 0 && !seen.insert(option).second) {
            r.error = "option " + option + " is given twice";
            return r;
        }
        // Refuses an inline value, so "--headless=0" is an error rather than quietly turning
        // headless on.
        auto flag = [&](bool& target) {
            if (inlineValue) {
                r.error = "option " + name + " takes no value";
                return false;
            }
            target = true;
            return true;
        };

        if (name == "--headless") {
            if (!flag(o.headless))
                return r;
        } else if (name == "--summary") {
            if (!flag(o.summary))
                return r;
        } else if (name == "--drive") {
            if (!flag(o.drive))
                return r;
        } else if (name == "--help" || name == "-h") {
            if (!flag(o.help))
                return r;
        } else if (name == "--seconds") {
            double s = 0;
            if (!takeValue())
                return r;
            // Zero is allowed; negative numbers are kept out because the run loops use -1 to mean
            // no limit.
            if (!ParseDouble(value, s) || s < 0) {
                r.error = "option --seconds needs a number of seconds >= 0, not '" + value + "'";
                return r;
            }
            o.seconds = s;
        } else if (name == "--seed") {
            uint64_t s = 0;
            if (!takeValue())
                return r;
            if (!ParseUnsigned(value, s)) {
                r.error = "option --seed needs a whole number >= 0, not '" + value + "'";
                return r;
            }
            o.seed = s;
        } else if (name == "--size") {
            ScreenSize size;
            if (!takeValue())
                return r;
            if (!ParseSize(value, size)) {
                r.error =
                    "option --size needs WIDTHxHEIGHT in whole pixels from 1 to 16384, not '" +
                    value + "'";
                return r;
            }
            o.size = size;
        } else if (name == "--quality") {
            QualityTier tier{};
            if (!takeValue())
                return r;
            if (!ParseQuality(value, tier)) {
                r.error = "option --quality needs low, mid or high, not '" + value + "'";
                return r;
            }
            o.quality = tier;
        } else if (name == "--save-dir" || name == "--data-dir" || name == "--screenshot" ||
                   name == "--import") {
            if (!takeValue())
                return r;
            // Empty strings mean "not given" in AppOptions, so accepting "--save-dir=" would
            // silently fall back to the default folder.
            if (value.empty()) {
                r.error = "option " + name + " needs a non-empty path";
                return r;
            }
            (name == "--save-dir"   ? o.saveDir
             : name == "--data-dir" ? o.dataDir
             : name == "--import"   ? o.importFile
                                    : o.screenshot) = value;
        } else {
            // Stray words without a dash end up here too, as there are no positional arguments.
            r.error = "unknown option '" + a + "' (try --help)";
            return r;
        }
    }
    // A driven session steps, pictures and sums itself up when told, and its standard output
    // carries only answers.
    if (o.drive)
        for (const auto& [given, option] :
             {std::pair{o.seconds.has_value(), "--seconds"},
              std::pair{!o.screenshot.empty(), "--screenshot"}, std::pair{o.summary, "--summary"}})
            if (given) {
                // Conflicts are judged after all arguments are read, so the order in which the
                // options were typed makes no difference.
                r.error = std::string("option ") + option +
                          " does not go with --drive (the session's commands do that)";
                return r;
            }
    // An import replaces the save and ends; it plays nothing.
    if (!o.importFile.empty())
        for (const auto& [given, option] :
             {std::pair{o.seconds.has_value(), "--seconds"}, std::pair{o.drive, "--drive"},
              std::pair{!o.screenshot.empty(), "--screenshot"}, std::pair{o.summary, "--summary"}})
            if (given) {
                // An import also excludes --drive, on top of the three options that a driven
                // session refuses.
                r.error = std::string("option ") + option + " does not go with --import";
                return r;
            }
    // Has to come after the conflict checks: set earlier, the implied 2.0 would count as a given
    // --seconds, and "--drive --screenshot a.png" would be blamed on an option nobody typed.
    if (!o.screenshot.empty() && !o.seconds)
        o.seconds = 2.0;  // a picture after two seconds of play
    return r;
}

std::string CheckOptionPaths(const AppOptions& o, const std::vector<std::string>& dataEntries) {
    namespace fs = std::filesystem;
    // The error_code overloads report trouble through ec instead of throwing. Its value is not
    // read, so a path that cannot be examined is simply treated as missing.
    std::error_code ec;
    if (!o.dataDir.empty()) {
        if (!fs::is_directory(o.dataDir, ec))
            return "option --data-dir: no folder " + o.dataDir;
        // Names the first absent entry, which helps tell a wrong folder from an incomplete one.
        for (const std::string& entry : dataEntries)
            if (!fs::exists(fs::path(o.dataDir) / entry, ec))
                return "option --data-dir: " + o.dataDir + " holds no game data (no " + entry + ")";
    }
    if (!o.screenshot.empty()) {
        // A bare name such as "shot.png" has an empty parent, meaning the current folder, and
        // needs no check.
        fs::path folder = fs::path(o.screenshot).parent_path();
        if (!folder.empty() && !fs::is_directory(folder, ec))
            return "option --screenshot: no folder " + folder.string() + " to write into";
        if (fs::is_directory(o.screenshot, ec))
            return "option --screenshot: " + o.screenshot + " is a folder, not a file name";
    }
    return {};
}

std::string UsageText() {
    // Written by hand, so it must be kept in step with the names, defaults and limits in
    // ParseOptions and DefaultSaveDir.
    return "Usage: scratchworks [options]\n"
           "Run the scratch-card factory and lottery shop.\n"
           "\n"
           "  --headless         no window, no sound; a fixed 1/60 s step as fast as the machine "
           "allows\n"
           "  --seconds N        run N seconds of game time, then exit\n"
           "  --seed N           seed the random streams (a headless run then repeats exactly)\n"
           "  --save-dir D       keep the save in D (default $XDG_DATA_HOME/scratchworks)\n"
           "  --data-dir D       read the shipped data folder from D (default: found "
           "automatically)\n"
           "  --screenshot FILE  write the last frame as PNG (runs 2 s unless --seconds is given)\n"
           "  --size WxH         open the window (or lay out the headless screen) at W x H\n"
           "  --quality Q        draw at quality low, mid or high instead of the level the\n"
           "                     device rating picks (a software renderer is rated low)\n"
           "  --summary          print one JSON line about the run at exit, with the logic\n"
           "                     cost per frame, the frame time (windowed) and peak memory\n"
           "  --drive            read commands from standard input, one JSON object a line, and\n"
           "                     answer each with one JSON line; the game steps only when told\n"
           "                     (docs/drive.md)\n"
           "  --import FILE      replace the save with FILE (an exported save), after checking\n"
           "                     it and backing the current save up, then exit\n"
           "  --help             this text\n";
}

std::string DefaultSaveDir() {
    // A variable that is set but empty counts as unset; otherwise the result would be
    // "/scratchworks" at the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/scratchworks";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/scratchworks";
    // With neither variable usable, the save goes below the current directory and so depends on
    // where the game was started.
    return "./scratchworks-save";
}

}  // namespace sw
