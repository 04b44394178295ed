/*
 * Turns the state of the save store into player messages, each queued for display and also kept
 * for the run's summary. OnSaveOpened copies the store's open report and comes first, since it
 * decides whether a write failure has already been told. Poll then compares the store's live state
 * with flags kept between calls, so a lasting condition gives one message instead of one per
 * frame. Both send their text through Raise, which fills the pending list that TakePending empties
 * and the full list that WriteSummary reads.
 */
#include "core/SaveNotices.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "core/GameDataManager.h"
#include "core/PrefStoreBackend.h"
#include "platform/base/Log.h"

namespace Mirvane {
namespace {

// "2025-01-31 14:25" in local time.
std::string LocalMinute(std::filesystem::file_time_type written) {
    // File times count on their own clock, whose epoch need not be 1970, so they are converted to
    // system time before the calendar functions can use them.
    auto when = std::chrono::file_clock::to_sys(written);
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

const char* StatusName(sw::PrefStore::OpenStatus status) {
    switch (status) {
        case sw::PrefStore::OpenStatus::Opened:
            return "opened";
        case sw::PrefStore::OpenStatus::Created:
            return "created";
        case sw::PrefStore::OpenStatus::Recovered:
            return "recovered";
        case sw::PrefStore::OpenStatus::Restored:
            return "restored";
        case sw::PrefStore::OpenStatus::Unsaved:
            return "unsaved";
    }
    return "unsaved";
}

}  // namespace

// The cast tells a file-backed store from any other backend; callers must handle null.
sw::PrefStore* CurrentPrefStore() {
    auto* backend = dynamic_cast<PrefStoreBackend*>(&GameDataManager::Instance().backend());
    return backend ? &backend->store() : nullptr;
}

void SaveNotices::OnSaveOpened(const sw::PrefStore& store) {
    report_ = store.openReport();
    saving_ = store.saving();
    switch (report_.status) {
        case sw::PrefStore::OpenStatus::Restored:
            Raise("存档已损坏, 已恢复到 " + LocalMinute(report_.restoredWritten) +
                  " 的备份 (损坏的存档另存为 " + report_.quarantined.string() + ")");
            break;
        case sw::PrefStore::OpenStatus::Recovered:
            Raise("存档已损坏且没有可用的备份, 已重新开始 (损坏的存档另存为 " +
                  report_.quarantined.string() + ")");
            break;
        case sw::PrefStore::OpenStatus::Unsaved:
            // The message below already reports the failure, so the first Poll with saving still
            // false must not raise a second one.
            failingSaid_ = true;
            Raise("存档无法写入, 本次进度不会保存: " + report_.error);
            break;
        case sw::PrefStore::OpenStatus::Opened:
        case sw::PrefStore::OpenStatus::Created:
            break;
    }
}

void SaveNotices::Poll(const sw::PrefStore& store) {
    bool saving = store.saving();
    // Saving read as true, false, false, true, false over five calls raises two notices, at the
    // second and the fifth.
    if (!saving && !failingSaid_) {
        failingSaid_ = true;
        Raise("存档写入失败, 进度暂时没有保存");
    }
    if (saving)
        failingSaid_ = false;  // a later failure is news again
    saving_ = saving;
    // Unlike the write failure, this flag is not reset here, so a backup failure is told once per
    // run.
    if (!backupSaid_ && store.backupFailed()) {
        backupSaid_ = true;
        backupError_ = store.backupError();
        Raise("存档备份失败, 请检查存档文件夹的权限: " + backupError_);
    }
}

std::vector<std::string> SaveNotices::TakePending() {
    std::vector<std::string> taken;
    // The swap leaves pending_ empty, so a second call returns nothing until another notice is
    // raised.
    taken.swap(pending_);
    return taken;
}

void SaveNotices::Raise(std::string text) {
    sw::log::Warning("存档通知 (HUD 尚未接入, 先记在日志里): " + text);
    pending_.push_back(text);
    raised_.push_back(std::move(text));
}

void SaveNotices::WriteSummary(nlohmann::json& out) const {
    nlohmann::json& save = out["save"];
    save["status"] = StatusName(report_.status);
    save["saving"] = saving_;
    save["notices"] = raised_;
    // The restore fields of the report are written only for this status, where they have a
    // meaning.
    if (report_.status == sw::PrefStore::OpenStatus::Restored) {
        save["restored_from"] = report_.restoredFrom.string();
        save["restored_written"] = LocalMinute(report_.restoredWritten);
    }
    if (!report_.quarantined.empty())
        save["damaged_moved_to"] = report_.quarantined.string();
    if (!backupError_.empty())
        save["backup_error"] = backupError_;
}

}  // namespace Mirvane
