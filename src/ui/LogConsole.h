#pragma once
// The developer panel's log console: the most recent log lines, newest on top (where the view
// opens), in a scroll view to read further back. It listens to the log from the moment it is made,
// so opening it shows what happened before; it keeps only the last kLines lines.
#include <deque>
#include <memory>
#include <string>

#include "platform/base/Log.h"

namespace sw {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace sw

namespace Mirvane {

class LogConsole {
public:
    static constexpr size_t kLines = 60;
    static constexpr float kLineHeight = 34;

    LogConsole();
    ~LogConsole();

    // Takes in what was logged since the last call; true when there are new lines.
    bool Collect();
    const std::deque<sw::LogEntry>& lines() const { return lines_; }
    // Rewrites the lines under content, one text per line, newest first.
    void Draw(sw::Transform& content) const;

private:
    std::unique_ptr<sw::LogCapture> capture_;
    std::deque<sw::LogEntry> lines_;
};

}  // namespace Mirvane
