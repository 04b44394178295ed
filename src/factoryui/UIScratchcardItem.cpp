/*
 * Draws one card kind's row from the current production and unlock data and turns its buttons into
 * orders, purchases, research or a finish offer. Awake finds the widgets once per pooled object,
 * and Init then binds a kind, counter and line number and calls RefreshUI. RefreshUI hides every
 * state's widgets before showing those of one state, and starts the one-second timer only for a
 * running order. The tap handlers read the bound data at the moment of the tap, so a recycled row
 * needs a new Init before it is used again.
 */
#include "factoryui/UIScratchcardItem.h"

#include "core/AudioManager.h"
#include "core/Colors.h"
#include "core/NumberFormat.h"
#include "core/Save.h"
#include "core/SoftFinger.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/UiBindings.h"
#include "factoryui/FactoryFigures.h"
#include "factoryui/PanelBits.h"
#include "factoryui/UIProductionOrder.h"
#include "factoryui/UIProductionOrderAds.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "production/PipelineManager.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "production/ScratchcardRecord.h"
#include "progression/GuidePointer.h"
#include "progression/ResearchManager.h"
#include "world/CameraMoves.h"
#include "world/LayerBase.h"
#include "world/MapManager.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIScratchcardItem);

using factory::Widget;

namespace {

// The locked colour covers the name, figures and labels alike. The other three are painted back on
// each unlocked refresh, because a pooled row may still carry the grey of an earlier kind.
constexpr const char* kLockedColor = "958882";
constexpr const char* kNameColor = "794B48";
constexpr const char* kValueColor = "0AA100";
constexpr const char* kLabelColor = "AF785D";

void Paint(sw::UiText* text, const char* hex) {
    if (text)
        text->SetColor(HexToColor(hex));
}

}  // namespace

// Listeners are added here and not in Init: Awake belongs to the object's creation, while Init
// runs on each reuse and would stack another handler every time. The handlers capture only the row
// and look up its kind when tapped.
void UIScratchcardItem::Awake() {
    const sw::GameObject& row = gameObject();
    texName = Widget<sw::UiText>(row, "texName");
    texOdds = Widget<sw::UiText>(row, "Figures/texOdds");
    texOdds_L = Widget<sw::UiText>(row, "Figures/texOdds_L");
    texTopPrize = Widget<sw::UiText>(row, "Figures/texTopPrize");
    texTopPrize_L = Widget<sw::UiText>(row, "Figures/texTopPrize_L");
    texPrice = Widget<sw::UiText>(row, "Figures/texPrice");
    texPrice_L = Widget<sw::UiText>(row, "Figures/texPrice_L");
    texTime = Widget<sw::UiText>(row, "bntInProgress/texTime");
    imgTime_F = Widget<sw::UiImage>(row, "bntInProgress/Bar/imgTime_F");
    texAddItemPrice = Widget<sw::UiText>(row, "bntAddItem/texAddItemPrice");
    texCurrentCapacity = Widget<sw::UiText>(row, "Stock/texCurrentCapacity");
    texMaxCapacity = Widget<sw::UiText>(row, "Stock/texMaxCapacity");
    imgIcon = Widget<sw::UiImage>(row, "imgIcon");
    imgTip = Widget<sw::UiImage>(row, "imgTip");
    rtOnSale = factory::Child(row, "rtOnSale");
    stock_ = factory::Child(row, "Stock");
    Particle = factory::Child(row, "Particle");
    bntProcuce = Widget<sw::Button>(row, "bntProcuce");
    bntAddItem = Widget<sw::Button>(row, "bntAddItem");
    bntCanUnlock = Widget<sw::Button>(row, "bntCanUnlock");
    bntLocked = Widget<sw::Button>(row, "bntLocked");
    bntInProgress = Widget<sw::Button>(row, "bntInProgress");
    if (bntProcuce)
        bntProcuce->AddListener([this] { Procuce(); });
    if (bntAddItem)
        bntAddItem->AddListener([this] { Unlock(); });
    // Both research buttons share one handler; Lock decides by the saved progress and not by which
    // of them was tapped.
    for (sw::Button* locked : {bntCanUnlock, bntLocked})
        if (locked)
            locked->AddListener([this] { Lock(); });
    if (bntInProgress)
        bntInProgress->AddListener([this] { InProgress(); });
}

void UIScratchcardItem::Init(const ScratchcardData& card, const CounterData& counter,
                             NumberID number) {
    // OnRecycle leaves this sequence running, so a reused row finds it active and must not start a
    // second one on the same marker. It turns the marker even while that is hidden; ShowTip only
    // switches visibility.
    if (imgTip && !tip.IsActive()) {
        // Two quick wiggles, then a pause, over and over.
        sw::Transform& marker = imgTip->transform();
        tip = sw::tween::NewSequence();
        for (int i = 0; i < 2; ++i)
            for (float z : {-20.0f, 0.0f, 20.0f, 0.0f})
                tip.Append(sw::tween::DOLocalRotate(marker, {0, 0, z}, 0.1f));
        // One pass lasts 8 × 0.1 + 1.5 = 2.3 seconds, and Yoyo plays every second pass backwards.
        // The link ends the endless loop together with the marker's object.
        tip.AppendInterval(1.5f).SetLoops(-1, sw::tween::LoopType::Yoyo).SetUpdate(true);
        tip.SetTarget(&marker).SetLink(&marker.gameObject());
    }
    factory::Show(Particle, false);
    // All four fields have to be set before RefreshUI below: it returns at once without s_Data and
    // asks for production by numberID.
    s_Data = &card;
    c_Data = &counter;
    numberID = number;
    p_ID = N_ID2P_ID(number);
    if (texName)
        texName->SetKey(card.Name);
    if (imgIcon)
        SetIcon(*imgIcon, AtlasType::ScratchcardAtlas, card.Icon);
    RefreshUI();
}

// Parses the table's text id on each call. An unbound row, or an id that names no kind, gives
// None.
ScratchcardID UIScratchcardItem::kind() const {
    return s_Data ? TryParseEnum<ScratchcardID>(s_Data->ID).value_or(ScratchcardID::None)
                  : ScratchcardID::None;
}

// Picks the row's state in a fixed order: a running order first, then remaining stock, then the
// unlock state. A kind with 20 cards left and no order is thus on sale, and only at 0 cards does
// an unlocked kind show its produce button.
void UIScratchcardItem::RefreshUI() {
    if (!s_Data)
        return;
    const bool making = PipelineManager::IsMakeScratchcard(numberID, kind());
    const int stock = PipelineManager::CurrentScratchcardCount(numberID, kind());
    factory::Show(rtOnSale, false);
    factory::Show(stock_, false);
    for (sw::Button* button : {bntProcuce, bntAddItem, bntCanUnlock, bntLocked, bntInProgress})
        factory::Show(button, false);
    // Each redraw drops the recommendation marker, so the panel has to choose it again after
    // refreshing its rows.
    ShowTip(false);
    currentState = ScratchcardRecord(*s_Data).CurrentState();

    if (currentState == UnLockState::Lock) {
        if (imgIcon)
            SetGray(*imgIcon);
        for (sw::UiText* text :
             {texName, texOdds, texOdds_L, texTopPrize, texTopPrize_L, texPrice, texPrice_L})
            Paint(text, kLockedColor);
        for (sw::UiText* text : {texOdds, texTopPrize, texPrice})
            if (text)
                text->SetText("???");
    } else {
        // Undoes the grey of a locked state, which this object may have shown before, either for
        // the same kind or for another one.
        if (imgIcon)
            Reset(*imgIcon);
        Paint(texName, kNameColor);
        for (sw::UiText* text : {texOdds, texTopPrize, texPrice})
            Paint(text, kValueColor);
        for (sw::UiText* text : {texOdds_L, texTopPrize_L, texPrice_L})
            Paint(text, kLabelColor);
        if (texOdds && s_Data->Odds > 0)
            texOdds->SetText(factory::Fill("1:{0}", std::to_string(WinnerCycle(s_Data->Odds))));
        if (texTopPrize)
            texTopPrize->SetText(factory::Fill("${0}", NumberFormat::Num2String(s_Data->TopPrize)));
        if (texPrice)
            texPrice->SetText(factory::Fill("${0}", NumberFormat::Num2String(s_Data->FacePrice)));
    }

    // Stops the timer of the previous state first, so repeated refreshes never leave two timers
    // ticking on one row.
    timer.Cancel();
    if (making && currentState != UnLockState::Lock) {
        RefreashCount();
        factory::Show(bntInProgress, true);
        RefreshTime();
        // This timer has no end of its own: the next RefreshUI or OnRecycle cancels it.
        timer = sw::timer::Start({.duration = sw::timer::kForever,
                                  .interval = 1,
                                  .time = sw::timer::TimeMode::Real,
                                  .owner = this,
                                  .onUpdate = [this](const sw::timer::Tick&) { RefreshTime(); }});
    } else if (stock <= 0) {
        // The four buttons test different values of one state, so at most one of them appears.
        factory::Show(bntAddItem, currentState == UnLockState::AwaitUnlock);
        factory::Show(bntLocked, currentState == UnLockState::Lock);
        factory::Show(bntCanUnlock, currentState == UnLockState::CanLock);
        factory::Show(bntProcuce, currentState == UnLockState::Unlock);
        if (texAddItemPrice)
            texAddItemPrice->SetText(NumberFormat::Num2String(s_Data->UnlockPrice));
    } else {
        // No new order while the kind still has cards: it is ordered again once sold out.
        factory::Show(rtOnSale, true);
        RefreashCount();
    }
}

void UIScratchcardItem::RefreshTime() {
    const int remaining = PipelineManager::RemianMakeCount(numberID, kind());
    const float minutes =
        factory::MinutesLeft(remaining, PipelineManager::GetTotalProductivity(numberID, kind()));
    if (texTime)
        texTime->SetText(NumberFormat::Second2Times(static_cast<int>(minutes * 60)));
    // The bar empties as the order proceeds: with 200 ordered and 50 left it is filled to 0.25. No
    // recorded order size gives an empty bar instead of a division by zero.
    const int ordered = PipelineManager::GetRecordMakeCount(kind());
    if (imgTime_F)
        imgTime_F->SetFillAmount(ordered > 0 ? static_cast<float>(remaining) / ordered : 0);
}

void UIScratchcardItem::RefreashCount() {
    if (!s_Data)
        return;
    // Shows the stock group itself, because RefreshUI has hidden it before calling here. The
    // second figure is the kind's default order size, not the size of the last order: 120 cards of
    // a default 200 read "120" and "/200".
    factory::Show(stock_, true);
    if (texCurrentCapacity)
        texCurrentCapacity->SetText(
            std::to_string(PipelineManager::CurrentScratchcardCount(numberID, kind())));
    if (texMaxCapacity)
        texMaxCapacity->SetText(
            factory::Fill("/{0}", std::to_string(ScratchcardRecord(*s_Data).DefaultMakeCount())));
}

// Asks the button and not currentState, since an unlocked kind that is in production or still has
// stock is not ready for an order. The answer is as fresh as the last RefreshUI.
bool UIScratchcardItem::ProduceShown() const {
    return bntProcuce && bntProcuce->gameObject().activeSelf();
}

void UIScratchcardItem::ShowTip(bool shown) {
    factory::Show(imgTip, shown);
}

// RefreshUI leaves at most one of these buttons active, so the order of the list does not matter.
// A row on sale has none and returns null.
sw::Transform* UIScratchcardItem::ActionButton() const {
    for (sw::Button* button : {bntAddItem, bntCanUnlock, bntLocked, bntProcuce, bntInProgress})
        if (button && button->gameObject().activeSelf())
            return &button->transform();
    return nullptr;
}

void UIScratchcardItem::Procuce() {
    factory::Replay(Particle);
    AudioManager::Instance().PlaySound("YX_button");
    auto order = std::make_shared<UIProductionOrderData>();
    order->s_data = kind();
    order->layerID = LayerID::架子区;
    order->numberID = numberID;
    // During the tutorial the order panel opens even if the line is still locked, and the guide
    // then points at its button for raising the count.
    const bool tutorial = !Save::Get(keys::FinishGuidance);
    if (tutorial || PipelineManager::PipelineIsUnLock(numberID)) {
        auto* panel = UIManager::Instance().OpenUI<UIProductionOrder>(UILevel::PopUp, order);
        if (tutorial && panel && panel->upButton())
            PointGuideAt(&panel->upButton()->gameObject());
        return;
    }
    TipsManager::Instance().ShowTips("需要先解锁流水线才能生产刮刮乐");
    UIManager::Instance().CloseUI("UIScratchcardPanel");
    // Closing the panel recycles this row, but OnRecycle leaves numberID alone. The number is
    // copied because the camera callback runs later, when the row may already serve another kind.
    const int number = static_cast<int>(numberID);
    MoveCameraToBuilding(LayerID::流水线装备, 5 * number - 4, [number] {
        LayerBase* line =
            MapManager::Instance().GetLayer(LayerID::流水线区, static_cast<NumberID>(number));
        if (line)
            ShowSoftFinger(&line->transform(), {0, -40, 0}, true);
    });
}

void UIScratchcardItem::Unlock() {
    factory::Replay(Particle);
    AudioManager::Instance().PlaySound("YX_button");
    // Nothing is redrawn here; the panel refreshes its rows when an UnLockItem event for 架子区
    // reaches it.
    if (s_Data)
        ScratchcardRecord(*s_Data).UnlockScratchcard();
}

void UIScratchcardItem::Lock() {
    factory::Replay(Particle);
    AudioManager::Instance().PlaySound("YX_button");
    if (!s_Data || !c_Data)
        return;
    // Either saved key opens the way to research. With neither set, the tap only saves
    // CardSellOut, and the next tap gets through.
    if (Save::Get(keys::ResearchGuidance) || Save::Get(keys::CardSellOut))
        ResearchManager::Instance().OnUnlockClick(c_Data->ResearchId, s_Data->ResearchId);
    else
        Save::Set(keys::CardSellOut, true);
}

void UIScratchcardItem::InProgress() {
    factory::Replay(Particle);
    const PipelineData* line = PipelineRecord::Find(p_ID);
    if (!line)
        return;
    const std::vector<OffLineCardData> orders = PipelineRecord(*line).GetOffLineCards();
    // Only the order at the front of the line can be finished early. With two kinds queued, a tap
    // on the second one brings the hint and no offer.
    if (orders.empty() || orders.front().s_ID != kind()) {
        TipsManager::Instance().ShowTips("请优先点击第一个正在制作的刮刮乐");
        return;
    }
    OpenOrderFinish(kind(), numberID);
}

void UIScratchcardItem::OnRecycle() {
    // The tick captures this row, which now goes back to the pool. With s_Data cleared, RefreshUI
    // and RefreashCount do nothing until the next Init.
    timer.Cancel();
    s_Data = nullptr;
    c_Data = nullptr;
}

}  // namespace Mirvane
