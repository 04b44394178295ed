#pragma once
// Prestige is a wallet currency (earned when customers accept prizes, asked by office levels);
// this service keeps no level or points of its own, and answers as such.
#include "platform/scene/Singleton.h"

namespace Mirvane {

class PrestigeManager : public sw::SingletonComponent<PrestigeManager> {
public:
    int GetLevel() const { return 0; }
    int GetPoint() const { return 0; }
    void AddPoint(int) {}
    void UpgradeLevel() {}
};

}  // namespace Mirvane
