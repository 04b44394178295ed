#pragma once
// The settings objects, read from "Configs/<TypeName>.json" when the manager is made.
#include <optional>

#include "core/Records.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

class ConfigManager : public sw::Singleton<ConfigManager> {
public:
    // The loaded settings, or nothing when its file could not be read.
    template <class T>
    T* GetConfig();

protected:
    void Init() override;

private:
    std::optional<GameConfig> gameConfig_;
    std::optional<TestConfig> testConfig_;
};

template <>
inline GameConfig* ConfigManager::GetConfig<GameConfig>() {
    return gameConfig_ ? &*gameConfig_ : nullptr;
}
template <>
inline TestConfig* ConfigManager::GetConfig<TestConfig>() {
    return testConfig_ ? &*testConfig_ : nullptr;
}

}  // namespace Mirvane
