#pragma once
// The key/value store the game's progress lives in: ints, floats and strings, and beside them
// the history of play (one text record a minute, core/IncomeRecord.h). The shipped game uses
// the SQLite store; tests use the in-memory one.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Mirvane {

// The store's own kinds of value.
enum class StoredKind { Int, Float, String };

class SaveBackend {
public:
    virtual ~SaveBackend() = default;
    // A key stored as another kind answers the default, as a device store does.
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // The kind a present key holds; nothing when it is absent.
    virtual std::optional<StoredKind> KindOf(const std::string& key) const = 0;
    // Every key, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Deletes the history too.
    virtual void DeleteAll() = 0;

    // The history, by minute of play.
    using History = std::map<int64_t, std::string>;
    virtual const History& history() const = 0;
    virtual void SetHistoryRow(int64_t minute, const std::string& record) = 0;
    // Removes every row numbered below `minute`.
    virtual void TrimHistoryBefore(int64_t minute) = 0;
};

class MemorySaveBackend final : public SaveBackend {
public:
    int GetInt(const std::string& key, int d) const override { return Get<int>(key, d); }
    float GetFloat(const std::string& key, float d) const override { return Get<float>(key, d); }
    std::string GetString(const std::string& key, const std::string& d) const override {
        return Get<std::string>(key, d);
    }
    void SetInt(const std::string& key, int v) override { values_[key] = v; }
    void SetFloat(const std::string& key, float v) override { values_[key] = v; }
    void SetString(const std::string& key, const std::string& v) override { values_[key] = v; }
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    std::optional<StoredKind> KindOf(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end())
            return std::nullopt;
        return static_cast<StoredKind>(it->second.index());
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values_)
            keys.push_back(key);
        return keys;
    }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override {
        values_.clear();
        history_.clear();
    }
    size_t size() const { return values_.size(); }
    const History& history() const override { return history_; }
    void SetHistoryRow(int64_t minute, const std::string& record) override {
        history_[minute] = record;
    }
    void TrimHistoryBefore(int64_t minute) override {
        history_.erase(history_.begin(), history_.lower_bound(minute));
    }

private:
    template <class T>
    T Get(const std::string& key, const T& d) const {
        auto it = values_.find(key);
        if (it == values_.end())
            return d;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : d;
    }
    std::map<std::string, std::variant<int, float, std::string>> values_;
    History history_;
};

}  // namespace Mirvane
