#pragma once
// The shop's takings while the game was closed. While the game runs it stamps the time every
// real second ("GetOfflineTime"); at the next start, a player away for more than ten minutes is
// offered the money the shop would have earned, for up to two hours away.
#include "platform/scene/Singleton.h"
#include "platform/timer/Timer.h"

namespace Mirvane {

class OFFLINEManager : public sw::SingletonComponent<OFFLINEManager> {
public:
    static constexpr int kOfferAfterSeconds = 600;

    // The cap on the counted time away (the scene may set another).
    int maxTime = 7200;

    // Whole seconds since the last stamp, at most maxTime; 0 before the first stamp, negative
    // when the device clock is behind the stamp.
    int OffLineTime() const;
    // Stores the value as the stamp.
    void SetOffLineTime(int stamp);
    // Once the HUD is open (the play start's step): offers the takings when away long enough,
    // then stamps every second. (Not the manager's own Init, which runs when it is created,
    // before the HUD exists to pay out.)
    void InitOfflineIncome();
    // Stamps now.
    void Stamp();

private:
    sw::timer::Timer stamper_;
};

// What the shop's takings while away are made of.
struct ShopFigures {
    float averagePrice = 0;  // of the cards on sale
    int customers = 0;       // cars the lot takes
    int perPurchase = 0;     // cards a customer buys (drawn: a VIP buys double)
    int counters = 0;        // unlocked
    float foodPerCustomer = 0;
};
// The shop as it stands; the cards-per-purchase roll is drawn anew at each call, so a caller
// reads the figures once and pays exactly the amount it showed.
ShopFigures CurrentShopFigures();
// The takings of `seconds` away, in whole minutes: a hundredth a minute of the average price
// times customers times cards per purchase times counters, plus the food per customer.
// Nothing for a clock set back.
double OfflineIncome(const ShopFigures& shop, int seconds);

}  // namespace Mirvane
