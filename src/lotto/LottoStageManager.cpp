/*
 * Runs the draw as a small state machine kept in the save: one flag says a draw is running,
 * another that the house share waits to be collected. Opening stores the start time and clears the
 * ticket count, customers then add tickets, and a per-frame countdown measures the wall clock
 * against the stored start. At zero the ball machine takes over, and the LottoStateChange event
 * with false leads back to the handler set in Init, which closes the draw. The money figures are
 * worked out from the saved count, the share and research when asked for, so none of them is
 * stored.
 */
#include "lotto/LottoStageManager.h"

#include <algorithm>
#include <cmath>

#include "core/DataManager.h"
#include "core/IncomeLedger.h"
#include "core/LayerID.h"
#include "core/LocalizationManager.h"
#include "core/Save.h"
#include "core/TimeTool.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "lotto/DrawResult.h"
#include "lotto/LottoDraw.h"
#include "lotto/UIPowerBall.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/World.h"
#include "progression/OfficeManager.h"
#include "progression/ResearchValues.h"
#include "progression/ShopaholicBoost.h"
#include "world/MapEffects.h"

namespace Mirvane {
namespace {

float Value(ResearchItemID id) {
    return ResearchValue(id);
}

}  // namespace

void LottoStageManager::Init() {
    LottoEntrySlot::Instance().served = this;
    LottoPrizeSlot::Instance().served = this;
    LottoClockSlot::Instance().served = this;
    PowerBallPanelSlot::Instance().served = this;
    // The passer count runs on time since startup, unlike the draw, which uses the wall clock. It
    // begins afresh with each Init, so the forecast uses the per-place estimate for the first 300
    // seconds.
    passers_.Start(world().time().realtimeSinceStartup());
    drawEnd_ = EventManager::Instance().Register(
        EventID::LottoStateChange, [this](int, const EventArgs& param) {
            // Opening sends the same event with true, so the value is tested as well as its type.
            // The running flag makes a repeated end harmless: CloseLottoStage clears it, and a
            // second false then announces nothing.
            if (param[0].Is<bool>() && !param[0].As<bool>() && IsLottoStageing()) {
                CloseLottoStage();
                PlayMapParticle("PowerBallFinish");
                // The ticket count outlives the close and is reset by the next OpenLottoStage, so
                // the profit can still be read here.
                AnnounceDrawResult(ProfitPrice());
            }
        });
    if (!IsLottoStageing())
        return;
    // A draw was running when the game stopped: it runs on for what is left of its time.
    RemianLottoTime = WallSecondsLeft();
    if (RemianLottoTime <= 0) {
        CloseLottoStage();  // over while away: the share waits, no balls, no winner
        return;
    }
    StartCountdown();
}

void LottoStageManager::OnDestroy() {
    // A slot is cleared only while it still points here, so an instance that has since taken it
    // over stays connected.
    if (LottoEntrySlot::Instance().served == this)
        LottoEntrySlot::Instance().served = nullptr;
    if (LottoPrizeSlot::Instance().served == this)
        LottoPrizeSlot::Instance().served = nullptr;
    if (LottoClockSlot::Instance().served == this)
        LottoClockSlot::Instance().served = nullptr;
    if (PowerBallPanelSlot::Instance().served == this)
        PowerBallPanelSlot::Instance().served = nullptr;
    // The registered handler captures this object and must not outlive it. The event manager may
    // already be gone at shutdown, hence the check.
    if (EventManager::HasInstance())
        EventManager::Instance().UnRegister(drawEnd_);
}

bool LottoStageManager::IsPay() const {
    return Save::Get(keys::GetIsPay);
}
void LottoStageManager::SetIsPay(bool paid) {
    Save::Set(keys::GetIsPay, paid);
}
bool LottoStageManager::IsSetOdds() const {
    return Save::Get(keys::GetIsSetOdds);
}
void LottoStageManager::SetIsSetOdds(bool set) {
    Save::Set(keys::GetIsSetOdds, set);
}
float LottoStageManager::Odds() const {
    return IsSetOdds() ? static_cast<float>(Save::Get(keys::GetOdds))
                       : static_cast<float>(kDefaultShare);
}
void LottoStageManager::SetOdds(float odds) {
    Save::Set(keys::GetOdds, odds);
}
int LottoStageManager::JionCount() const {
    return Save::Get(keys::GetJionCount);
}
double LottoStageManager::BaginLottoTime() const {
    return Save::Get(keys::GetBaginLottoTime);
}
bool LottoStageManager::IsLottoStageing() const {
    return Save::Get(keys::GetLottoStageing);
}
bool LottoStageManager::CanAcceptPrize() const {
    return Save::Get(keys::GetAcceptPrize);
}

// The two research values are truncated one by one before they are added: 1.6 and 1.6 give 1 + 1 +
// 1 = 3, not 4.
int LottoStageManager::ConsumeCount() {
    return 1 + static_cast<int>(std::trunc(Value(ResearchItemID::购买数量1))) +
           static_cast<int>(std::trunc(Value(ResearchItemID::购买数量2)));
}

// The second research value counts once per item bought. With research values of 5 and 2 and a
// count of 3, a ticket costs 20 + 5 + 2 * 3 = 31.
float LottoStageManager::Price() {
    return 20 + Value(ResearchItemID::增加乐透单价1) +
           Value(ResearchItemID::增加乐透单价2) * static_cast<float>(ConsumeCount());
}

float LottoStageManager::TotalPrice() const {
    return Price() * static_cast<float>(JionCount());
}

// At a price of 31, 40 tickets and a share of 30, the takings are 1240 and the house gets 372.
// TopPrice gives the other 868.
float LottoStageManager::ProfitPrice() const {
    return Odds() * (Price() * static_cast<float>(JionCount())) / 100;
}

float LottoStageManager::TopPrice() const {
    return Price() * static_cast<float>(JionCount()) * (1 - Odds() / 100);
}

float LottoStageManager::OpenPrice() {
    return Price() * 5;
}

// Research adds percentage points to a base of 30, and the division turns the sum into the 0 to 1
// scale CanJoinLotto rolls against: 30 + 5 gives 0.35.
float LottoStageManager::NpcJointOdds() {
    return (30 + Value(ResearchItemID::顾客参加概率1) + Value(ResearchItemID::顾客参加概率2) +
            Value(ResearchItemID::顾客参加概率3) + Value(ResearchItemID::顾客参加概率4)) /
           100;
}

// Before a full window has been watched, 20 places stand for 1.8 * 20 = 36 passers. At a join
// chance of 0.3 that makes 10.8 tickets, or 21.6 during the boost.
float LottoStageManager::ExpectedTickets() const {
    const double passers =
        passers_.Expected(world().time().realtimeSinceStartup(), lottoContinueTime)
            .value_or(kPassersPerPlace * OfficeManager::NpcCreateCount());
    // This must stay in step with the tickets NpcJoinLotto adds per join, or the forecast drifts
    // from the sales.
    const int perJoin = IsShopaholicBoost() ? 2 : 1;
    return static_cast<float>(passers) * NpcJointOdds() * static_cast<float>(perJoin);
}

float LottoStageManager::ExperctedPrice() const {
    return Odds() * Price() * ExpectedTickets() / 100;
}

// Every paying customer asks once, at the stage's turning: the asking is the count of passers
// the forecast reads, draw or no draw.
bool LottoStageManager::CanJoinLotto() {
    passers_.Pass(world().time().realtimeSinceStartup());
    // The running test comes first, so no random number is drawn from the rules generator while no
    // draw is on.
    return IsLottoStageing() && sw::random::Rules().Range(0.0f, 1.0f) < NpcJointOdds();
}

void LottoStageManager::NpcJoinLotto() {
    const int tickets = IsShopaholicBoost() ? 2 : 1;
    Save::Set(keys::GetJionCount, JionCount() + tickets);
    EventManager::Instance().Send(EventID::RefreshDataUI, {LayerID::乐透台});
}

// The start time is saved before the countdown begins, because its ticks work out the time left
// from it. The event goes out last, so listeners that read the state back find the new draw
// already running with no tickets sold.
void LottoStageManager::OpenLottoStage() {
    sw::log::Info("开启乐透台");
    Save::Set(keys::GetLottoStageing, true);
    Save::Set(keys::GetBaginLottoTime, TimeTool::NowTime2Double(world().time()));
    RemianLottoTime = lottoContinueTime;
    Save::Set(keys::GetJionCount, 0);
    StartCountdown();
    EventManager::Instance().Send(EventID::LottoStateChange, {true});
}

// The player's clock since the draw's start; a clock set back restarts the count from now.
double LottoStageManager::WallSecondsLeft() {
    double start = BaginLottoTime();
    const double elapsed = TimeTool::WallElapsed(TimeTool::NowTime2Double(world().time()), start);
    // WallElapsed may move the start it is given. Saving the moved value lets the next frame, or a
    // restart, count on from it.
    if (start != BaginLottoTime())
        Save::Set(keys::GetBaginLottoTime, start);
    // The result stays between 0 and 300: 120 seconds elapsed leave 180, 400 leave 0, and a
    // negative elapsed time still leaves 300.
    return std::max(0.0, std::min(lottoContinueTime, lottoContinueTime - elapsed));
}

// Read every frame, so a clock moved on (or a night away) ends the selling time at the frame
// it passes; at zero the ball machine draws, and announces the end when its balls are out.
void LottoStageManager::StartCountdown() {
    // Replaces an earlier countdown, so two never tick for one draw. The timer has no end of its
    // own and runs until EndOfSelling or CloseLottoStage cancels it.
    countdown_.Cancel();
    countdown_ = sw::timer::Start({.duration = sw::timer::kForever,
                                   .interval = 0,
                                   .time = sw::timer::TimeMode::Real,
                                   .owner = this,
                                   .onUpdate = [this](const sw::timer::Tick&) {
                                       RemianLottoTime = WallSecondsLeft();
                                       if (RemianLottoTime <= 0)
                                           EndOfSelling();
                                   }});
}

// Selling time is over, but the running flag stays set until the false event arrives. Cancelling
// first keeps the next frame from starting the balls again. With no machine in the slot the event
// is sent at once, so the draw still closes.
void LottoStageManager::EndOfSelling() {
    countdown_.Cancel();
    if (LottoDraw* machine = LottoDrawSlot::Instance().served)
        machine->DrawBalls();
    else
        EventManager::Instance().Send(EventID::LottoStateChange, {false});
}

void LottoStageManager::CloseLottoStage() {
    sw::log::Info("关闭乐透台");
    countdown_.Cancel();
    Save::Set(keys::GetAcceptPrize, true);
    Save::Set(keys::GetLottoStageing, false);
}

// The amount is worked out at the moment of collecting, from the saved ticket count with the share
// and price of that moment. The count itself stays until the next draw opens.
void LottoStageManager::Clearing(bool ads) {
    Save::Set(keys::GetLottoStageing, false);
    Save::Set(keys::GetAcceptPrize, false);
    const float amount = ProfitPrice() * (ads ? 2.0f : 1.0f);
    EventManager::Instance().Send(EventID::AddReward, {1, static_cast<double>(amount),
                                                       static_cast<int>(IncomeSource::Lotto)});
}

void LottoStageManager::OpenPowerBallPanel() {
    UIManager::Instance().OpenUI<UIPowerBall>(UILevel::PopUp);
}

int LottoStageManager::GetLevel(LottoStageID id) {
    return Save::Get(keys::GetLottoLevel, EnumName(id));
}

// The price grows by a constant factor per level and is cut to a whole number: a default of 10 and
// a multiple of 1.5 cost 22 at level 2. An id without data costs 0.
int LottoStageManager::UpgradeDiamond(LottoStageID id) {
    const LottoStageData* data = DataManager::Instance().GetLottoStageData(id);
    if (!data)
        return 0;
    return static_cast<int>(
        std::trunc(data->DefaultPrice * std::pow(data->MultipleUpgrade, GetLevel(id))));
}

bool LottoStageManager::IsMaxLevel(LottoStageID id) {
    const LottoStageData* data = DataManager::Instance().GetLottoStageData(id);
    return data && GetLevel(id) == data->MaxLevel;
}

bool LottoStageManager::CanUpgradeLevel(LottoStageID id) {
    return DataManager::Instance().Diamond() >= UpgradeDiamond(id);
}

// Money is checked before the level, so a player short of diamonds gets the tip even at the top
// level, while one with enough gets no response there.
void LottoStageManager::UpgradeLevel(LottoStageID id) {
    if (!CanUpgradeLevel(id)) {
        std::string tip = LocalizationManager::Instance().GetValue("不够钱升级{0}");
        if (size_t at = tip.find("{0}"); at != std::string::npos)
            tip.replace(at, 3, EnumName(id));
        TipsManager::Instance().ShowTips(tip);  // a text that is no key shows as it is
        return;
    }
    const LottoStageData* data = DataManager::Instance().GetLottoStageData(id);
    if (!data || GetLevel(id) >= data->MaxLevel)
        return;
    // The diamonds are taken before the level rises, because the price depends on the level. In
    // the example of 10 and 1.5, raising level 2 first would charge 33 instead of 22.
    DataManager::Instance().UseDiamond(UpgradeDiamond(id));
    Save::Set(keys::GetLottoLevel, EnumName(id), GetLevel(id) + 1);
    // The layer id tells listeners which part of the shop was upgraded; the upgrade panel redraws
    // on it.
    EventManager::Instance().Send(EventID::Upgrade, {LayerID::乐透台});
}

}  // namespace Mirvane
