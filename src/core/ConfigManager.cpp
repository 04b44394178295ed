/*
 * Reads the two settings objects from JSON, each into its own optional. A failed load is logged
 * and leaves only that optional empty, which GetConfig then reports as null.
 */
#include "core/ConfigManager.h"

#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace Mirvane {
namespace {

template <class T>
std::optional<T> LoadConfig(const std::string& typeName) {
    T config;  // members missing from the file keep these defaults
    if (sw::json::Result r = sw::json::Load("Configs/" + typeName + ".json", config); !r) {
        sw::log::Error("配置文件" + typeName + "加载失败:" + r.error);
        return std::nullopt;
    }
    return config;
}

}  // namespace

void ConfigManager::Init() {
    gameConfig_ = LoadConfig<GameConfig>("GameConfig");
    testConfig_ = LoadConfig<TestConfig>("TestConfig");
}

}  // namespace Mirvane
