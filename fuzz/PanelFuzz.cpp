// The panel template loader on any text: built under a canvas and switched on, so every widget
// wakes with the fuzzed values, then taken down.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "FuzzSetup.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sw::fuzz::QuietWithShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto node = nlohmann::json::parse(data, data + size, nullptr, false);
    if (node.is_discarded())
        return 0;
    sw::World world;
    sw::GameObject* canvasObject = world.CreateGameObject("Canvas");
    canvasObject->AddComponent<sw::Canvas>();
    if (sw::GameObject* panel =
            sw::Prefabs::Build(node, &canvasObject->transform(), "Panels/Fuzz.json"))
        world.DestroyImmediate(panel);
    return 0;
}
