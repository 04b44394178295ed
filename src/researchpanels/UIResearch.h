#pragma once
// A research topic's panel: its items as a tree of nodes, and under it the selected item's
// details with the one action its state calls for: see the prerequisite, start it for money,
// finish it early for diamonds, or go back to the shop once it is done.
#include <vector>

#include "core/Records.h"
#include "core/UIBase.h"

namespace sw {
class Button;
class GameObject;
class ToggleGroup;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class ResearchItemUI;

struct UIResearchData : sw::UiPanelData {
    const ResearchUIData* data = nullptr;
    // The item to select on opening; null selects the first.
    const ResearchItemData* Default = nullptr;
};

class UIResearch : public UIBase {
public:
    // The node slots, one per item Index.
    static constexpr int kSlots = 10;

    std::vector<const ResearchItemData*> itemDatas;
    std::vector<ResearchItemUI*> items;
    const ResearchItemData* CurSelectData = nullptr;
    ResearchItemUI* CurSelectUI = nullptr;
    bool isShowInfo = false;
    std::vector<sw::Transform*> Pos;

    static UIResearch* Open(const ResearchUIData& topic, const ResearchItemData* preselect);

    void RefreshUI();
    void OnSelect(const ResearchItemData& item, bool isOn, ResearchItemUI& node);
    // The node of that item, or null.
    ResearchItemUI* GetItem(const ResearchItemData& item) const;
    void Close();
    // The start button's press (the research tutorial's finger makes it too).
    void OnBuyClick();
    void OnBackKey() override { Close(); }
    void DoEvent(EventID eventID, const EventArgs& param) override;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;
    void Update() override;

private:
    void HideGroups();
    void ShowSelection();
    void OnDiamondClick();
    void OnUnBuyClick();
    void OnMove2Click();
    void OnUnlockClick();
    void RecycleNodes();

    sw::UiImage* Mask = nullptr;
    sw::Transform* Bg = nullptr;
    sw::UiText* texTitle = nullptr;
    sw::ToggleGroup* toggleGroup = nullptr;
    sw::UiImage* imgIcon = nullptr;
    sw::UiText* texName = nullptr;
    sw::UiText* texDes = nullptr;
    sw::GameObject* objDone = nullptr;
    sw::GameObject* objLock = nullptr;
    sw::GameObject* objDoing = nullptr;
    sw::GameObject* objStart = nullptr;
    sw::UiText* texNeed = nullptr;
    sw::UiText* texInfo = nullptr;
    sw::UiText* texDiamond = nullptr;
    sw::UiText* texUnDiamond = nullptr;
    sw::UiText* texTime = nullptr;
    sw::UiText* texPrice = nullptr;
    sw::UiText* texUnPrice = nullptr;
    sw::Button* btnDiamond = nullptr;
    sw::Button* btnUnDiamond = nullptr;
    sw::Button* btnBuy = nullptr;
    sw::Button* btnUnBuy = nullptr;
    sw::GameObject* particle = nullptr;
    std::vector<std::pair<sw::Button*, uint64_t>> listeners_;
};

}  // namespace Mirvane
