#pragma once
// What the player must be told about the save: that an earlier save was restored (and from
// when), that a damaged save was set aside for a new game, that the launch backup failed, and
// that progress is not being saved. Each notice is raised once; the HUD takes the pending ones
// (TakePending) and shows saving() for as long as it is false. The HUD is not built yet: until
// it is, every notice is logged when raised, and WriteSummary puts the state on the --summary
// line.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

class SaveNotices : public sw::Singleton<SaveNotices> {
public:
    // At boot, from the store just opened.
    void OnSaveOpened(const sw::PrefStore& store);
    // Each frame: picks up what the writer ran into since (a failed backup, commits failing).
    void Poll(const sw::PrefStore& store);

    // The notices not yet shown, oldest first; each is handed out once.
    std::vector<std::string> TakePending();
    // Every notice raised in this run.
    const std::vector<std::string>& raised() const { return raised_; }
    bool saving() const { return saving_; }

    // "save": status, saving, notices, and the restored backup or the backup error.
    void WriteSummary(nlohmann::json& out) const;

private:
    void Raise(std::string text);

    sw::PrefStore::OpenReport report_;
    bool saving_ = false;
    bool failingSaid_ = false;  // the current run of failed commits has been told
    bool backupSaid_ = false;
    std::string backupError_;
    std::vector<std::string> pending_;
    std::vector<std::string> raised_;
};

// The store behind the game's save keys; null while they live in memory (tests).
sw::PrefStore* CurrentPrefStore();

}  // namespace Mirvane
