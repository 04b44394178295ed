#pragma once
// A session of commands driving the running game: one JSON object a line in, exactly one JSON
// line out for each, {"ok": true, ...} or {"ok": false, "error": "..."}. Nothing a line holds
// ends the session but `quit` and the end of the input; between commands the game stands
// still, so a session repeats exactly. The protocol is in docs/drive.md.
//
//     DriveChannel channel(host);
//     channel.Answer(R"({"cmd": "step", "seconds": 2})");  // {"ok":true,"frames":120,...}
#include <iosfwd>
#include <string>
#include <string_view>

#include "drive/DriveFinger.h"
#include "drive/DriveHost.h"

namespace Mirvane::drive {

class DriveChannel {
public:
    // A step longer than this is refused (a typo's million hours would never answer).
    static constexpr double kLongestStep = 24 * 3600;

    explicit DriveChannel(DriveHost& host) : host_(host), finger_(host) {}

    // The answer to one line, as one line of JSON (no newline).
    std::string Answer(std::string_view line);
    // Answers every line of `in` on `out` until `quit`, the end of the input, or the game can
    // run no more.
    void Serve(std::istream& in, std::ostream& out);
    bool ended() const { return ended_; }

private:
    DriveHost& host_;
    Finger finger_;
    bool ended_ = false;
};

}  // namespace Mirvane::drive
