// Decoding what a save holds, as the game reads it back: doubles stored as text (money,
// diamonds, times) and records stored as JSON text (the production queues). The first byte
// picks how the stored value was written; the rest is the value.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzSetup.h"
#include "core/GameDataManager.h"
#include "core/SaveBackend.h"
#include "platform/scene/World.h"
#include "production/ProductionLists.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sw::fuzz::QuietWithShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    std::string value(reinterpret_cast<const char*>(data + 1), size - 1);
    sw::World world;
    auto& save = Mirvane::GameDataManager::Instance();
    auto backend = std::make_unique<Mirvane::MemorySaveBackend>();
    const std::string key = "Money";
    switch (data[0] % 3) {
        case 0:
            backend->SetString(key, value);
            break;
        case 1: {
            int32_t i = 0;
            std::memcpy(&i, value.data(), std::min(value.size(), sizeof i));
            backend->SetInt(key, i);
            break;
        }
        default: {
            float f = 0;
            std::memcpy(&f, value.data(), std::min(value.size(), sizeof f));
            backend->SetFloat(key, f);
        }
    }
    save.SetBackend(std::move(backend));
    (void)save.GetDouble(key, 200);
    (void)save.GetInt(key);
    (void)save.GetFloat(key);
    (void)save.GetBool(key);
    (void)Mirvane::LoadCardMake(key);
    (void)Mirvane::LoadNeedPut(key);
    return 0;
}
