#pragma once
// Loads the shop: "Scenes/Main.json" from the data folder, built as one root object.
#include "platform/scene/GameObject.h"

namespace Mirvane {

inline constexpr const char* kMainScene = "Scenes/Main.json";

// The scene's root ("Shop"), or null with the reason logged.
sw::GameObject* LoadMainScene();

}  // namespace Mirvane
