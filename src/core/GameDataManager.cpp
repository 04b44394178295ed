#include "core/GameDataManager.h"

#include "core/DoubleText.h"
#include "platform/base/Log.h"

namespace Mirvane {

GameDataManager::GameDataManager() : backend_(std::make_unique<MemorySaveBackend>()) {}

void GameDataManager::SetDouble(const std::string& key, double value) {
    SetString(key, DoubleToText(value));
}

namespace {
double GetDoubleImpl(const SaveBackend& backend, const std::string& key, double defaultValue) {
    // The default goes through the same text, so an absent key reads exactly like a stored one.
    std::string fallback = DoubleToText(defaultValue);
    std::string text = backend.GetString(key, fallback);
    if (auto value = TextToDouble(text))
        return *value;
    sw::log::Warning("存档数据" + key + "不是数字:" + text);
    return *TextToDouble(fallback);
}
}  // namespace

double GameDataManager::GetDouble(const std::string& key, double defaultValue) const {
    return GetDoubleImpl(*backend_, key, defaultValue);
}

void GameDataManager::DeleteKey(const std::string& key) {
    if (!backend_->HasKey(key)) {
        sw::log::Error("不存在数据:" + key + ",删除失败");
        return;
    }
    backend_->DeleteKey(key);
}

void SetTrueFlag(const std::string& key) {
    GameDataManager::Instance().SetBool(key, true);
}
bool IsFlagTrue(const std::string& key) {
    return GameDataManager::Instance().GetBool(key, false);
}

}  // namespace Mirvane
