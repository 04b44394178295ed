// Scene and template loaders of the vehicles' components.
#include <nlohmann/json.hpp>

#include "platform/loaders/LoaderFields.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/ComponentRegistry.h"
#include "vehicles/Car.h"
#include "vehicles/Cart.h"
#include "vehicles/PaperCar.h"

SW_REGISTER_COMPONENT(Car);
SW_REGISTER_COMPONENT(PaperCar);
SW_REGISTER_COMPONENT(Cart);

namespace {

using nlohmann::json;
using namespace sw::loaders;

// Every vehicle reads its top speed; the rest of its set-up is found on its object.
bool ReadAgent(sw::Component& c, const json& node, std::string& error) {
    auto& agent = static_cast<Mirvane::AIComponent&>(c);
    return ReadFields(node, {{"MoveSpeed", Number([&](float v) { agent.MoveSpeed = v; })}}, error);
}

const bool kVehicleLoadersRegistered = [] {
    for (const char* type : {"Car", "PaperCar", "Cart"})
        sw::Prefabs::RegisterLoader(type, ReadAgent);
    return true;
}();

}  // namespace
