/*
 * Turns the JSON form of an animator and its clips into live objects, refusing bad input with a
 * message. ReadAnimatorJson reads clips through ReadAnimationClip, which hands each entry to
 * ReadTrack or ReadEvent. Reading stops at the first problem, with its text in error, which is
 * expected to arrive empty. Results are gathered in locals and handed over only once the checks
 * have passed. A loader registered at program start connects this to prefabs.
 */
#include "platform/anim/AnimatorJson.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/prefab/Prefabs.h"

namespace sw {
namespace {

using json = nlohmann::json;

// Call this on objects only: items() on an array gives indices as keys. The first stranger ends
// the check, so one name is reported.
bool OnlyKnown(const json& node, std::initializer_list<std::string_view> known,
               const std::string& where, std::string& error) {
    for (const auto& [key, value] : node.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            error = where + ": unknown member \"" + key + "\"";
            return false;
        }
    return true;
}

// An absent member succeeds and leaves out untouched, so the caller sets the default first.
bool ReadNumber(const json& node, const char* key, float& out, const std::string& where,
                std::string& error) {
    auto it = node.find(key);
    if (it == node.end())
        return true;
    if (!it->is_number()) {
        error = where + ": \"" + key + "\" must be a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

bool ReadText(const json& node, const char* key, std::string& out, const std::string& where,
              std::string& error) {
    auto it = node.find(key);
    if (it == node.end())
        return true;
    if (!it->is_string()) {
        error = where + ": \"" + key + "\" must be text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// A lone number fills all three axes: 2 becomes 2, 2, 2. This holds for any track property, since
// the property is not looked at here.
bool ReadVector(const json& v, Vector3& out) {
    if (v.is_number()) {
        float s = v.get<float>();
        out = {s, s, s};
        return true;
    }
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
        !v[2].is_number())
        return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

bool ReadTrack(const json& node, AnimationTrack& track, const std::string& where,
               std::string& error) {
    if (!node.is_object()) {
        error = where + ": a track must be an object";
        return false;
    }
    if (!OnlyKnown(node, {"path", "property", "keys"}, where, error))
        return false;
    // An absent property stays empty and matches no choice below, so it is required, whereas an
    // absent path means the object itself.
    std::string property;
    if (!ReadText(node, "path", track.path, where, error) ||
        !ReadText(node, "property", property, where, error))
        return false;
    if (property == "position")
        track.property = TrackProperty::Position;
    else if (property == "rotation")
        track.property = TrackProperty::Rotation;
    else if (property == "scale")
        track.property = TrackProperty::Scale;
    else {
        error =
            where + ": \"property\" must be position, rotation or scale, not \"" + property + "\"";
        return false;
    }
    auto keys = node.find("keys");
    // An empty list is refused because ReadAnimationClip takes the last key of each track without
    // checking.
    if (keys == node.end() || !keys->is_array() || keys->empty()) {
        error = where + ": \"keys\" must be a list of { \"time\", \"value\" }";
        return false;
    }
    for (const json& k : *keys) {
        Keyframe key;
        // The order matters: reading a missing member of a constant json object is undefined, so
        // contains comes before each lookup.
        if (!k.is_object() || !OnlyKnown(k, {"time", "value"}, where, error) ||
            !k.contains("time") || !k["time"].is_number() || !k.contains("value") ||
            !ReadVector(k["value"], key.value)) {
            // OnlyKnown may have written a more exact message, which is kept.
            if (error.empty())
                error = where + ": a key needs \"time\" and \"value\": [x, y, z]";
            return false;
        }
        key.time = k["time"].get<float>();
        track.keys.push_back(key);
    }
    // Sampling needs keys by time, and so does taking the last key's time for the length. Equal
    // times keep file order, which allows a jump: with keys at 0, 1, 1 and 2, the value at 1 is
    // that of the second key at 1.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return true;
}

bool ReadEvent(const json& node, AnimationEvent& event, const std::string& where,
               std::string& error) {
    if (!node.is_object() ||
        !OnlyKnown(node, {"function", "time", "string", "int", "float"}, where, error)) {
        if (error.empty())
            error = where + ": an event must be an object";
        return false;
    }
    auto function = node.find("function");
    if (function == node.end() || !function->is_string() || function->get<std::string>().empty()) {
        error = where + ": an event needs a \"function\" name";
        return false;
    }
    event.functionName = function->get<std::string>();
    if (!ReadNumber(node, "time", event.time, where, error) ||
        !ReadNumber(node, "float", event.floatParameter, where, error))
        return false;
    if (auto it = node.find("int"); it != node.end()) {
        // A value written as 1.0 is refused, since the library stores it as a floating-point
        // number.
        if (!it->is_number_integer()) {
            error = where + ": \"int\" must be a whole number";
            return false;
        }
        event.intParameter = it->get<int>();
    }
    if (auto it = node.find("string"); it != node.end()) {
        if (!it->is_string()) {
            error = where + ": \"string\" must be text";
            return false;
        }
        event.stringParameter = it->get<std::string>();
    }
    return true;
}

}  // namespace

bool ReadAnimationClip(const json& node, AnimationClip& out, std::string& error) {
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string() ||
        node["name"].get<std::string>().empty()) {
        error = "a clip needs a \"name\"";
        return false;
    }
    AnimationClip clip;
    clip.name = node["name"].get<std::string>();
    std::string where = "clip \"" + clip.name + "\"";
    if (!OnlyKnown(node, {"name", "length", "loop", "tracks", "events"}, where, error))
        return false;
    if (auto it = node.find("loop"); it != node.end()) {
        if (!it->is_boolean()) {
            error = where + ": \"loop\" must be true or false";
            return false;
        }
        clip.loop = it->get<bool>();
    }
    // Latest key or event seen, starting at 0: keys up to 1.5 and an event at 2 give 2.
    float last = 0;
    if (auto tracks = node.find("tracks"); tracks != node.end()) {
        if (!tracks->is_array()) {
            error = where + ": \"tracks\" must be a list";
            return false;
        }
        for (size_t i = 0; i < tracks->size(); ++i) {
            AnimationTrack track;
            if (!ReadTrack((*tracks)[i], track, where + " track " + std::to_string(i), error))
                return false;
            last = std::max(last, track.keys.back().time);
            clip.tracks.push_back(std::move(track));
        }
    }
    if (auto events = node.find("events"); events != node.end()) {
        if (!events->is_array()) {
            error = where + ": \"events\" must be a list";
            return false;
        }
        for (size_t i = 0; i < events->size(); ++i) {
            AnimationEvent event;
            if (!ReadEvent((*events)[i], event, where + " event " + std::to_string(i), error))
                return false;
            last = std::max(last, event.time);
            clip.events.push_back(std::move(event));
        }
    }
    clip.length = last;
    // A given length replaces the default and may be shorter: with 1, an event at 2 stays in the
    // clip but is not reached.
    if (!ReadNumber(node, "length", clip.length, where, error))
        return false;
    if (clip.length < 0) {
        error = where + ": \"length\" cannot be negative";
        return false;
    }
    out = std::move(clip);
    return true;
}

// Unknown members pass at this level, as the prefab's own "type" stands beside these.
bool ReadAnimatorJson(Animator& animator, const json& node, std::string& error) {
    if (!node.is_object()) {
        error = "an animator must be a JSON object";
        return false;
    }
    // Members left out keep the animator's present values.
    float speed = animator.speed();
    if (!ReadNumber(node, "speed", speed, "animator", error))
        return false;
    std::vector<AnimationClip> clips;
    if (auto list = node.find("clips"); list != node.end()) {
        if (!list->is_array()) {
            error = "animator: \"clips\" must be a list";
            return false;
        }
        for (const json& c : *list) {
            AnimationClip clip;
            if (!ReadAnimationClip(c, clip, error))
                return false;
            clips.push_back(std::move(clip));
        }
    }
    std::string defaultState = animator.defaultState();
    if (auto it = node.find("defaultState"); it != node.end()) {
        if (!it->is_string()) {
            error = "animator: \"defaultState\" must be a clip name";
            return false;
        }
        defaultState = it->get<std::string>();
        // The default may name a clip the animator already has or one read just now, which is not
        // added yet.
        bool known = animator.HasState(defaultState);
        for (const AnimationClip& c : clips)
            known |= c.name == defaultState;
        if (!known) {
            error = "animator: the default state \"" + defaultState + "\" is not one of its clips";
            return false;
        }
    }
    // Nothing above has changed the animator and nothing below reports failure. A negative speed
    // becomes 0 in SetSpeed, and of two clips with one name the later stays.
    animator.SetSpeed(speed);
    for (AnimationClip& c : clips)
        animator.AddClip(std::move(c));
    // This only stores the name; the state starts when the object is next enabled.
    animator.SetDefaultState(std::move(defaultState));
    return true;
}

}  // namespace sw

namespace sw {
namespace {
// Object templates name "Animator" components with their clips inline.
const bool kAnimatorLoader = [] {
    // The cast is unchecked and relies on this loader being given Animators only.
    Prefabs::RegisterLoader("Animator",
                            [](Component& c, const nlohmann::json& node, std::string& error) {
                                return ReadAnimatorJson(static_cast<Animator&>(c), node, error);
                            });
    return true;
}();
}  // namespace
}  // namespace sw
