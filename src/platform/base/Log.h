#pragma once
// The game's logger: three levels, UTF-8 text kept as written (mark-up such as
// "<color=red>" included). Backed by spdlog; a capture sink lets tests read what was logged.
#include <string>
#include <string_view>
#include <vector>

namespace sw {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

namespace log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);
// Messages below this level are not printed (captures still see everything).
void SetConsoleLevel(LogLevel level);
void SetConsoleEnabled(bool enabled);
// A value quoted in a message, cut to about `max` bytes at a character boundary with the cut
// marked ("…(123456 bytes)"), so one bad value in a data file never floods the log.
std::string Shorten(std::string_view text, size_t max = 60);
}  // namespace log

// Records every message logged while it lives. Nested captures each see every message.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend void log::Write(LogLevel, std::string_view);
    std::vector<LogEntry> entries_;
};

}  // namespace sw
