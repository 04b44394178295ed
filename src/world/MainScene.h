#pragma once
// Loads the shop: "Scenes/Main.json" from the data folder, built as one root object.
#include "platform/scene/GameObject.h"

namespace Mirvane {

inline constexpr const char* kMainScene = "Scenes/Main.json";

// The scene's root ("Shop"), or null with the reason logged.
sw::GameObject* LoadMainScene();

// Reads and parses the scene file on a worker thread, for a start that has other work to do
// first (the executable opens its window meanwhile); the next LoadMainScene builds from it.
// The data folder must not change in between.
void PrefetchMainScene();

}  // namespace Mirvane
