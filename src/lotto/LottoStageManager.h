#pragma once
// The lotto stage: a timed draw the player opens for a fee. The player fixes the share of the
// ticket money the house keeps ("odds"); for 300 s passing customers may buy tickets; when the
// draw ends one customer walks off as the winner and the player collects the house share. The
// state lives in the save, so a draw survives a restart: its remaining time is worked out again
// from its start on the device's clock.
#include "core/EventManager.h"
#include "core/Ids.h"
#include "customers/LottoEntry.h"
#include "map/MapPanels.h"
#include "platform/scene/Singleton.h"
#include "platform/timer/Timer.h"
#include "shop/LottoPrize.h"
#include "ui/LottoClock.h"

namespace Mirvane {

class LottoStageManager : public sw::SingletonComponent<LottoStageManager>,
                          public LottoEntry,
                          public LottoPrize,
                          public LottoClock,
                          public PowerBallPanelSeam {
public:
    static constexpr double kDefaultShare = 30;

    double lottoContinueTime = 300;
    // Seconds left in the running draw (kept in memory; worked out again at a restart).
    double RemianLottoTime = 0;

    // The saved state.
    bool IsPay() const;
    void SetIsPay(bool paid);
    bool IsSetOdds() const;
    void SetIsSetOdds(bool set);
    // The house share in percent; 30 until the player fixes it.
    float Odds() const;
    void SetOdds(float odds);
    int JionCount() const;
    double BaginLottoTime() const;
    bool IsLottoStageing() const override;
    // The HUD's countdown badge reads the remaining time through its seam.
    double SecondsLeft() const override { return RemianLottoTime; }
    bool CanAcceptPrize() const override;

    // The money rules, read fresh from research at each call.
    static int ConsumeCount();
    static float Price();
    float TotalPrice() const;
    float ProfitPrice() const;
    float TopPrice() const;
    static float OpenPrice();
    static float NpcJointOdds();
    static float ExperctedPrice();

    bool CanJoinLotto() override;
    void NpcJoinLotto() override;
    void OpenLottoStage();
    void CloseLottoStage();
    // The house share to the player (doubled for a watched advert).
    void Clearing(bool ads);
    // A tap on the stage building: the power-ball panel.
    void OpenPowerBallPanel() override;

    // The stage's two diamond upgrade tracks.
    static int GetLevel(LottoStageID id);
    static int UpgradeDiamond(LottoStageID id);
    static bool IsMaxLevel(LottoStageID id);
    static bool CanUpgradeLevel(LottoStageID id);
    static void UpgradeLevel(LottoStageID id);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void StartCountdown();

    sw::timer::Timer countdown_;
    EventManager::Registration drawEnd_{};
};

}  // namespace Mirvane
