#pragma once
// The static data tables and the player's wallet. Wallet amounts are save keys read and written
// on every access (no cache), and every change tells the interface to refresh.
#include "platform/scene/Singleton.h"

namespace Mirvane {

class DataManager : public sw::Singleton<DataManager> {
public:
    // Wallet -----------------------------------------------------------------------------
    static constexpr double kDefaultMoney = 200;
    static constexpr double kDefaultDiamond = 3;

    double Money() const;
    void SetMoney(double value);
    double Diamond() const;
    void SetDiamond(double value);
    double Prestige() const;
    void SetPrestige(double value);
    double MoneyLimit() const;
    bool IsFullMoney() const { return Money() >= MoneyLimit(); }

    // No operation checks the balance: callers test affordability first.
    void AddMoney(double value, bool needRefreshUI = true, bool canBreak = false);
    void UseMoney(double value);
    void AddDiamond(double value);
    void UseDiamond(double value);
    void AddPrestige(double value);
};

}  // namespace Mirvane
