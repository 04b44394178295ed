/*
 * Sends each message to every living LogCapture and then to a coloured stderr logger. All of it
 * goes through one LogState, whose mutex guards the capture list, the console switch and the
 * writing itself. Captures add and remove themselves in their constructor and destructor, and
 * Write fills their entries directly. The console level and switch act only on the printed output.
 */
#include "platform/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace sw {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::shared_ptr<spdlog::logger> console;
    bool consoleEnabled = true;

    LogState() {
        // spdlog registers loggers by name and throws if the name is taken, so this may run only
        // once per process; the static in State sees to that.
        console = spdlog::stderr_color_mt("scratchworks");
        console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        console->set_level(spdlog::level::info);
    }
};

// Built on first use, so logging also works from the initialisers of other static objects. The
// language makes this first call safe between threads.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the three levels, for example one made by a cast.
    return spdlog::level::info;
}

}  // namespace

namespace log {

void Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (LogCapture* c : s.captures)
        c->entries_.push_back({level, std::string(message)});
    // The message is passed as an argument and not as the format, so braces in it are printed as
    // they are.
    if (s.consoleEnabled)
        s.console->log(ToSpd(level), "{}", message);
}

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().console->set_level(ToSpd(level));
}

void SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

std::string Shorten(std::string_view text, size_t max) {
    if (text.size() <= max)
        return std::string(text);
    // text[cut] is the first byte to be dropped. If it continues a character, the cut moves back
    // to that character's first byte: with max 60 and a three-byte character at bytes 59 to 61,
    // byte 60 is a continuation, so 59 bytes are kept.
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // never split a UTF-8 character
    return std::string(text.substr(0, cut)) + "…(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace log

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    // Taking the mutex waits for a Write in progress, so none can still be using this capture once
    // it is off the list.
    std::erase(State().captures, this);
}

// Matches the exact bytes, case included; an empty fragment matches as soon as there is one entry.
bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.message.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace sw
