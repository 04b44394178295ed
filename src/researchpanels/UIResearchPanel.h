#pragma once
// The research levels: two tabs, the common records bought with money and the epic ones bought
// with diamonds, each row a level bought step by step. Opened from the research overview.
#include <vector>

#include "core/Records.h"
#include "core/UIBase.h"

namespace sw {
class Button;
class ScrollRect;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIResearchItem;

class UIResearchPanel : public UIBase {
public:
    std::vector<const ResearchData*> _commonDatas;
    std::vector<const ResearchData*> _epicDatas;
    std::vector<UIResearchItem*> _items;

    // Shows the common records (true) or the epic ones.
    void ShowTab(bool common);
    // The row of that record; null (logged) when none shows.
    UIResearchItem* GetItem(std::string_view id) const;
    void Close();
    void OnBackKey() override { Close(); }

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void RecycleRows();

    sw::UiImage* Mask = nullptr;
    sw::Transform* Bg = nullptr;
    sw::Transform* rtContent = nullptr;
    sw::ScrollRect* scroll = nullptr;
    sw::Button* tabCommon = nullptr;
    sw::Button* tabEpic = nullptr;
    sw::UiText* texCommon = nullptr;
    sw::UiText* texEpic = nullptr;
    std::vector<std::pair<sw::Button*, uint64_t>> listeners_;
};

}  // namespace Mirvane
