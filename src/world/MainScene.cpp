/*
 * Brings the shop scene from its JSON file to a built object tree. PrefetchMainScene starts the
 * read on a worker and parks the future in a function-local static; LoadMainScene takes that
 * result, or reads the file itself when none is waiting. Only reading and parsing leave the
 * calling thread.
 */
#include "world/MainScene.h"

#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefab/Prefabs.h"
#include "world/ShopLayers.h"

namespace Mirvane {

// Rewrites the whole vehicle row, its own layer included, so vehicles meet sensors alone. Pairs
// without vehicles keep their setting.
void shop_layers::Apply() {
    sw::PhysicsWorld& physics = sw::PhysicsWorld::Instance();
    for (int layer = 0; layer < sw::kPhysicsLayerCount; ++layer)
        physics.SetLayersCollide(kVehicles, layer, layer == kSensors);
}

namespace {

// The scene file as read: nothing when it is missing, else its JSON (discarded when broken).
using ReadScene = std::optional<nlohmann::json>;

ReadScene Read() {
    auto text = sw::Resources::LoadText(kMainScene);
    if (!text)
        return std::nullopt;
    return nlohmann::json::parse(*text, nullptr, false);
}

std::future<ReadScene>& Prefetched() {
    static std::future<ReadScene> scene;
    return scene;
}

}  // namespace

void PrefetchMainScene() {
    Prefetched() = std::async(std::launch::async, Read);
}

sw::GameObject* LoadMainScene() {
    // get() blocks until the worker is done and leaves the future invalid, so a second load
    // without a new prefetch reads the file again.
    ReadScene read = Prefetched().valid() ? Prefetched().get() : Read();
    if (!read) {
        sw::log::Error(std::string("找不到场景 ") + kMainScene);
        return nullptr;
    }
    nlohmann::json& json = *read;
    if (json.is_discarded()) {
        sw::log::Error(std::string(kMainScene) + " is not valid JSON");
        return nullptr;
    }
    shop_layers::Apply();
    return sw::Prefabs::Build(json, nullptr, kMainScene);
}

}  // namespace Mirvane
