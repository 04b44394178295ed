#pragma once
// What the shell's panels ask of the advertising service: the store page of the rating prompt
// and the developer panel's wipe of the player's data. The service serves it once it starts.
// Without it (not built yet, or a headless run) the game does the part it can itself: a "yes"
// to the rating prompt is still remembered ("HasRate" = 1, so the prompt stops coming), and the
// wipe erases the save store directly.
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class AdService {
public:
    virtual ~AdService() = default;
    // Opens the game's page on the app store and sets "HasRate" to 1.
    virtual void Go2Store() = 0;
    // Erases every locally saved key.
    virtual void ClearUserData() = 0;
};

using AdServiceSlot = sw::Served<AdService>;

inline void Go2Store() {
    if (AdService* ads =
            AdServiceSlot::Find("商店页无法打开, 只记下已评价(HasRate=1)", sw::LogLevel::Warning)) {
        ads->Go2Store();
        return;
    }
    Save::Set(keys::HasRate, 1);
}

inline void ClearUserData() {
    if (AdService* ads = AdServiceSlot::Find("直接清空存档")) {
        ads->ClearUserData();
        return;
    }
    GameDataManager::Instance().DeleteAll();
}

}  // namespace Mirvane
