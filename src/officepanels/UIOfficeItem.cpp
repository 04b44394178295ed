/*
 * Runs one office's row: Awake finds the widgets and wires the buttons, Init binds the row to a
 * table entry, and RefreshUI redraws it from a fresh OfficeRecord. The press handlers do not call
 * RefreshUI themselves; redraws come from DoEvent, or from Update when the free state flips. The
 * bound entry doubles as the in-use mark: refreshing and buying do nothing while it is null.
 */
#include "officepanels/UIOfficeItem.h"

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/LayerID.h"
#include "core/LongClickButton.h"
#include "core/NumberFormat.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "officepanels/OfficeFigures.h"
#include "officepanels/UIOfficeTip.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/OfficeRecord.h"
#include "world/MapEffects.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIOfficeItem);

namespace {

void Show(sw::Component* widget, bool on) {
    if (widget)
        widget->gameObject().SetActive(on);
}
void SetText(sw::UiText* text, const std::string& value) {
    if (text)
        text->SetText(value);
}

}  // namespace

// Listeners are added here and not in Init, so a row reused from the pool does not gather a second
// set and buy twice per press. A widget that is not found stays null, which is why later code
// tests each one before use.
void UIOfficeItem::Awake() {
    const sw::GameObject& row = gameObject();
    imgIcon = sw::FindWidget<sw::UiImage>(row, "imgIcon");
    texName = sw::FindWidget<sw::UiText>(row, "texName");
    texLevel = sw::FindWidget<sw::UiText>(row, "imgIcon/texLevel");
    texNum = sw::FindWidget<sw::UiText>(row, "Figure/texNum");
    texAddNum = sw::FindWidget<sw::UiText>(row, "Figure/texAddNum");
    bntUpgrade = sw::FindWidget<LongClickButton>(row, "bntUpgrade");
    bntUnUpgrade = sw::FindWidget<sw::Button>(row, "bntUnUpgrade");
    bntNeed = sw::FindWidget<sw::Button>(row, "bntNeed");
    bntInfo = sw::FindWidget<sw::Button>(row, "bntInfo");
    texPrice = sw::FindWidget<sw::UiText>(row, "bntUpgrade/texPrice");
    if (sw::Transform* t = row.transform().Find("bntUpgrade/Icon"))
        upgradeDiamond = &t->gameObject();
    texUnPrice = sw::FindWidget<sw::UiText>(row, "bntUnUpgrade/texPrice");
    texNeed = sw::FindWidget<sw::UiText>(row, "bntNeed/texNeed");
    texGuidePrestige = sw::FindWidget<sw::UiText>(row, "bntGuidePrestige/texPrestige");
    if (sw::Transform* t = row.transform().Find("bntGuidePrestige"))
        bntGuidePrestige = &t->gameObject();
    if (sw::Transform* t = row.transform().Find("objMax"))
        objMax = &t->gameObject();
    if (sw::Transform* t = row.transform().Find("particle"))
        particle = &t->gameObject();
    if (bntUpgrade)
        bntUpgrade->AddListener(std::function<void()>([this] { OnUpgradeClick(); }));
    if (bntUnUpgrade)
        bntUnUpgrade->AddListener([this] { OnUnUpgradeClick(); });
    if (bntNeed)
        bntNeed->AddListener([this] { OnNeedPrestigeClick(); });
    if (bntInfo)
        bntInfo->AddListener([this] { OnInfoClick(); });
}

// Keeps a pointer to the table entry, not a copy, so the entry must outlive the binding. An ID
// that names no office becomes None, whose figures are worded as plain numbers.
void UIOfficeItem::Init(const OfficeData& office) {
    data_ = &office;
    id_ = TryParseEnum<OfficeID>(office.ID).value_or(OfficeID::None);
    // A pooled row may come back with its sparkle still on from its last use.
    if (particle)
        particle->SetActive(false);
    if (imgIcon)
        imgIcon->SetSprite("OfficeAtlas", office.Icon);
    if (texName)
        texName->SetKey(office.Name);
    if (auto* des = sw::FindWidget<sw::UiText>(gameObject(), "Des"))
        des->SetKey(office.Des);
    ShowGuidePrestige(false);
    RefreshUI();
}

void UIOfficeItem::RefreshUI() {
    if (!data_)
        return;
    OfficeRecord office(*data_);
    SetText(texLevel, "Lv:" + std::to_string(office.GetLevel()));
    // The button says what the press costs: Free, without its diamond, while the level is
    // the office tutorial's gift.
    const bool free = OfficeRecord::UpgradeIsFree();
    // Remembers what the button was drawn with, so Update can tell when the drawn price is out of
    // date.
    shownFree_ = free;
    const std::string price = NumberFormat::float2String(office.UpgradeDiamond());
    if (texPrice) {
        if (free)
            texPrice->SetKey("UI_Free");
        else
            texPrice->SetText(price);
    }
    if (upgradeDiamond)
        upgradeDiamond->SetActive(!free);
    SetText(texUnPrice, price);
    SetText(texNum, OfficeFigureText(id_, office.AllNum()));
    SetText(texAddNum, OfficeGainText(id_, data_->AddNum));

    const bool top = office.IsMaxLevel();
    // The top level wins over the prestige gate, and the gate over the price, so one state shows
    // at a time. With diamonds in hand but prestige short, top is false and gated is true: bntNeed
    // shows, and both upgrade buttons stay hidden.
    const bool gated = !top && office.IsNeedPrestige() && !office.EnoughPrestige();
    if (gated)
        SetText(texNeed, std::to_string(office.UpgradePrestige()));
    if (objMax)
        objMax->SetActive(top);
    Show(texAddNum, !top);
    Show(bntNeed, gated);
    Show(bntUpgrade, !top && !gated && office.CanUpradeLevel());
    Show(bntUnUpgrade, !top && !gated && !office.CanUpradeLevel());
}

// Compares the drawn state with the current one, so a redraw runs on a change and not every frame.
// RefreshUI stores the new state, which ends the mismatch.
void UIOfficeItem::Update() {
    if (data_ && shownFree_ != OfficeRecord::UpgradeIsFree())
        RefreshUI();
}

void UIOfficeItem::ReplayParticle() {
    if (!particle)
        return;
    // Switching it off first makes the effect start again even when it is still on from the last
    // press.
    particle->SetActive(false);
    particle->SetActive(true);
}

void UIOfficeItem::OnUpgradeClick() {
    if (!data_)
        return;
    OfficeRecord office(*data_);
    // The gate is the panel's: a hold that crosses into a gated level stops buying there.
    if (office.IsNeedPrestige() && !office.IsMaxLevel() && !office.EnoughPrestige())
        return;
    // The level is compared across the call to learn whether anything was bought, so the map
    // effect and the sparkle play for a real purchase and not for each repeat of a held button.
    const int before = office.GetLevel();
    office.UpgradeLevel();
    if (office.GetLevel() == before)
        return;  // short of diamonds or at the top: nothing was bought
    PlayMapParticle("Office");
    ReplayParticle();
}

// Handles the button that stands in for the upgrade when CanUpradeLevel says no, so the press
// leads to the diamond offer instead of a purchase.
void UIOfficeItem::OnUnUpgradeClick() {
    ReplayParticle();
    OpenDiamondBonusPanel();
    AudioManager::Instance().PlaySound("YX_button");
}

void UIOfficeItem::OnNeedPrestigeClick() {
    ReplayParticle();
    AudioManager::Instance().PlaySound("YX_button");
    TipsManager::Instance().ShowTips("声望不足");
}

void UIOfficeItem::OnInfoClick() {
    AudioManager::Instance().PlaySound("YX_button");
    auto tip = std::make_shared<UIOfficeTipData>();
    tip->o_ID = id_;
    UIManager::Instance().OpenUI<UIOfficeTip>(UILevel::PopUp, tip);
}

// The prestige is written once, as the button is shown; RefreshUI does not touch it, so it does
// not follow later changes.
void UIOfficeItem::ShowGuidePrestige(bool show) {
    if (!bntGuidePrestige)
        return;
    bntGuidePrestige->SetActive(show);
    if (show)
        SetText(texGuidePrestige, NumberFormat::double2String(DataManager::Instance().Prestige()));
}

sw::Transform* UIOfficeItem::UpgradeButton() const {
    return bntUpgrade ? &bntUpgrade->transform() : nullptr;
}

// For an upgrade event the first parameter's type is tested before its value is read, so an event
// carrying something else is passed over. The office's ID is not compared: an upgrade of any
// office redraws this row too, and its afford state is worked out again.
void UIOfficeItem::DoEvent(EventID eventID, const EventArgs& param) {
    PoolObj::DoEvent(eventID, param);
    if (eventID == EventID::RefreshDataUI ||
        (eventID == EventID::Upgrade && param[0].Is<LayerID>() &&
         param[0].As<LayerID>() == LayerID::办公室))
        RefreshUI();
}

// Without its entry a pooled row ignores refresh events, frame updates and upgrade presses until
// Init binds it again.
void UIOfficeItem::OnRecycle() {
    data_ = nullptr;
    id_ = OfficeID::None;
}

}  // namespace Mirvane
