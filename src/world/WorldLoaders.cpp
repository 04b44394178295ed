// Scene loaders for the map's and the camera's components.
#include <nlohmann/json.hpp>

#include "platform/loaders/LoaderFields.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/ComponentRegistry.h"
#include "world/CameraManager.h"
#include "world/LayerBase.h"

namespace Mirvane {
namespace {

using nlohmann::json;
using namespace sw::loaders;

SW_REGISTER_COMPONENT(LayerBase);

// The returned setter holds a reference to out, so the field must outlive it. Only a string naming
// an entry of E is accepted; on failure out keeps its value and error quotes the rejected JSON.
template <class E>
FieldSetter EnumField(E& out) {
    return [&out](const json& v, std::string& error) {
        // The type test comes first because get<std::string>() throws on a value that is not a
        // string.
        auto parsed = v.is_string() ? TryParseEnum<E>(v.get<std::string>()) : std::nullopt;
        if (!parsed) {
            error = "not a " + std::string(EnumNames<E>::kTypeName) + ": " + v.dump();
            return false;
        }
        out = *parsed;
        return true;
    };
}

// Collects into a local list and moves it over at the end, so one bad entry leaves out untouched.
// An empty array is valid and empties the list.
FieldSetter Positions(std::vector<sw::Vector3>& out) {
    return [&out](const json& v, std::string& error) {
        if (!v.is_array()) {
            error = "must be a list of [x, y, z]";
            return false;
        }
        std::vector<sw::Vector3> list;
        for (const json& p : v) {
            sw::Vector3 q;
            // Vec3 builds a setter that is called at once on this element; its result lands in q,
            // and it receives the same error string.
            if (!Vec3([&q](sw::Vector3 x) { q = x; })(p, error))
                return false;
            list.push_back(q);
        }
        out = std::move(list);
        return true;
    };
}

// The cast is unchecked and relies on this reader being registered under the matching component
// name below.
bool ReadLayerBase(sw::Component& c, const json& node, std::string& error) {
    auto& layer = static_cast<LayerBase&>(c);
    return ReadFields(
        node, {{"layerID", EnumField(layer.layerID)}, {"numberID", EnumField(layer.numberID)}},
        error);
}

bool ReadCameraManager(sw::Component& c, const json& node, std::string& error) {
    auto& m = static_cast<CameraManager&>(c);
    return ReadFields(node,
                      {{"moveSpeed", Number([&](float v) { m.moveSpeed = v; })},
                       {"size", Number([&](float v) { m.size = v; })},
                       {"foodOffSets", Positions(m.foodOffSets)},
                       {"counterOffSets", Positions(m.counterOffSets)},
                       {"pipelineOffSets", Positions(m.pipelineOffSets)},
                       {"EquipOffSets", Positions(m.EquipOffSets)},
                       {"officeOffSets", Vec3([&](sw::Vector3 v) { m.officeOffSets = v; })},
                       {"lottoOffSets", Vec3([&](sw::Vector3 v) { m.lottoOffSets = v; })}},
                      error);
}

// Initialising this constant registers both readers as a side effect of static initialisation, so
// no explicit call is needed. The component names must match the types the readers cast to.
const bool kWorldLoadersRegistered = [] {
    sw::Prefabs::RegisterLoader("LayerBase", ReadLayerBase);
    sw::Prefabs::RegisterLoader("CameraManager", ReadCameraManager);
    return true;
}();

}  // namespace
}  // namespace Mirvane
