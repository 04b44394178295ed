#pragma once
// The offers as the rest of the game sees them: the running boosts that the car park, the
// paper feed, the purchases and the lotto tickets, and the checkout read, and the bonus panels
// a purchase opens when the player is short. It lives on the HUD (added when the HUD's offers
// start) and serves every one of those seams while the HUD lives.
#include "ads/BonusPanels.h"
#include "customers/IncomeBoost.h"
#include "platform/scene/Component.h"
#include "production/AutoFillBoost.h"
#include "progression/ShopaholicBoost.h"
#include "vehicles/CustomerBoost.h"

namespace Mirvane {

class UIMain;

class OfferSeams final : public sw::Component,
                         public CustomerBoost,
                         public AutoFillBoost,
                         public ShopaholicBoost,
                         public IncomeBoost,
                         public BonusPanels,
                         public DiamondBonusPanel {
public:
    // Puts the seams on the HUD (once) and starts its offers.
    static void StartOffers(UIMain& hud);

    bool IsBoost() const override;
    bool IsAutoFilling() const override;
    bool IsShop() const override;
    bool IsIncome() const override;
    void OpenVipBonus() override;
    void OpenDiamondBonus() override;

protected:
    void OnAttached() override;
    void OnDestroy() override;
};

}  // namespace Mirvane
