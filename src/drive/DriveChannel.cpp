/*
 * Answers JSON commands, one a line, by driving the host's frames and a simulated finger. Serve()
 * reads a line, and Answer() parses it, looks the command up in a table of handlers and merges the
 * handler's fields into an "ok" object. Errors thrown on the way become an answer with "ok" false,
 * so a bad request does not end the session. Commands that run frames read the clocks afterwards,
 * so the times given are those after the action.
 */
#include "drive/DriveChannel.h"

#include <cmath>
#include <ctime>
#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/DriveRequest.h"
#include "drive/DriveSave.h"
#include "drive/DriveScreen.h"
#include "platform/input/KeyNames.h"
#include "platform/scene/World.h"

namespace Mirvane::drive {
namespace {

using nlohmann::json;

// Rounds instead of truncating, since division can land just under a whole number: with a frame of
// 0.1, 0.3 / 0.1 gives 2.9999999999999996, which must count as 3.
int FramesOf(double seconds) {
    return static_cast<int>(std::llround(seconds / DriveHost::kFrame));
}

// Drops floating-point noise from the answers: 0.30000000000000004 becomes 0.3.
double Micro(double v) {
    return std::round(v * 1e6) / 1e6;
}

// The player's clock in local time, to the nearest millisecond: "2024-03-05T09:00:04.500".
std::string WallClockText() {
    const auto now = sw::World::Current().time().WallNow();
    // Rounding before the split lets the carry reach the seconds: 4.9996 s becomes 5.000, not 4
    // with a fraction of 1000.
    const auto ms = std::chrono::round<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Rounds down for times before the epoch too: -1 ms gives second -1 and fraction 999, where
    // plain division would give second 0 and fraction -1.
    const auto seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d",
                  static_cast<int>(ms - static_cast<long long>(seconds) * 1000));
    return std::string(text) + fraction;
}

json Clocks() {
    const sw::Time& time = sw::World::Current().time();
    return {{"frame", time.frameCount()},
            {"game_seconds", Micro(time.time())},
            {"real_seconds", Micro(time.unscaledTime())},
            {"wall_clock", WallClockText()}};
}

json WithClocks(json answer) {
    answer.update(Clocks());
    return answer;
}

// A press's target: a widget path, or a screen point.
struct Target {
    sw::Vector2 at;
    json path;  // the widget's path, or null for a point
    bool enabled = true;
};

// A point has to be on the screen; a path is resolved to the middle of a shown widget. The enabled
// flag tells something only for a widget, as a point always carries true.
Target TargetOf(const Request& r, const json& value) {
    if (Request::IsPoint(value)) {
        sw::Vector2 at = Request::Point(value);
        CheckOnScreen(r.command(), at);
        return {at, nullptr, true};
    }
    if (!value.is_string() || value.get<std::string>().empty())
        r.Fail("a widget path or an [x, y] point is needed");
    WidgetTarget w = FindShownWidget(r.command(), value.get<std::string>());
    return {w.middle, w.path, w.enabled};
}

// A disabled widget is not refused here: the press is made and the answer says "enabled" false.
// For a point, both "path" and "enabled" are left out.
json Pressed(const Target& t, json hit, int frames) {
    json answer = {{"at", PointJson(t.at)}, {"hit", std::move(hit)}, {"frames", frames}};
    if (!t.path.is_null()) {
        answer["path"] = t.path;
        answer["enabled"] = t.enabled;
    }
    return WithClocks(std::move(answer));
}

}  // namespace

std::string DriveChannel::Answer(std::string_view line) {
    json answer;
    // Stays null until the request is parsed, so an answer to a line that is not JSON carries no
    // id.
    json id;
    try {
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            throw RequestError("empty line: one JSON object a line");
        json request = json::parse(line, nullptr, false);
        if (request.is_discarded())
            throw RequestError("not JSON: " + std::string(line.substr(0, 80)));
        if (!request.is_object())
            throw RequestError("not a JSON object: " + std::string(line.substr(0, 80)));
        // Taken before the command is checked, so the errors that follow can still be matched to
        // their request.
        if (request.contains("id"))
            id = request["id"];
        if (!request.contains("cmd"))
            throw RequestError("missing field 'cmd'");
        if (!request["cmd"].is_string())
            throw RequestError("'cmd' must be a string");
        const Request r(request["cmd"].get<std::string>(), request);
        const std::string& cmd = r.command();

        using Handler = std::function<json()>;
        // Built anew for each request, because the handlers capture this call's locals by
        // reference. Nothing runs until the chosen one is called below.
        const std::map<std::string, Handler> handlers = {
            {"step",
             [&] {
                 const double seconds = r.Number("seconds", 0);
                 if (seconds > kLongestStep)
                     r.Fail("at most " + std::to_string(static_cast<int>(kLongestStep)) +
                            " seconds a step");
                 int ran = 0;
                 // Counts only frames after which the host goes on, so "frames" can be lower than
                 // asked when the application stops midway.
                 for (int n = FramesOf(seconds); ran < n && host_.Frame();)
                     ++ran;
                 return WithClocks({{"frames", ran}});
             }},
            {"widgets", [&] { return ShownWidgets(); }},
            {"texts", [&] { return ShownTexts(); }},
            {"tap",
             [&] {
                 // A path wins when both a path and coordinates are given. The coordinates are
                 // packed into an array so they pass the same checks as any other point.
                 Target t = r.Has("path") ? TargetOf(r, r.Field("path"))
                            : r.Has("x") || r.Has("y")
                                ? TargetOf(r, json{r.Number("x", -1e9), r.Number("y", -1e9)})
                                : (r.Fail("a 'path' or an 'x' and 'y' is needed"), Target{});
                 // Looked up before the tap, because the tap runs frames that may change what lies
                 // under the finger.
                 json hit = WidgetPathAt(t.at);
                 return Pressed(t, std::move(hit), finger_.Tap(t.at));
             }},
            {"hold",
             [&] {
                 Target t = TargetOf(r, r.Field("path"));
                 const double seconds = r.Number("seconds", 0);
                 if (seconds > kLongestStep)
                     r.Fail("held at most " + std::to_string(static_cast<int>(kLongestStep)) +
                            " seconds");
                 json hit = WidgetPathAt(t.at);
                 // Even a hold of 0 seconds asks for one frame.
                 return Pressed(t, std::move(hit),
                                finger_.Hold(t.at, std::max(1, FramesOf(seconds))));
             }},
            {"drag",
             [&] {
                 // Both ends are resolved before the finger moves, so a bad end stops the drag
                 // before it starts, and a widget named in "to" is aimed at where it stood
                 // beforehand.
                 Target from = TargetOf(r, r.Field("from"));
                 Target to = TargetOf(r, r.Field("to"));
                 const double seconds = r.Number("seconds", 0);
                 if (seconds > kLongestStep)
                     r.Fail("at most " + std::to_string(static_cast<int>(kLongestStep)) +
                            " seconds a drag");
                 json hit = WidgetPathAt(from.at);
                 const int frames = finger_.Drag(from.at, to.at, std::max(1, FramesOf(seconds)));
                 return WithClocks({{"from", PointJson(from.at)},
                                    {"to", PointJson(to.at)},
                                    {"hit", std::move(hit)},
                                    {"frames", frames}});
             }},
            {"key",
             [&] {
                 const std::string name = r.Text("name");
                 std::optional<sw::Key> key = sw::KeyFromName(name);
                 if (!key)
                     r.Fail("no key named '" + name +
                            "' (Escape, Enter, Space, F1..F12, A..Z, ...)");
                 return WithClocks({{"key", name}, {"frames", finger_.Key(*key)}});
             }},
            {"type",
             [&] {
                 const std::string text = r.Text("text");
                 return WithClocks({{"typed", text}, {"frames", finger_.Type(text)}});
             }},
            {"tap_world",
             [&] {
                 const std::string object = r.Text("object");
                 // The null path makes Pressed() leave out the widget fields; the object's name is
                 // added afterwards.
                 Target t{ScreenPointOfObject(cmd, object), nullptr, true};
                 json hit = WidgetPathAt(t.at);
                 json tapped = Pressed(t, std::move(hit), finger_.Tap(t.at));
                 tapped["object"] = object;
                 return tapped;
             }},
            {"get", [&] { return StoredValues(r.TextList("keys")); }},
            {"keys", [&] { return StoredKeysStartingWith(r.TextOr("prefix", "")); }},
            {"summary",
             [&] {
                 return json{{"summary", host_.Summary()}};
             }},
            {"clock",
             [&] {
                 host_.AdvanceWallClock(r.Number("advance", 0));
                 return WithClocks(json::object());
             }},
            {"timescale",
             [&] {
                 const double value = r.Number("value", 0);
                 sw::World::Current().time().SetTimeScale(static_cast<float>(value));
                 return json{{"timescale", value}};
             }},
            {"screenshot",
             [&] {
                 const std::string file = r.Text("file");
                 // The host returns an error text, and an empty one means the file was written.
                 if (std::string error = host_.Screenshot(file); !error.empty())
                     r.Fail(error);
                 return json{{"file", file}};
             }},
            {"quit",
             [&] {
                 // Only sets the flag: this answer is still written, and Serve() stops before
                 // reading another line.
                 ended_ = true;
                 return json{{"quit", true}};
             }},
        };
        auto it = handlers.find(cmd);
        if (it == handlers.end()) {
            std::string known;
            // The map is sorted by name, so the list comes out in alphabetical order.
            for (const auto& [name, _] : handlers)
                known += (known.empty() ? "" : ", ") + name;
            throw RequestError("unknown command '" + cmd + "' (known: " + known + ")");
        }
        answer = {{"ok", true}};
        // If the handler throws, the catch blocks replace the whole answer, so "ok" true does not
        // survive a failure.
        answer.update(it->second());
    } catch (const RequestError& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    } catch (const json::exception& e) {
        answer = {{"ok", false}, {"error", std::string("bad field: ") + e.what()}};
    }
    if (!id.is_null())
        answer["id"] = id;
    // Indent -1 keeps the answer on one line. An error text cut at 80 bytes may split a UTF-8
    // character; the replace handler substitutes it where the strict one would throw.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

void DriveChannel::Serve(std::istream& in, std::ostream& out) {
    std::string line;
    // Both end conditions are tested before getline(), so a finished session does not block
    // waiting for more input.
    while (!ended_ && !host_.stopped() && std::getline(in, line)) {
        out << Answer(line) << '\n';
        // Flushed after each answer, so a client that waits for it before sending the next command
        // is not left hanging.
        out.flush();
    }
    ended_ = true;
}

}  // namespace Mirvane::drive
