#pragma once
// The lotto stage: a timed draw the player opens for a fee. The player fixes the share of the
// ticket money the house keeps ("odds"); for 300 s passing customers may buy tickets; when the
// draw ends one customer walks off as the winner and the player collects the house share. The
// state lives in the save, so a draw survives a restart: its remaining time is worked out again
// from its start on the device's clock.
#include "core/EventManager.h"
#include "core/Ids.h"
#include "customers/LottoEntry.h"
#include "lotto/LottoPassers.h"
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
    // Paying customers passing the stage in a draw, per car-park place the offices allow, for
    // the forecast before the shop's own pace has been watched for a whole draw. Measured in
    // play: 9, 22 and 36 passers a draw with 4, 12 and 20 places (a place turns over every
    // minute or two, and prize winners, about half the visitors, do not pass the stage).
    static constexpr double kPassersPerPlace = 1.8;

    double lottoContinueTime = 300;
    // Seconds left in the running draw, on the player's clock from the draw's start, as at a
    // restart: the draw and a research job keep the same time, whatever the game's time scale.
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
    // What the house can expect from a draw opened now: the share (30 until fixed) of the
    // tickets that the customers passing the stage at the shop's present pace will buy.
    float ExperctedPrice() const;
    float ExpectedTickets() const;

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
    double WallSecondsLeft();
    void StartCountdown();
    void EndOfSelling();

    sw::timer::Timer countdown_;
    LottoPassers passers_;
    EventManager::Registration drawEnd_{};
};

}  // namespace Mirvane
