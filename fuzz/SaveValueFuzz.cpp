// Decoding what a save holds, as the game reads it back: every declared key through its checked
// read, doubles stored as text (money, diamonds, times) and records stored as JSON text (the
// production queues). The first byte picks how the value was stored (text, int, float), the
// second which key holds it; the rest is the value.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzSetup.h"
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "core/SaveBackend.h"
#include "platform/scene/World.h"
#include "production/ProductionLists.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sw::fuzz::QuietWithShippedData();
    return 0;
}

// Reads the stored value back through the checked read of a key of the stored value's kind, as
// the game reads that key.
void ReadAsTheGameDoes(const Mirvane::keys::KeyInfo& key, const std::string& name) {
    using Mirvane::keys::Kind;
    namespace detail = Mirvane::Save::detail;
    switch (key.kind) {
        case Kind::Bool:
            (void)detail::ReadBool(key, name, false);
            break;
        case Kind::Int:
            (void)detail::ReadInt(key, name, 0, detail::RangeOf(key));
            break;
        case Kind::Float:
            (void)detail::ReadFloat(key, name, 0);
            break;
        case Kind::Record:
        case Kind::Unused:
            (void)detail::ReadText(key, name);
            break;
        default:  // money and times, doubles stored as text
            (void)detail::ReadNumber(key, name, detail::DefaultOf(key));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    auto keys = Mirvane::keys::All();
    const Mirvane::keys::KeyInfo& key = keys[data[1] % keys.size()];
    std::string name =
        Mirvane::Save::Name(key, key.ids == Mirvane::keys::Ids::None ? "" : "Pipeline_1",
                            key.ids == Mirvane::keys::Ids::Two ? "Scratchcard_3" : "");
    std::string value(reinterpret_cast<const char*>(data + 2), size - 2);
    sw::World world;
    auto& save = Mirvane::GameDataManager::Instance();
    auto backend = std::make_unique<Mirvane::MemorySaveBackend>();
    switch (data[0] % 3) {
        case 0:
            backend->SetString(name, value);
            break;
        case 1: {
            int32_t i = 0;
            std::memcpy(&i, value.data(), std::min(value.size(), sizeof i));
            backend->SetInt(name, i);
            break;
        }
        default: {
            float f = 0;
            std::memcpy(&f, value.data(), std::min(value.size(), sizeof f));
            backend->SetFloat(name, f);
        }
    }
    save.SetBackend(std::move(backend));
    ReadAsTheGameDoes(key, name);
    (void)save.GetDouble(name, 200);
    (void)Mirvane::LoadCardMake(name);
    (void)Mirvane::LoadNeedPut(name);
    return 0;
}
