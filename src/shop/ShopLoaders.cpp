// Scene loaders for the sales floor's components.
#include <nlohmann/json.hpp>

#include "core/Ids.h"
#include "platform/loaders/LoaderFields.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/Counter.h"
#include "shop/FoodStore.h"
#include "shop/Handrail.h"
#include "shop/LotttoReward.h"
#include "shop/Shelf.h"
#include "shop/UnLack.h"

SW_REGISTER_COMPONENT(Counter);
SW_REGISTER_COMPONENT(FoodStore);
SW_REGISTER_COMPONENT(UnLack);
SW_REGISTER_COMPONENT(Handrail);
SW_REGISTER_COMPONENT(LotttoReward);
SW_REGISTER_COMPONENT(Shelf);

namespace {

using nlohmann::json;
using sw::loaders::FieldSetter;

template <class E>
FieldSetter IdField(E& out) {
    return [&out](const json& v, std::string& error) {
        auto parsed = v.is_string() ? Mirvane::TryParseEnum<E>(v.get<std::string>()) : std::nullopt;
        if (!parsed) {
            error = "not a " + std::string(Mirvane::EnumNames<E>::kTypeName) + ": " + v.dump();
            return false;
        }
        out = *parsed;
        return true;
    };
}

bool ReadCounter(sw::Component& c, const json& node, std::string& error) {
    auto& counter = static_cast<Counter&>(c);
    return sw::loaders::ReadFields(node, {{"counterID", IdField(counter.counterID)}}, error);
}

bool ReadFoodStore(sw::Component& c, const json& node, std::string& error) {
    auto& store = static_cast<FoodStore&>(c);
    return sw::loaders::ReadFields(node, {{"foodID", IdField(store.foodID)}}, error);
}

bool ReadUnLack(sw::Component& c, const json& node, std::string& error) {
    auto& alert = static_cast<UnLack&>(c);
    return sw::loaders::ReadFields(node, {{"c_ID", IdField(alert.c_ID)}}, error);
}

bool ReadShelf(sw::Component& c, const json& node, std::string& error) {
    auto& shelf = static_cast<Shelf&>(c);
    return sw::loaders::ReadFields(node, {{"c_ID", IdField(shelf.c_ID)}}, error);
}

const bool kShopLoadersRegistered = [] {
    sw::Prefabs::RegisterLoader("Counter", ReadCounter);
    sw::Prefabs::RegisterLoader("FoodStore", ReadFoodStore);
    sw::Prefabs::RegisterLoader("UnLack", ReadUnLack);
    sw::Prefabs::RegisterLoader("Shelf", ReadShelf);
    return true;
}();

}  // namespace
