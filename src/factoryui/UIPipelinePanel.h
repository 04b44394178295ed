#pragma once
// A production line's panel: its name, productivity and paper rolls, its order queue with the
// running order's time, one row per piece of equipment, and the button that researches the
// next order slot. The arrows step to the neighbouring line (the production manager moves the
// camera and shows that line here). It serves the production manager's LinePanel while open.
#include <memory>
#include <vector>

#include "core/Ids.h"
#include "core/Records.h"
#include "core/UIBase.h"
#include "production/LinePanel.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIEquipmentItem;
class UIProcudeCardItem;

class UIPipelinePanelData : public sw::UiPanelData {
public:
    PipelineID pipeline = PipelineID::None;
};

class UIPipelinePanel : public UIBase, public LinePanel {
public:
    std::vector<sw::GameObject*> procudeCardsBg;
    const PipelineData* p_data = nullptr;
    int level = 0;

    void InitState(PipelineID line) override;
    void RefreshUI();
    void ProduceRefresh();
    void InitResearch();
    void OpenResearch();
    // The equipment's row, or null after logging that it is not in this panel.
    UIEquipmentItem* GetItem(EquipmentID id);

    PipelineID line() const { return line_; }
    const std::vector<UIEquipmentItem*>& equipmentItems() const { return equipmentItems_; }
    const std::vector<UIProcudeCardItem*>& procudeCardItems() const { return procudeCardItems_; }

    void DoEvent(EventID eventID, const EventArgs& param) override;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void RecycleEquipment();
    void RecycleOrders();

    PipelineID line_ = PipelineID::None;
    std::vector<UIEquipmentItem*> equipmentItems_;
    std::vector<UIProcudeCardItem*> procudeCardItems_;
    std::vector<sw::Button*> bntReseach_;
    std::vector<uint64_t> researchListeners_;
    uint64_t closeListener_ = 0, leftListener_ = 0, rightListener_ = 0;
    sw::Transform* Bg = nullptr;
    sw::UiImage* Mask = nullptr;
    sw::UiText* texName = nullptr;
    sw::UiText* texAllProductivity = nullptr;
    sw::UiText* texPaperCount = nullptr;
    sw::Button* bntLeft = nullptr;
    sw::Button* bntRight = nullptr;
    sw::Button* bntClose = nullptr;
    sw::Transform* rtContent = nullptr;
    sw::Transform* rtProcudeCards = nullptr;
};

}  // namespace Mirvane
