#pragma once
// The research overview: one row per research topic (each counter, each production line, the
// food area and the lotto stage) with its progress, or the building to put up first. Opened
// from the HUD's research button and, with a topic on top, from a locked card, store or slot.
// Its first row leads to the research levels.
#include <vector>

#include "core/Records.h"
#include "core/UIBase.h"

namespace sw {
class Button;
class UiImage;
}  // namespace sw

namespace Mirvane {

class DoResearchItemUI;

class UIResearchMain : public UIBase {
public:
    std::vector<DoResearchItemUI*> items;
    std::vector<const ResearchUIData*> _uiDatas;
    // The opening slide has finished (the close button waits for it).
    bool isReady = false;

    void RefreshItems();
    // Topics whose building still has to be built go last; the others follow the first child,
    // so they read newest first.
    void RefreshLayout();
    // The row of that topic, or null.
    DoResearchItemUI* GetItem(std::string_view topicId) const;
    void Close();
    // A panel opened over the overview hides its list while it stands there, so the list
    // never shows round or under the panel on top.
    void SetCovered(bool covered);
    // The open overview, covered while `over` stands on it; nothing without one.
    static void CoverWhileOpen(bool over);
    void OnBackKey() override { Close(); }
    void DoEvent(EventID eventID, const EventArgs& param) override;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void RecycleItems();
    void DrawWorld(bool on);

    sw::UiImage* Mask = nullptr;
    sw::Transform* Bg = nullptr;
    sw::Transform* rtContent = nullptr;
    sw::Button* btnClose = nullptr;
    sw::Button* btnLevels = nullptr;
    uint64_t closeListener_ = 0;
    uint64_t levelsListener_ = 0;
};

}  // namespace Mirvane
