#pragma once
// The main screen over the shop, always open on the common level: the wallet, the research
// slot, the current task and its ready tip, the paper order with its progress, the lotto
// countdown, the buttons to the other panels, and the advertisement offers (their buttons sit
// come and go on their cool-downs, and the timed boosts count down on them). It opens in the
// play start's first step and finishes its set-up in the last one (boot/GameStartupSteps.cpp).
//
// Split by job: UIMain.cpp (set-up, events, buttons, the visibility of the widgets that come
// with the tutorial), UIMainPaper.cpp, UIMainTasks.cpp, UIMainLotto.cpp, UIMainRewards.cpp,
// UIMainMotion.cpp (hint wobbles and button reveals), UIMainOffers.cpp (the offer buttons'
// cycle and the income multiplier), UIMainBoosts.cpp (the three timed boosts).
#include <map>
#include <optional>
#include <string>

#include "ads/AdsKind.h"
#include "core/UIBase.h"
#include "platform/timer/Timer.h"
#include "platform/tween/Tween.h"
#include "ui/MainHud.h"
#include "ui/PowerBallButton.h"

namespace sw {
class GameObject;
class Transform;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIMainData : public sw::UiPanelData {};

class UIMain : public UIBase, public MainHud, public PowerBallButton {
public:
    // Income-multiplier cap and step, in seconds (the template may set others).
    int MaxIncomeTime = 2400;
    int AddIncomeTime = 600;
    // A paper order is being prepared (memory only: an order under way at quit is forgotten).
    bool isPaperReadying = false;

    // The boosts the offer buttons run (saved flags, cleared whenever the HUD is made, so none
    // survives a restart), and the income multiplier's time, which does survive.
    static bool IsBoost();
    static bool IsAutoFilling();
    static bool IsShop();
    static bool IsIncome();
    static int IncomeRemainTime();
    // Income adverts watched since the last 20 diamonds (0-3).
    static int IncomeAdsCount();

    // Start-up, when the loading ends: the widgets the tutorial has opened, the offers' cycle
    // and the income clock; then the paper and lotto widgets.
    void InitAds();
    void LataInit();
    // Shows what the tutorial has opened so far: the power-ball and research buttons, the
    // after-tutorial widgets, the paper button, and the task bar while tasks remain.
    void ShowAds();
    void ShowFinishCard() override;

    // The offers' cycle. Cool-downs and boosts run on real time, the 30 s on screen on game
    // time; each kind has at most one routine in each map.
    void AdsCD(AdsKind kind);
    void OpenAds(AdsKind kind);
    void CheckMap(AdsKind kind);
    // What a panel calls when it closes or grants: a boost starts (needHide false), the income
    // multiplier grows, or the button leaves and its cool-down restarts.
    void ClickAds(AdsKind kind, bool needHide);
    void IncomeAds();
    sw::GameObject* GetGo(AdsKind kind) const;
    sw::UiImage* GetImg(AdsKind kind) const;
    // The kind's button is on screen waiting for a tap / its cool-down or boost is running.
    bool IsOffered(AdsKind kind) const;
    bool IsCoolingDown(AdsKind kind) const;
    // The tutorial's reveals: the button pops in at the screen centre and flies to its place.
    void ShowResearch();
    void ShowLotto() override;

    void RefreshDataUI();
    void RefreshTask();
    void RefreshPaperUI();
    void PaperCarReady();
    void LottoRefresh();

    // The presses of the task, research and power-ball buttons (the tutorial's finger makes
    // them through the same calls).
    void OpenTask() const { OpenPanel("UITaskPanel"); }
    void OpenResearch() const { OpenPanel("UIResearchMain"); }
    void OpenPowerBall() const { OpenPanel("UIPowerBall"); }

    // The paper button, where the tutorial and the paper tip point.
    sw::GameObject* bntPaper() const;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnDestroy() override;
    void Update() override;
    void DoEvent(EventID eventID, const EventArgs& param) override;

private:
    // The panel's widgets by name (each name is used once in the template); null when the
    // template lacks it.
    sw::GameObject* Object(const char* name) const;
    sw::UiText* Text(const char* name) const;
    sw::UiImage* Image(const char* name) const;
    void SetShown(const char* name, bool shown) const;
    void SetText(const char* name, std::string text) const;
    void ShowPaperNeeded(bool needed) const;
    void WireButtons();
    void OpenPanel(const std::string& type) const;
    void ShowTaskTip(bool taskReady);
    void StartHintWobbles();
    void Reveal(sw::GameObject& button);
    void WriteLottoTime();
    void AddReward(const EventArgs& param);
    void StartOffers();
    sw::timer::Timer AdsTiming(AdsKind kind, sw::GameObject& button, sw::UiImage* image);
    void SlideButton(AdsKind kind, bool in);
    void BringRichMan() const;
    void WriteIncomeTime() const;
    void ResetBoostFlags() const;
    void StartBoost(AdsKind kind);
    void EndBoost(AdsKind kind);

    std::optional<std::string> t_Data;  // the task last tipped, by ID
    sw::timer::Timer tipTimer;
    sw::timer::Timer paperTimer_;
    sw::timer::Timer lottoTimer_;
    sw::timer::Timer incomeTimer_;
    std::map<AdsKind, sw::timer::Timer> adsMap;    // the 30 s on screen
    std::map<AdsKind, sw::timer::Timer> adsCDMap;  // the cool-down, or the boost running
};

}  // namespace Mirvane
