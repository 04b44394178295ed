/*
 * Connects the save to the world before the game starts. The store is opened, shown to SaveNotices
 * and attached while this function still owns it, then moved into the backend. That must precede
 * GameEntry, whose Awake reads and may wipe save keys.
 */
#include "core/GameBoot.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/GameFrameOrder.h"
#include "core/PrefStoreBackend.h"
#include "core/SaveNotices.h"
#include "platform/scene/World.h"

namespace Mirvane {
void BootGame(sw::World& world, const std::filesystem::path& saveDir) {
    auto store = sw::PrefStore::Open(saveDir);
    SaveNotices::Instance().OnSaveOpened(*store);
    store->AttachTo(world);
    GameDataManager::Instance().SetBackend(std::make_unique<PrefStoreBackend>(std::move(store)));
    GameDataManager::Instance().SetFolder(saveDir);
    world.AddSystem(SlotOf(GameFrameSlot::SaveNotices), [] {
        if (const sw::PrefStore* save = CurrentPrefStore())
            SaveNotices::Instance().Poll(*save);
    });
    world.CreateGameObject("GameEntry")->AddComponent<GameEntry>();
}

}  // namespace Mirvane
