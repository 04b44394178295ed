#include "core/GameDataManager.h"

#include "core/DoubleText.h"
#include "core/Save.h"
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

// Through the declaration of the flag, so a tree can only touch a declared bool key.
void SetTrueFlag(const std::string& key) {
    if (Save::FindFlag(key))
        GameDataManager::Instance().SetBool(key, true);
}
bool IsFlagTrue(const std::string& key) {
    const keys::KeyInfo* flag = Save::FindFlag(key);
    return flag && Save::detail::ReadBool(*flag, key, flag->defaultValue != 0);
}

}  // namespace Mirvane
