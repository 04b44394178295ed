// Template loaders for the customer, the rich man, the head bubble and the held cards.
#include <nlohmann/json.hpp>

#include "customers/HeadTips.h"
#include "customers/HoldCard.h"
#include "customers/NPC.h"
#include "customers/RichMan.h"
#include "platform/loaders/LoaderFields.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/ComponentRegistry.h"

using namespace sw::loaders;

// The macro is given the bare class name, so each use stands in the namespace of its class:
// HoldCard is global, HeadTips is in Mirvane.
SW_REGISTER_COMPONENT(HoldCard);
namespace Mirvane {
SW_REGISTER_COMPONENT(HeadTips);
}  // namespace Mirvane

namespace {

// Shared by NPC and RichMan. The cast to a reference throws std::bad_cast for any other kind of
// component, so register this loader only for classes derived from AIComponent.
bool ReadAgent(sw::Component& c, const nlohmann::json& node, std::string& error) {
    auto& agent = dynamic_cast<Mirvane::AIComponent&>(c);
    return ReadFields(node, {{"MoveSpeed", Number([&](float v) { agent.MoveSpeed = v; })}}, error);
}

bool ReadNothing(sw::Component&, const nlohmann::json& node, std::string& error) {
    return ReadFields(node, {}, error);
}

// The constant exists for its initializer, which registers the loaders during static
// initialisation.
const bool kCustomerLoadersRegistered = [] {
    sw::Prefabs::RegisterLoader("NPC", ReadAgent);
    sw::Prefabs::RegisterLoader("RichMan", ReadAgent);
    sw::Prefabs::RegisterLoader("HeadTips", ReadNothing);
    sw::Prefabs::RegisterLoader("HoldCard", ReadNothing);
    return true;
}();

}  // namespace
