/*
 * Shows one production line at a time and rebuilds its rows from tables and records. OnOpen
 * selects the line in the production manager, puts the panel in LinePanelSlot and calls InitState,
 * which is also the LinePanel entry for switching lines without reopening. InitState fills the
 * figures, the order queue, the research slots and the equipment rows; DoEvent later refreshes
 * just the part an event touches. Rows come from two pools and go back before a rebuild and on
 * close. line_ and p_data must describe the same line, since the refresh methods use both.
 */
#include "factoryui/UIPipelinePanel.h"

#include "core/AudioManager.h"
#include "core/CameraTouch.h"
#include "core/Colors.h"
#include "core/DataManager.h"
#include "core/LayerID.h"
#include "core/NumberFormat.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "factoryui/FactoryFigures.h"
#include "factoryui/PanelBits.h"
#include "factoryui/UIEquipmentItem.h"
#include "factoryui/UIProcudeCardItem.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "production/AutoFillBoost.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "progression/ResearchManager.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(UIPipelinePanel);

using factory::Widget;

namespace {
// Rows are taken and given back under the same name, so both calls must use the same constant.
constexpr const char* kEquipmentPool = "UIEquipmentItem";
constexpr const char* kOrderPool = "UIProcudeCardItem";
}  // namespace

void UIPipelinePanel::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UIPipelinePanelData>();
    const sw::GameObject& panel = gameObject();
    Bg = panel.transform().Find("Bg");
    Mask = Widget<sw::UiImage>(panel, "Mask");
    texName = Widget<sw::UiText>(panel, "Bg/Header/texName");
    texAllProductivity = Widget<sw::UiText>(panel, "Bg/Info/texAllProductivity");
    texPaperCount = Widget<sw::UiText>(panel, "Bg/Info/texPaperCount");
    bntLeft = Widget<sw::Button>(panel, "Bg/Header/bntLeft");
    bntRight = Widget<sw::Button>(panel, "Bg/Header/bntRight");
    bntClose = Widget<sw::Button>(panel, "Bg/bntClose");
    rtContent = panel.transform().Find("Bg/Equipment/rtContent");
    rtProcudeCards = panel.transform().Find("Bg/Queue/rtProcudeCards");
    for (int i = 1; i <= factory::kMaxOrderSlots; ++i)
        procudeCardsBg.push_back(factory::Child(panel, "Bg/Queue/Slots/Slot_" + std::to_string(i)));
    // There is one research button fewer than there are slots. Index 0 holds the widget numbered
    // 1, an offset InitResearch adds back.
    for (int i = 1; i < factory::kMaxOrderSlots; ++i)
        bntReseach_.push_back(
            Widget<sw::Button>(panel, "Bg/Queue/Research/bntReseach_" + std::to_string(i)));
}

void UIPipelinePanel::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    const PipelineID line = Data<UIPipelinePanelData>().pipeline;
    PipelineManager::Instance().SetPipeline(line);
    LinePanelSlot::Instance().served = this;
    InitState(line);
    if (bntClose)
        closeListener_ = bntClose->AddListener([this] { CloseOnce(); });
    if (bntLeft)
        leftListener_ = bntLeft->AddListener([] { PipelineManager::Instance().LeftClick(); });
    if (bntRight)
        rightListener_ = bntRight->AddListener([] { PipelineManager::Instance().RightClick(); });
    researchListeners_.clear();
    // A missing button still gets an entry, 0, so that listener i belongs to button i when OnClose
    // removes them.
    for (sw::Button* button : bntReseach_)
        researchListeners_.push_back(button ? button->AddListener([this] { OpenResearch(); }) : 0);
    InitResearch();
    if (Bg && Mask)
        Util::DoScaleWithMask(*Mask, *Bg, 0.8f);
}

void UIPipelinePanel::OnClose() {
    UIBase::OnClose();
    if (bntClose)
        bntClose->RemoveListener(closeListener_);
    if (bntLeft)
        bntLeft->RemoveListener(leftListener_);
    if (bntRight)
        bntRight->RemoveListener(rightListener_);
    for (size_t i = 0; i < bntReseach_.size() && i < researchListeners_.size(); ++i)
        if (bntReseach_[i])
            bntReseach_[i]->RemoveListener(researchListeners_[i]);
    researchListeners_.clear();
    RecycleEquipment();
    RecycleOrders();
    // The slot is cleared if it still points here; a panel that has taken it since keeps its
    // place.
    if (LinePanelSlot::Instance().served == this)
        LinePanelSlot::Instance().served = nullptr;
    EnableCameraTouch(true);
}

void UIPipelinePanel::InitState(PipelineID line) {
    // Runs before the lookup can fail, so camera touch is off for an unknown line too, until
    // OnClose turns it on again.
    EnableCameraTouch(false);
    line_ = line;
    p_data = PipelineRecord::Find(line);
    if (!p_data)
        return;  // logged by the table
    if (texName)
        texName->SetKey(p_data->Name);
    RefreshUI();
    ProduceRefresh();
    InitResearch();
    // InitState also runs while the panel is open, so the rows of the line shown before go back
    // first.
    RecycleEquipment();
    for (const EquipmentData& equipment : DataManager::Instance().GetAllEquipmentData()) {
        if (equipment.PipelineID != p_data->ID)
            continue;
        auto* row = PoolManager::Instance().CreateObj<UIEquipmentItem>(kEquipmentPool, rtContent);
        if (!row)
            continue;
        row->transform().SetLocalScale({1, 1, 1});
        // A reused row may sit anywhere among its siblings; moving it to the end keeps the rows in
        // table order.
        row->transform().SetAsLastSibling();
        equipmentItems_.push_back(row);
        row->Init(equipment, line);
    }
}

void UIPipelinePanel::RefreshUI() {
    if (!p_data)
        return;
    const float perMinute = PipelineManager::GetTotalProductivity(line_, ScratchcardID::None);
    if (texAllProductivity)
        texAllProductivity->SetText(
            factory::Fill("{0}/min", NumberFormat::float2String(perMinute)));
    const int stock = PipelineManager_A::Instance().PaperCount(GetIndex(line_));
    const int shown = factory::PaperShown(stock, IsAutoFilling());
    if (texPaperCount) {
        texPaperCount->SetText(std::to_string(shown));
        // The colour goes by the number displayed, not by the stock, so text and colour agree
        // whatever PaperShown makes of it.
        texPaperCount->SetColor(HexToColor(shown != 0 ? "77fa4a" : "f64149"));
    }
}

void UIPipelinePanel::ProduceRefresh() {
    RecycleOrders();
    if (!p_data)
        return;
    bool first = true;
    for (const OffLineCardData& order : PipelineRecord(*p_data).GetOffLineCards()) {
        const ScratchcardData* card = DataManager::Instance().GetScratchcardData(order.s_ID);
        if (!card)
            continue;
        auto* row =
            PoolManager::Instance().CreateObj<UIProcudeCardItem>(kOrderPool, rtProcudeCards);
        if (!row)
            continue;
        row->transform().SetLocalScale({1, 1, 1});
        row->transform().SetAsLastSibling();
        procudeCardItems_.push_back(row);
        // The first row built is passed as the running order and gets the timer; those after it
        // wait.
        row->Init(line_, *card, first);
        first = false;
    }
}

void UIPipelinePanel::InitResearch() {
    if (!p_data)
        return;
    // Kept in the member because OpenResearch later puts it into the item's name.
    level = PipelineRecord(*p_data).GetLevel();
    const int shownButton = factory::ResearchButtonFor(level);
    // Index i stands for button i + 1; a number that matches no button hides them all.
    for (size_t i = 0; i < bntReseach_.size(); ++i)
        factory::Show(bntReseach_[i], static_cast<int>(i) + 1 == shownButton);
    // At level 2 the indexes 0 and 1 pass, so slots 1 and 2 show and the rest are hidden.
    for (size_t i = 0; i < procudeCardsBg.size(); ++i)
        factory::Show(procudeCardsBg[i], level >= static_cast<int>(i) + 1);
}

void UIPipelinePanel::OpenResearch() {
    AudioManager::Instance().PlaySound("YX_button");
    if (!p_data)
        return;
    PipelineRecord record(*p_data);
    // For line number 1 at level 2 this gives "流水线1排队框2"; level is the value InitResearch last
    // read.
    std::string item =
        "流水线" + std::to_string(record.Number()) + "排队框" + std::to_string(level);
    ResearchManager::Instance().OnUnlockClick(p_data->ResearchId, item);
}

UIEquipmentItem* UIPipelinePanel::GetItem(EquipmentID id) {
    // The table's ID is text, so the enum is compared by its name. A row whose data is null is
    // passed over.
    for (UIEquipmentItem* row : equipmentItems_)
        if (row->data && row->data->ID == EnumName(id))
            return row;
    sw::log::Error("UIPipelinePanel找不到" + std::string(EnumName(id)) + "的item");
    return nullptr;
}

void UIPipelinePanel::DoEvent(EventID eventID, const EventArgs& param) {
    UIBase::DoEvent(eventID, param);
    switch (eventID) {
        case EventID::Upgrade:
            if (!param.empty() && param[0].As<LayerID>() == LayerID::流水线区)
                RefreshUI();
            break;
        case EventID::Paper:
            RefreshUI();
            break;
        // The queue is rebuilt when an order finishes; the Begin event that UIProductionOrder
        // sends changes nothing here.
        case EventID::MakeScratchcard:
            if (!param.empty() && param[0].As<MakeID>() == MakeID::Finish)
                ProduceRefresh();
            break;
        case EventID::RefreshResearchItemUI:
            InitResearch();
            break;
        default:
            break;
    }
}

void UIPipelinePanel::RecycleEquipment() {
    for (UIEquipmentItem* row : equipmentItems_)
        PoolManager::Instance().Recycle(kEquipmentPool, *row);
    // A row given back may soon serve elsewhere; a pointer kept here would be recycled a second
    // time.
    equipmentItems_.clear();
}

void UIPipelinePanel::RecycleOrders() {
    for (UIProcudeCardItem* row : procudeCardItems_)
        PoolManager::Instance().Recycle(kOrderPool, *row);
    procudeCardItems_.clear();
}

}  // namespace Mirvane
