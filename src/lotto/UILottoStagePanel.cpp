/*
 * Binds the panel's widgets by name, then draws both upgrade tracks with one routine that is
 * handed a bundle of widgets per track. A press goes to LottoStageManager, which takes the
 * diamonds, raises the level and sends an Upgrade event. That event brings the panel back to
 * RefreshUI, so the button handlers never touch the texts themselves. The help panel at the end
 * shares the mask fade and closes on a press.
 */
#include "lotto/UILottoStagePanel.h"

#include "core/DataManager.h"
#include "core/LayerID.h"
#include "core/LongClickButton.h"
#include "core/NumberFormat.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "lotto/LottoStageManager.h"
#include "lotto/PanelWidgets.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UILottoStagePanel);
SW_REGISTER_COMPONENT(UILottoStageTipPanel);

namespace {

constexpr float kMaskFade = 0.8f;

void SetText(sw::UiText* text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

// "+ 10" as a whole number, "+ 5" for 0.05 as a percentage: the texts drop trailing zeros.
std::string Gain(float value) {
    return NumberFormat::float2String(value);
}

}  // namespace

// A name missing from the template leaves a null pointer, which is why each use below is guarded.
// The lookups must come before the listeners and the first refresh, as both work on these
// pointers.
void UILottoStagePanel::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    const sw::GameObject& panel = gameObject();
    Mask = FindNamed<sw::UiImage>(panel, "Mask");
    Bg = FindTransform(panel, "Bg");
    bntClose = FindNamed<sw::Button>(panel, "bntClose");
    bntTip = FindNamed<sw::Button>(panel, "bntTip");
    texPrizeLevel = FindNamed<sw::UiText>(panel, "texPrizeLevel");
    texCurrentPrice = FindNamed<sw::UiText>(panel, "texCurrentPrice");
    texAddtPrice = FindNamed<sw::UiText>(panel, "texAddtPrice");
    bntPrizeUpgrade = FindNamed<LongClickButton>(panel, "bntPrizeUpgrade");
    texPrizePrice = FindNamed<sw::UiText>(panel, "texPrizePrice");
    bntUnPrizeUpgrade = FindNamed<sw::Button>(panel, "bntUnPrizeUpgrade");
    texUnPrizePrice = FindNamed<sw::UiText>(panel, "texUnPrizePrice");
    bntPrizeMax = FindNamed<sw::Button>(panel, "bntPrizeMax");
    texHotLevel = FindNamed<sw::UiText>(panel, "texHotLevel");
    texCurrentRate = FindNamed<sw::UiText>(panel, "texCurrentRate");
    texAddtRate = FindNamed<sw::UiText>(panel, "texAddtRate");
    bntHotUpgrade = FindNamed<LongClickButton>(panel, "bntHotUpgrade");
    texHotPrice = FindNamed<sw::UiText>(panel, "texHotPrice");
    bntUnHotUpgrade = FindNamed<sw::Button>(panel, "bntUnHotUpgrade");
    texUnHotPrice = FindNamed<sw::UiText>(panel, "texUnHotPrice");
    bntHotMax = FindNamed<sw::Button>(panel, "bntHotMax");

    if (Mask && Bg)
        Util::DoScaleWithMask(*Mask, *Bg, kMaskFade);
    if (bntClose)
        bntClose->AddListener([this] { CloseOnce(); });
    if (bntTip)
        bntTip->AddListener(
            [] { UIManager::Instance().OpenUI<UILottoStageTipPanel>(UILevel::PopUp); });
    // Builds a handler that holds its track's id by value, so it stays valid after OnInit returns.
    auto upgrade = [](LottoStageID id) { return [id] { LottoStageManager::UpgradeLevel(id); }; };
    if (bntPrizeUpgrade)
        bntPrizeUpgrade->AddListener(std::function<void()>(upgrade(LottoStageID::奖金池)));
    // The grey button calls the same upgrade on purpose: UpgradeLevel finds too few diamonds and
    // answers with the tip instead of charging.
    if (bntUnPrizeUpgrade)
        bntUnPrizeUpgrade->AddListener(upgrade(LottoStageID::奖金池));
    if (bntHotUpgrade)
        bntHotUpgrade->AddListener(std::function<void()>(upgrade(LottoStageID::营销)));
    if (bntUnHotUpgrade)
        bntUnHotUpgrade->AddListener(upgrade(LottoStageID::营销));
    for (sw::Button* max : {bntPrizeMax, bntHotMax})
        if (max)
            max->AddListener([] { TipsManager::Instance().ShowTips("已经满级了"); });
    RefreshUI();
}

// Handlers here capture the panel or act on its behalf, so they are dropped on closing. The
// buttons in the array are held by handles, which may yield null and are tested first. The hold
// buttons are cleared apart from them, by setting an empty function.
void UILottoStagePanel::OnClose() {
    UIBase::OnClose();
    for (const sw::Handle<sw::Button>& handle : BtnArray)
        if (sw::Button* button = handle.Get())
            button->RemoveAllListeners();
    for (LongClickButton* hold : {bntPrizeUpgrade, bntHotUpgrade})
        if (hold)
            hold->AddListener(std::function<void()>{});
}

void UILottoStagePanel::DoEvent(EventID eventID, const EventArgs& param) {
    UIBase::DoEvent(eventID, param);
    // Upgrade events also carry other layers' ids, so the argument's presence and type are checked
    // before its value is read. RefreshDataUI redraws whatever it carries, since diamonds may have
    // changed; a ticket sale sends it too.
    const bool stageUpgraded = eventID == EventID::Upgrade && param.size() > 0 &&
                               param[0].Is<LayerID>() && param[0].As<LayerID>() == LayerID::乐透台;
    if (eventID == EventID::RefreshDataUI || stageUpgraded)
        RefreshUI();
}

// The values are matched to the fields of Track by position. Several neighbours share a type, so
// two swapped entries would still compile and put a price or level in the wrong text. The order
// here, in HotTrack and in the struct must change together.
UILottoStagePanel::Track UILottoStagePanel::PrizeTrack() const {
    return {LottoStageID::奖金池, texPrizeLevel,     texAddtPrice,    bntPrizeUpgrade,
            texPrizePrice,        bntUnPrizeUpgrade, texUnPrizePrice, bntPrizeMax};
}

UILottoStagePanel::Track UILottoStagePanel::HotTrack() const {
    return {LottoStageID::营销, texHotLevel,     texAddtRate,   bntHotUpgrade,
            texHotPrice,        bntUnHotUpgrade, texUnHotPrice, bntHotMax};
}

void UILottoStagePanel::RefreshUI() {
    RefreshTrack(PrizeTrack());
    RefreshTrack(HotTrack());
}

// Exactly one of the three looks is shown: the badge at the top level, the live button when the
// diamonds suffice, the grey one otherwise.
void UILottoStagePanel::RefreshTrack(const Track& track) {
    const int level = LottoStageManager::GetLevel(track.id);
    SetText(track.level, "LV:" + std::to_string(level));
    // The prize pool's gain is an amount of money and marketing's is a fraction: 10 reads "+ $10",
    // while 0.05 is multiplied by 100 and reads "+ 5%". Without data the template's text stays.
    if (const LottoStageData* data = DataManager::Instance().GetLottoStageData(track.id))
        SetText(track.gain, track.id == LottoStageID::奖金池
                                ? "+ $" + Gain(data->AddNum)
                                : "+ " + Gain(data->AddNum * 100) + "%");
    const bool max = LottoStageManager::IsMaxLevel(track.id);
    // The top level is ruled out first, because CanUpgradeLevel looks at the diamonds alone and
    // would accept a finished track.
    const bool affordable = !max && LottoStageManager::CanUpgradeLevel(track.id);
    Show(track.max, max);
    Show(track.upgrade, affordable);
    Show(track.unaffordable, !max && !affordable);
    const std::string price = NumberFormat::int2String(LottoStageManager::UpgradeDiamond(track.id));
    // Only the text of the button in use is written. At the top level the price goes to the grey
    // button's text, whose button is hidden by then.
    SetText(affordable ? track.price : track.unaffordablePrice, price);
}

void UILottoStageTipPanel::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    const sw::GameObject& panel = gameObject();
    Mask = FindNamed<sw::UiImage>(panel, "Mask");
    Bg = FindTransform(panel, "Bg");
    if (Mask && Bg)
        Util::DoScaleWithMask(*Mask, *Bg, kMaskFade);
    // The button is not kept in a field, as nothing after this needs it.
    if (auto* anywhere = FindNamed<sw::Button>(panel, "bntAnywhere"))
        anywhere->AddListener([this] { CloseOnce(); });
}

}  // namespace Mirvane
