// Scene and template loaders for the lotto stage's pieces: the ball machine and its blower in
// the shop, the dial's segments and pointer in the power-ball panel.
#include <nlohmann/json.hpp>

#include "lotto/BallMachine.h"
#include "lotto/Dial.h"
#include "lotto/DialNeedle.h"
#include "lotto/WindTool.h"
#include "platform/loaders/LoaderFields.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/ComponentRegistry.h"

namespace Mirvane {
SW_REGISTER_COMPONENT(BallMachine);
SW_REGISTER_COMPONENT(WindTool);
SW_REGISTER_COMPONENT(Odds);
SW_REGISTER_COMPONENT(Cursor);
SW_REGISTER_COMPONENT(DialNeedle);
}  // namespace Mirvane

namespace {

using nlohmann::json;
using namespace sw::loaders;

// The machine has no fields to read: it collects its balls, path points and blower from its
// children in Awake.
bool ReadBallMachine(sw::Component&, const json& node, std::string& error) {
    return ReadFields(node, {}, error);
}

bool ReadWindTool(sw::Component& c, const json& node, std::string& error) {
    // The cast is unchecked, so this reader must stay registered under the name of the type it
    // casts to; the same holds for the readers below.
    auto& blower = static_cast<Mirvane::WindTool&>(c);
    return ReadFields(node, {{"Power", Number([&](float v) { blower.Power = v; })}}, error);
}

bool ReadOdds(sw::Component& c, const json& node, std::string& error) {
    auto& segment = static_cast<Mirvane::Odds&>(c);
    // Angles are compared with a turn in (-180, 180]. A segment from 170 to 190 covers 175 but not
    // -175, so a range across straight down needs two segments.
    return ReadFields(node,
                      {{"odds", Number([&](float v) { segment.odds = v; })},
                       {"fromAngle", Number([&](float v) { segment.fromAngle = v; })},
                       {"toAngle", Number([&](float v) { segment.toAngle = v; })}},
                      error);
}

bool ReadCursor(sw::Component& c, const json& node, std::string& error) {
    auto& pointer = static_cast<Mirvane::Cursor&>(c);
    // Only playerSound comes from the data. The contact starts off, and the pointer reports
    // nothing until SetContact(true).
    return ReadFields(node, {{"playerSound", Boolean([&](bool v) { pointer.playerSound = v; })}},
                      error);
}

bool ReadDialNeedle(sw::Component& c, const json& node, std::string& error) {
    auto& needle = static_cast<Mirvane::DialNeedle&>(c);
    // Radii pair with the needle's beads by index, from the hub out, and the shorter list sets the
    // limit: with three beads and two radii the third bead is never moved.
    auto radii = [&needle](const json& value, std::string& why) {
        if (!value.is_array()) {
            why = "a list of numbers expected";
            return false;
        }
        for (const json& r : value) {
            if (!r.is_number()) {
                why = "a list of numbers expected";
                return false;
            }
            needle.radii.push_back(r.get<float>());
        }
        return true;
    };
    return ReadFields(node, {{"radii", radii}}, error);
}

// Initializing this constant runs the registrations during the program's static initialization,
// with no call needed from elsewhere.
const bool kLottoLoadersRegistered = [] {
    sw::Prefabs::RegisterLoader("BallMachine", ReadBallMachine);
    sw::Prefabs::RegisterLoader("WindTool", ReadWindTool);
    sw::Prefabs::RegisterLoader("Odds", ReadOdds);
    sw::Prefabs::RegisterLoader("Cursor", ReadCursor);
    sw::Prefabs::RegisterLoader("DialNeedle", ReadDialNeedle);
    return true;
}();

}  // namespace
