#include "core/GameBoot.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/PrefStoreBackend.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace Mirvane {

void BootGame(sw::World& world, const std::filesystem::path& saveDir) {
    auto store = sw::PrefStore::Open(saveDir);
    const auto& report = store->openReport();
    if (report.status == sw::PrefStore::OpenStatus::Recovered)
        sw::log::Error("存档损坏, 已另存为 " + report.quarantined.string() + ", 重新开始");
    else if (report.status == sw::PrefStore::OpenStatus::Unsaved)
        sw::log::Error("存档无法写入, 本次进度不会保存: " + report.error);
    store->AttachTo(world);
    GameDataManager::Instance().SetBackend(std::make_unique<PrefStoreBackend>(std::move(store)));
    world.CreateGameObject("GameEntry")->AddComponent<GameEntry>();
}

}  // namespace Mirvane
