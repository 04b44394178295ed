#pragma once
// Reads an Animator from JSON, as it stands in a prefab's component list:
//
//   { "type": "Animator", "speed": 1, "defaultState": "Fan",
//     "clips": [
//       { "name": "Fan", "length": 1, "loop": true,
//         "tracks": [ { "path": "Blades", "property": "rotation",        // position, rotation,
//         scale
//                       "keys": [ { "time": 0, "value": [0, 0, 0] },
//                                 { "time": 1, "value": [0, 0, 360] } ] } ],
//         "events": [ { "function": "PlayPart", "time": 0.5, "int": 1 } ] } ] }   // also "string",
//         "float"
//
// "length" defaults to the clip's last key or event; "loop" to false; a scale key may be one
// number. Members this does not know inside a clip, track, key or event are refused, so a typo
// does not pass silently. Only this header and its loader include nlohmann.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sw {

class Animator;
struct AnimationClip;

// False, with a message naming the clip and what is wrong, for a bad value; the animator is
// then left as it was.
bool ReadAnimatorJson(Animator& animator, const nlohmann::json& node, std::string& error);
bool ReadAnimationClip(const nlohmann::json& node, AnimationClip& out, std::string& error);

}  // namespace sw
