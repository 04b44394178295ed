// Effects in scenes and templates:
//   {"type": "ParticleSystem", "duration": 1, "looping": false, "playOnAwake": false,
//    "lifetime": [0.5, 1], "speed": 3, "size": [0.2, 0.4], "startColor": ["#FFC107", "#FFF59D"],
//    "gravity": [0, -4, 0], "rate": 0, "bursts": [{"time": 0, "count": 20}], "maxParticles": 64,
//    "space": "World", "shape": "Sphere", "coneAngle": 25, "radius": 0.3,
//    "endColor": "#FFFFFF00", "endSize": 0.2, "additive": true}
// Ranges are one number or [min, max]; a colour range one colour or two.
#include <nlohmann/json.hpp>

#include "platform/loaders/LoaderFields.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/prefab/Prefabs.h"
#include "platform/render/ColorUtil.h"

namespace sw::loaders {
namespace {

using nlohmann::json;

// The setter writes straight into out, which must outlive it. A single number fills both ends, so
// "speed": 3 becomes {3, 3}; [2, 1] is refused because min exceeds max.
FieldSetter Range(FloatRange& out) {
    return [&out](const json& v, std::string& error) {
        if (v.is_number()) {
            out = {v.get<float>(), v.get<float>()};
            return true;
        }
        if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
            v[0].get<float>() <= v[1].get<float>()) {
            out = {v[0].get<float>(), v[1].get<float>()};
            return true;
        }
        error = "must be a number or [min, max] with min <= max, not " + v.dump();
        return false;
    };
}

// One colour fills both ends of the range. It is tried first, and an array of two cannot be
// mistaken for it, since a colour written as an array has three or four numbers.
FieldSetter Colors(ColorRange& out) {
    return [&out](const json& v, std::string& error) {
        if (auto one = ColorFromJson(v)) {
            out = {*one, *one};
            return true;
        }
        if (v.is_array() && v.size() == 2) {
            auto a = ColorFromJson(v[0]);
            auto b = ColorFromJson(v[1]);
            if (a && b) {
                out = {*a, *b};
                return true;
            }
        }
        error = "must be a colour or two colours, not " + v.dump();
        return false;
    };
}

// Each array item is read through its own small table. Errors nest, so a count of -1 is reported
// as "bursts: count: must be a whole number from 0 to 100000, not -1".
FieldSetter Bursts(std::vector<ParticleBurst>& out) {
    return [&out](const json& v, std::string& error) {
        if (!v.is_array()) {
            error = "must be an array of bursts";
            return false;
        }
        // Collected apart and moved into out at the end, so a bad burst leaves the existing list
        // as it was.
        std::vector<ParticleBurst> bursts;
        for (const json& b : v) {
            // A fresh burst per item: members left out keep the struct's defaults and nothing
            // carries over from the previous one.
            ParticleBurst burst;
            if (!ReadFields(b,
                            {{"time", Number([&](float t) { burst.time = t; })},
                             {"count", Integer([&](int n) { burst.count = n; }, 0, 100000)},
                             {"cycles", Integer([&](int n) { burst.cycles = n; }, 1, 100000)},
                             {"interval", Number([&](float t) { burst.interval = t; })}},
                            error))
                return false;
            bursts.push_back(burst);
        }
        out = std::move(bursts);
        return true;
    };
}

// Writes directly into the component's settings. Members missing from node keep their current
// values, and after an error those already applied stay. The name lists given to Choice must
// follow the order of their enumerations, because the index is cast to the enumerator: "Local" is
// 0 and "World" is 1.
bool ReadParticleSystem(Component& c, const json& node, std::string& error) {
    // The cast is unchecked, so this function may only be registered for the type name that
    // creates a ParticleSystem.
    ParticleSettings& s = static_cast<ParticleSystem&>(c).settings();
    return ReadFields(node,
                      {{"duration", Number([&](float v) { s.duration = v; })},
                       {"looping", Boolean([&](bool v) { s.looping = v; })},
                       {"playOnAwake", Boolean([&](bool v) { s.playOnAwake = v; })},
                       {"lifetime", Range(s.lifetime)},
                       {"speed", Range(s.speed)},
                       {"size", Range(s.size)},
                       {"startColor", Colors(s.startColor)},
                       {"gravity", Vec3([&](Vector3 v) { s.gravity = v; })},
                       {"rate", Number([&](float v) { s.rate = v; })},
                       {"bursts", Bursts(s.bursts)},
                       {"maxParticles", Integer([&](int n) { s.maxParticles = n; }, 1, 100000)},
                       {"space", Choice({"Local", "World"},
                                        [&](int i) { s.space = static_cast<ParticleSpace>(i); })},
                       {"shape", Choice({"Cone", "Sphere"},
                                        [&](int i) { s.shape = static_cast<EmitterShape>(i); })},
                       {"coneAngle", Number([&](float v) { s.coneAngle = v; })},
                       {"radius", Number([&](float v) { s.radius = v; })},
                       {"endColor", ColorValue([&](Color v) { s.endColor = v; })},
                       {"endSize", Number([&](float v) { s.endSize = v; })},
                       {"additive", Boolean([&](bool v) { s.additive = v; })}},
                      error);
}

// The constant exists for its initialiser, which registers the loader during static
// initialisation. RegisterLoader must therefore work without relying on statics of other source
// files, whose order of initialisation is not fixed.
const bool kParticleLoaderRegistered = [] {
    Prefabs::RegisterLoader("ParticleSystem", ReadParticleSystem);
    return true;
}();

}  // namespace
}  // namespace sw::loaders
