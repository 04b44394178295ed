#pragma once
// Opened when the player starts a research while another runs: the running item's countdown
// and ring, and the offer to finish it now for diamonds.
#include "core/Records.h"
#include "core/UIBase.h"

namespace sw {
class Button;
class GameObject;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

struct UIResearchBusyData : sw::UiPanelData {
    const ResearchItemData* r_data = nullptr;
};

class UIResearchBusy : public UIBase {
public:
    static UIResearchBusy* Open(const ResearchItemData& running);

    void Close();
    void OnBackKey() override { Close(); }

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;
    void Update() override;

private:
    void OnFinish();
    void OnUnFinish();

    sw::UiImage* Mask = nullptr;
    sw::Transform* Bg = nullptr;
    sw::UiImage* imgIcon = nullptr;
    sw::UiText* texName = nullptr;
    sw::UiText* texTime = nullptr;
    sw::UiImage* imgRing = nullptr;
    sw::Button* btnFinish = nullptr;
    sw::Button* btnUnFinish = nullptr;
    sw::UiText* texPrice = nullptr;
    sw::UiText* texUnPrice = nullptr;
    sw::GameObject* particle = nullptr;
    std::vector<std::pair<sw::Button*, uint64_t>> listeners_;
};

}  // namespace Mirvane
