#pragma once
// Runs of the game's rules on small worlds: a save store that outlives a world (two worlds in a
// row on it are a restart), virtual real and wall clocks, and a log of the events sent. The
// whole shop, booted as the executable boots it, is GameHarness.h.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/SaveBackend.h"
#include "platform/scene/World.h"
#include "support/TestData.h"

namespace Mirvane::test {

// Forwards to one in-memory store shared by successive worlds.
class SharedSave final : public SaveBackend {
public:
    explicit SharedSave(std::shared_ptr<MemorySaveBackend> store) : store_(std::move(store)) {}
    int GetInt(const std::string& k, int d) const override { return store_->GetInt(k, d); }
    float GetFloat(const std::string& k, float d) const override { return store_->GetFloat(k, d); }
    std::string GetString(const std::string& k, const std::string& d) const override {
        return store_->GetString(k, d);
    }
    void SetInt(const std::string& k, int v) override { store_->SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { store_->SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override { store_->SetString(k, v); }
    bool HasKey(const std::string& k) const override { return store_->HasKey(k); }
    std::optional<StoredKind> KindOf(const std::string& k) const override {
        return store_->KindOf(k);
    }
    std::vector<std::string> Keys() const override { return store_->Keys(); }
    void DeleteKey(const std::string& k) override { store_->DeleteKey(k); }
    void DeleteAll() override { store_->DeleteAll(); }
    const History& history() const override { return store_->history(); }
    void SetHistoryRow(int64_t m, const std::string& r) override { store_->SetHistoryRow(m, r); }
    void TrimHistoryBefore(int64_t m) override { store_->TrimHistoryBefore(m); }

private:
    std::shared_ptr<MemorySaveBackend> store_;
};

// A local wall-clock instant.
inline std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour,
                                                       int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// One run of the game: a world on virtual clocks and the shared store. The wall clock is shared
// too, so a test moves it forward between two runs as the player's watch would.
class GameRun {
public:
    GameRun(std::shared_ptr<MemorySaveBackend> store, std::shared_ptr<sw::VirtualWallClock> wall)
        : clock_(std::make_shared<sw::VirtualClock>()) {
        world_.time().SetRealClock(clock_);
        world_.time().SetWallClock(std::move(wall));
        GameDataManager::Instance().SetBackend(std::make_unique<SharedSave>(std::move(store)));
    }
    sw::World& world() { return world_; }
    // Real seconds pass, in frames of dt (timers carry what a frame overshoots).
    void StepSeconds(double seconds, double dt = 0.5) {
        world_.Step(static_cast<int>(seconds / dt + 0.5), dt, clock_.get());
    }

private:
    sw::World world_;
    std::shared_ptr<sw::VirtualClock> clock_;
};

// Every event of one id that was sent while it lives.
class EventLog {
public:
    explicit EventLog(EventID id)
        : registration_(EventManager::Instance().Register(
              id, [this](int, const EventArgs& args) { sent.push_back(args); })) {}
    ~EventLog() {
        if (EventManager::HasInstance())
            EventManager::Instance().UnRegister(registration_);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<EventArgs> sent;

private:
    EventManager::Registration registration_;
};

}  // namespace Mirvane::test
