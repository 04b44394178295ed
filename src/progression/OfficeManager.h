#pragma once
// The five office upgrades as business figures, each read fresh from the record and its level:
// how many customers' cars the lot takes, cards per purchase, the VIP chance, working cashier
// desks and the seconds one checkout takes.
#include "core/Ids.h"
#include "platform/scene/Singleton.h"

class OfficeManager : public sw::SingletonComponent<OfficeManager> {
public:
    using OfficeID = Mirvane::OfficeID;

    static int GetLevel(OfficeID id);
    static bool CanUpradeLevel(OfficeID id);
    static void UpgradeLevel(OfficeID id);

    // Office_1: cars allowed on the lot, whole(DeafNum + AddNum x level).
    static int NpcCreateCount();
    // Office_2: cards per purchase; doubled on a VIP roll, doubled again while the shopaholic
    // boost runs. Draws from the rules stream.
    static int ConsumptionQuantity();
    // Office_3: the chance that a customer is a VIP.
    static float VipRate();
    // A fresh roll against VipRate, from the rules stream.
    static bool IsVip();
    // Office_4: level + 1 working cashier desks.
    static int CashierCount();
    // Office_5: seconds one checkout takes, DeafNum - AddNum x level.
    static float CashierTime();

    // Car-park size tier 1..3 for an allowed car count: 1 below 7, 2 for 7..18, 3 above 18.
    static int CarParkLevel(int npcCreateCount);
};
