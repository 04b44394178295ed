#include "world/MainScene.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefab/Prefabs.h"
#include "world/ShopLayers.h"

namespace Mirvane {

void shop_layers::Apply() {
    sw::PhysicsWorld& physics = sw::PhysicsWorld::Instance();
    for (int layer = 0; layer < sw::kPhysicsLayerCount; ++layer)
        physics.SetLayersCollide(kVehicles, layer, layer == kSensors);
}

sw::GameObject* LoadMainScene() {
    auto text = sw::Resources::LoadText(kMainScene);
    if (!text) {
        sw::log::Error(std::string("找不到场景 ") + kMainScene);
        return nullptr;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        sw::log::Error(std::string(kMainScene) + " is not valid JSON");
        return nullptr;
    }
    shop_layers::Apply();
    return sw::Prefabs::Build(json, nullptr, kMainScene);
}

}  // namespace Mirvane
