// The scene and object-template loader on any text: the node tree, placement, included
// templates (resolved against the shipped ones) and every component loader of the game, built
// inactive as the start-up check builds them.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "FuzzSetup.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/World.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sw::fuzz::QuietWithShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto node = nlohmann::json::parse(data, data + size, nullptr, false);
    if (node.is_discarded())
        return 0;
    sw::World world;
    (void)sw::Prefabs::Check(node, "Scenes/Fuzz.json");
    return 0;
}
