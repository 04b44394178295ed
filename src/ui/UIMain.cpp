/*
 * Sets up the main screen, routes game events to the parts that redraw it and wires its buttons to
 * the panels they open. OnInit puts the widgets into their idle state and offers the panel through
 * two slots; OnDestroy withdraws it and cancels the timers. Between the two, DoEvent redraws what
 * an event names, while Update refreshes the task on each frame. Widgets are looked up by name at
 * each use through Object, and the helpers built on it do nothing when a name is not found.
 */
#include "ui/UIMain.h"

#include "core/CameraTouch.h"
#include "core/DataManager.h"
#include "core/NumberFormat.h"
#include "core/Save.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/ResearchManager.h"
#include "ui/HudTasks.h"
#include "ui/LottoClock.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIMain);

void UIMain::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UIMainData>();
    WireButtons();
    // The empty fill, the cleared flag and the hidden progress together mean "no order under way";
    // they have to agree.
    if (sw::UiImage* fill = Image("imgPaper_Fill"))
        fill->SetFillAmount(0);
    isPaperReadying = false;
    SetShown("rtPaperProgress", false);
    ResetBoostFlags();
    StartHintWobbles();
    SetShown("TaskTip", false);
    // From here on the free functions that look in these slots reach this panel, so it comes after
    // the widgets have been set up.
    MainHudSlot::Instance().served = this;
    PowerBallButtonSlot::Instance().served = this;  // the tutorial's ShowLotto
}

void UIMain::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    // The HUD is the screen the player pans the shop under.
    EnableCameraTouch(true);
    // Fills in the wallet at once instead of waiting for the first RefreshDataUI event.
    RefreshDataUI();
}

void UIMain::OnDestroy() {
    // Cleared only while this panel is still the one served: a newer HUD that has taken the slot
    // keeps it. HasInstance is asked first so that a slot that does not exist is left alone.
    if (MainHudSlot::HasInstance() && MainHudSlot::Instance().served == this)
        MainHudSlot::Instance().served = nullptr;
    if (PowerBallButtonSlot::HasInstance() && PowerBallButtonSlot::Instance().served == this)
        PowerBallButtonSlot::Instance().served = nullptr;
    // The timers call back into the panel: they go with it.
    tipTimer.Cancel();
    paperTimer_.Cancel();
    lottoTimer_.Cancel();
    incomeTimer_.Cancel();
    for (auto* routines : {&adsMap, &adsCDMap})
        for (auto& [kind, routine] : *routines)
            routine.Cancel();
    UIBase::OnDestroy();
}

void UIMain::Update() {
    // The task is polled here as well as on RefreshTaskUI, so a change that sends no event still
    // shows.
    RefreshTask();
}

void UIMain::DoEvent(EventID eventID, const EventArgs& param) {
    UIBase::DoEvent(eventID, param);
    switch (eventID) {
        case EventID::RefreshDataUI:
            RefreshDataUI();
            break;
        case EventID::RefreshTaskUI:
            RefreshTask();
            break;
        case EventID::LottoStateChange:
            // The first argument says whether a draw is on; an event without arguments counts as
            // no and hides the countdown.
            if (!param.empty() && param[0].As<bool>())
                LottoRefresh();
            else
                SetShown("ImgPowerBall", false);
            break;
        case EventID::CompleteAllTask:
            SetShown("rtTask", false);
            break;
        case EventID::AddReward:
            AddReward(param);
            break;
        case EventID::FinishGuidance:
            // ShowAds reads the saved FinishGuidance flag, not the event, so the flag has to be
            // saved before this event is sent.
            ShowAds();
            break;
        case EventID::Paper:
            RefreshPaperUI();
            break;
        default:
            break;
    }
}

void UIMain::WireButtons() {
    struct Wiring {
        const char* button;
        const char* panel;
        bool (*runningBoost)();  // the panel does not open while this boost runs
    };
    // A null last entry means the panel can open at any time.
    static constexpr Wiring kPanels[] = {
        {"bntSettines", "UISettingPanel", nullptr},
        {"bntStats", "UIStatistics", nullptr},
        {"bntCashReward", "UIVIPBONUS", nullptr},
        {"bntFreeNote", "UIFREECASH", nullptr},
        {"bntDiamond", "UIDIAMONDSBONUS", nullptr},
        {"bntIncome", "UIINCOMEMULTIPLIER", nullptr},
        {"bntBoost", "UIBOOSTCUSTOMER", &UIMain::IsBoost},
        {"bntAuto", "UIAUTOFILLING", &UIMain::IsAutoFilling},
        {"bntShop", "UISHOP", &UIMain::IsShop},
    };
    for (const Wiring& w : kPanels)
        if (sw::GameObject* object = Object(w.button))
            if (auto* button = object->GetComponent<sw::Button>())
                button->AddListener([this, w] {
                    // Asked at each press and not when wiring, so the same button works again as
                    // soon as its boost ends; w is copied into the listener, which outlives the
                    // loop.
                    if (!w.runningBoost || !w.runningBoost())
                        OpenPanel(w.panel);
                });
    // These go through the public Open methods, so a real press and the tutorial's finger take the
    // same path.
    const std::pair<const char*, void (UIMain::*)() const> kOwn[] = {
        {"bntTask", &UIMain::OpenTask},
        {"bntResearch", &UIMain::OpenResearch},
        {"bntPowerBall", &UIMain::OpenPowerBall},
    };
    for (const auto& [name, open] : kOwn)
        if (sw::GameObject* object = Object(name))
            if (auto* button = object->GetComponent<sw::Button>())
                // Copied into the capture by name: clang (the fuzz build) does not
                // capture a structured binding itself.
                button->AddListener([this, open = open] { (this->*open)(); });
    if (sw::GameObject* paper = bntPaper())
        if (auto* button = paper->GetComponent<sw::Button>())
            button->AddListener([this] { PaperCarReady(); });
    // The star beside the money is named where a player asks about it.
    if (sw::GameObject* prestige = Object("rtPrestige"))
        if (auto* button = prestige->GetComponent<sw::Button>())
            button->AddListener([] { TipsManager::Instance().ShowTips("UI_PrestigeTip"); });
}

void UIMain::OpenPanel(const std::string& type) const {
    UIManager::Instance().OpenUI(type, UILevel::PopUp);
}

void UIMain::ShowAds() {
    // Each button has its own saved flag, so power ball and research can appear before the
    // tutorial is finished.
    SetShown("bntPowerBall", Save::Get(keys::LottoBegin));
    SetShown("bntResearch", Save::Get(keys::UnlockResearch));
    const bool finished = Save::Get(keys::FinishGuidance);
    SetShown("rtGuideFinish", finished);
    SetShown("rtPaper", finished);
    SetShown("bntStats", finished);  // the tutorial keeps the HUD to what it teaches
    HudTasks* tasks = FindHudTasks();
    // The bar needs all three: the tutorial finished, a task manager present and tasks left.
    // Without a manager it stays hidden.
    SetShown("rtTask", finished && tasks && !tasks->IsCompleteAllTask());
    if (finished)
        StartOffers();
}

void UIMain::LataInit() {
    RefreshPaperUI();
    const bool drawing = IsLottoStageing();
    SetShown("ImgPowerBall", drawing);
    // The countdown is refreshed only while a draw is on; otherwise its widget has just been
    // hidden.
    if (drawing)
        LottoRefresh();
}

void UIMain::RefreshDataUI() {
    DataManager& wallet = DataManager::Instance();
    SetText("texMoney", NumberFormat::double2String(wallet.Money()));
    SetText("texDiamond", NumberFormat::double2String(wallet.Diamond()));
    SetText("texPrestige", NumberFormat::double2String(wallet.Prestige()));
    const int running =
        ResearchManager::HasInstance() ? ResearchManager::Instance().GetItemCount() : 0;
    // One running item reads 1/1 and hides the hint; none, or no research manager at all, reads
    // 0/1 and shows it.
    SetText("texResearch", std::to_string(running) + "/1");
    // The lab's hint wobbles while its one slot is free.
    SetShown("imgResearchTip", running == 0);
}

sw::GameObject* UIMain::bntPaper() const {
    return Object("bntPaper");
}

sw::GameObject* UIMain::Object(const char* name) const {
    // Searched anew at each call and not cached, so there is no stored pointer to go stale, but a
    // renamed widget fails silently.
    sw::Transform* found = transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

sw::UiText* UIMain::Text(const char* name) const {
    sw::GameObject* object = Object(name);
    return object ? object->GetComponent<sw::UiText>() : nullptr;
}

sw::UiImage* UIMain::Image(const char* name) const {
    sw::GameObject* object = Object(name);
    return object ? object->GetComponent<sw::UiImage>() : nullptr;
}

void UIMain::SetShown(const char* name, bool shown) const {
    if (sw::GameObject* object = Object(name))
        object->SetActive(shown);
}

void UIMain::SetText(const char* name, std::string text) const {
    // The text is moved only when the widget exists; otherwise it is dropped.
    if (sw::UiText* widget = Text(name))
        widget->SetText(std::move(text));
}

}  // namespace Mirvane
