/*
 * Adapts the preference store to the SaveBackend interface, so that save code can work without
 * knowing the store. Calls are forwarded with their arguments unchanged, and no value is cached
 * here. The one translation is in KindOf, which maps the store's kinds onto StoredKind.
 */
#pragma once
// The save keys on the SQLite preference store.
#include <memory>

#include "core/SaveBackend.h"
#include "platform/prefs/PrefStore.h"

namespace Mirvane {

class PrefStoreBackend final : public SaveBackend {
public:
    // The store must not be null: it is dereferenced without a check by the methods below.
    explicit PrefStoreBackend(std::unique_ptr<sw::PrefStore> store) : store_(std::move(store)) {}
    // Lends the store out; the reference is valid only while this backend lives.
    sw::PrefStore& store() { return *store_; }

    int GetInt(const std::string& key, int d) const override { return store_->GetInt(key, d); }
    float GetFloat(const std::string& key, float d) const override {
        return store_->GetFloat(key, d);
    }
    std::string GetString(const std::string& key, const std::string& d) const override {
        return store_->GetString(key, d);
    }
    void SetInt(const std::string& key, int v) override { store_->SetInt(key, v); }
    void SetFloat(const std::string& key, float v) override { store_->SetFloat(key, v); }
    void SetString(const std::string& key, const std::string& v) override {
        store_->SetString(key, v);
    }
    bool HasKey(const std::string& key) const override { return store_->HasKey(key); }
    // An empty answer from the store stays empty, so callers must check before using the kind.
    std::optional<StoredKind> KindOf(const std::string& key) const override {
        auto kind = store_->KindOf(key);
        if (!kind)
            return std::nullopt;
        switch (*kind) {
            case sw::PrefKind::Int:
                return StoredKind::Int;
            case sw::PrefKind::Float:
                return StoredKind::Float;
            case sw::PrefKind::String:
                return StoredKind::String;
        }
        // Reached only for a kind outside the three cases, which is then reported like a missing
        // one.
        return std::nullopt;
    }
    std::vector<std::string> Keys() const override { return store_->Keys(); }
    void DeleteKey(const std::string& key) override { store_->DeleteKey(key); }
    void DeleteAll() override { store_->DeleteAll(); }
    const History& history() const override { return store_->history(); }
    void SetHistoryRow(int64_t minute, const std::string& record) override {
        store_->SetHistoryRow(minute, record);
    }
    void TrimHistoryBefore(int64_t minute) override { store_->TrimHistoryBefore(minute); }

private:
    // Sole owner: the store is destroyed with the backend, which therefore can't be copied.
    std::unique_ptr<sw::PrefStore> store_;
};

}  // namespace Mirvane
