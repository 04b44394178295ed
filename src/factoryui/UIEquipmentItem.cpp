/*
 * Binds a pooled row to one entry of the equipment table and paints it from that entry and the
 * player's record. Awake finds the widgets and wires the buttons, Init points the row at its
 * entry, and OnRecycle drops the entry again. RefreshUI builds a new record at every call, so
 * neither level nor price is cached here. UpgradeLevel does not repaint the row itself; DoEvent
 * does that when an event reports a change.
 */
#include "factoryui/UIEquipmentItem.h"

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "core/LayerID.h"
#include "core/LongClickButton.h"
#include "core/NumberFormat.h"
#include "core/UiBindings.h"
#include "factoryui/PanelBits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "production/EquipmentRecord.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIEquipmentItem);

using factory::Widget;

void UIEquipmentItem::Awake() {
    const sw::GameObject& row = gameObject();
    texName = Widget<sw::UiText>(row, "texName");
    texCurrentLevel = Widget<sw::UiText>(row, "texCurrentLevel");
    texCurrentProductivity = Widget<sw::UiText>(row, "texCurrentProductivity");
    texAddProductivity = Widget<sw::UiText>(row, "texAddProductivity");
    texUpgradePrice = Widget<sw::UiText>(row, "bntUpgrade/texUpgradePrice");
    texUnUpgradePrice = Widget<sw::UiText>(row, "bntUnUpgrade/texUnUpgradePrice");
    imgIcon = Widget<sw::UiImage>(row, "imgIcon");
    bntUpgrade = Widget<LongClickButton>(row, "bntUpgrade");
    bntUnUpgrade = Widget<sw::Button>(row, "bntUnUpgrade");
    bntMaxLevel = Widget<sw::Button>(row, "bntMaxLevel");
    particle = factory::Child(row, "bntUpgrade/particle");
    // Wired here and not in Init, which runs again at each reuse and would add a further listener
    // to the same button.
    if (bntUpgrade)
        bntUpgrade->AddListener(std::function<void()>([this] { UpgradeLevel(); }));
    if (bntUnUpgrade)
        bntUnUpgrade->AddListener([this] { UnUpgradeLevel(); });
    if (bntMaxLevel)
        bntMaxLevel->AddListener([this] { MaxLevel(); });
}

void UIEquipmentItem::Init(const EquipmentData& equipment, PipelineID line) {
    // The row keeps the address, so the entry must stay alive until OnRecycle clears it.
    data = &equipment;
    p_ID = line;
    factory::Show(particle, false);
    if (texName)
        texName->SetKey(equipment.Name);
    if (imgIcon)
        SetIcon(*imgIcon, AtlasType::ScratchcardAtlas, equipment.Icon);
    RefreshUI();
}

void UIEquipmentItem::RefreshUI() {
    if (!data)
        return;
    EquipmentRecord record(*data);
    const std::string price = NumberFormat::Num2String(record.GetUpgradePrice());
    if (texCurrentLevel)
        texCurrentLevel->SetText(factory::Fill("LV:{0}", std::to_string(record.GetLevel())));
    if (texUpgradePrice)
        texUpgradePrice->SetText(price);
    if (texUnUpgradePrice)
        texUnUpgradePrice->SetText(price);
    if (texAddProductivity)
        texAddProductivity->SetText(
            factory::Fill("+{0}/min", NumberFormat::float2String(data->AddEfficiency)));
    if (texCurrentProductivity)
        texCurrentProductivity->SetText(
            factory::Fill("{0}/min", NumberFormat::float2String(record.CurrentProductivity())));
    // One of the three buttons shows: the badge at the top level, otherwise the upgrade or the VIP
    // button, by whether the record can upgrade. At the top level the gain text is hidden too.
    const bool top = record.IsMaxLevel();
    const bool affordable = record.CanUpgrade();
    factory::Show(bntMaxLevel, top);
    factory::Show(texAddProductivity, !top);
    factory::Show(bntUpgrade, !top && affordable);
    factory::Show(bntUnUpgrade, !top && !affordable);
}

// Each firing of the held button buys at most the one level it can pay for now; the record
// prices it again when the camera reaches the equipment.
void UIEquipmentItem::UpgradeLevel() {
    if (!data)
        return;
    factory::Replay(particle);
    EquipmentRecord(*data).UpgradeLevel();
}

void UIEquipmentItem::UnUpgradeLevel() {
    factory::Replay(particle);
    OpenVipBonusPanel();
    AudioManager::Instance().PlaySound("YX_button");
}

void UIEquipmentItem::MaxLevel() {
    AudioManager::Instance().PlaySound("YX_button");
}

void UIEquipmentItem::DoEvent(EventID eventID, const EventArgs& param) {
    PoolObj::DoEvent(eventID, param);
    // The argument list is tested for being empty before its first entry is read; upgrades of
    // other areas are ignored.
    if (eventID == EventID::RefreshDataUI || (eventID == EventID::Upgrade && !param.empty() &&
                                              param[0].As<LayerID>() == LayerID::流水线区))
        RefreshUI();
}

void UIEquipmentItem::OnRecycle() {
    // Without an entry RefreshUI and UpgradeLevel return at once, so an event that reaches a
    // pooled row paints nothing.
    data = nullptr;
    p_ID = PipelineID::None;
}

}  // namespace Mirvane
