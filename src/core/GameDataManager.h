#pragma once
// The game's one door to the save store: ints, floats and strings as they are, bools as 1/0,
// doubles as 15-digit text. Reads answer from the store's memory; a change is visible at once
// and reaches the file with the store's next commit (the SQLite store commits once a frame).
#include <filesystem>
#include <memory>
#include <string>

#include "core/SaveBackend.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

class GameDataManager : public sw::Singleton<GameDataManager> {
public:
    GameDataManager();
    // The store behind the keys (the game installs the SQLite store at start-up).
    void SetBackend(std::unique_ptr<SaveBackend> backend) { backend_ = std::move(backend); }
    // The save folder (empty while the save is held in memory): files kept beside the save.
    const std::filesystem::path& folder() const { return folder_; }
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    SaveBackend& backend() { return *backend_; }

    void SetInt(const std::string& key, int value) { backend_->SetInt(key, value); }
    int GetInt(const std::string& key, int defaultValue = 0) const {
        return backend_->GetInt(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) { backend_->SetFloat(key, value); }
    float GetFloat(const std::string& key, float defaultValue = 0) const {
        return backend_->GetFloat(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) {
        backend_->SetString(key, value);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const {
        return backend_->GetString(key, defaultValue);
    }
    // True only for a stored 1.
    void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    bool GetBool(const std::string& key, bool defaultValue = false) const {
        return GetInt(key, defaultValue ? 1 : 0) == 1;
    }
    void SetDouble(const std::string& key, double value);
    double GetDouble(const std::string& key, double defaultValue = 0) const;

    // Logs "不存在数据:<key>,删除失败" for a key that is not there.
    void DeleteKey(const std::string& key);
    bool HasKey(const std::string& key) const { return backend_->HasKey(key); }
    void DeleteAll() { backend_->DeleteAll(); }

private:
    std::unique_ptr<SaveBackend> backend_;
    std::filesystem::path folder_;
};

// What the tutorial trees' SetTrue and WaitTrue nodes do with a flag.
void SetTrueFlag(const std::string& key);
bool IsFlagTrue(const std::string& key);

}  // namespace Mirvane
