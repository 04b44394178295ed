#pragma once
// One research topic's row in the overview: its icon, name and number, then either its progress
// (items done of all, a dot when one can be afforded, the time left of the one running) with
// the button into the topic, or, while the topic's building is not built, the building's price
// and the build button.
#include <memory>
#include <vector>

#include "core/PoolObj.h"
#include "core/Records.h"
#include "progression/MapData.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class DoResearchItemUI : public PoolObj {
public:
    const ResearchUIData* _uiData = nullptr;
    std::unique_ptr<IMapData> _mapData;
    std::vector<const ResearchItemData*> _ResearchItemDatas;

    // False when the topic is not offered yet (the lotto stage before its tutorial): the row
    // has gone back to its pool.
    bool Init(const ResearchUIData& topic);
    void RefreshUI();
    // The topic's building exists and is not built yet.
    bool WaitsForBuilding() const;

    void DoEvent(EventID eventID, const EventArgs& param) override;
    void OnRecycle() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnBuild();
    void OnUnBuild();
    void OnResearch();
    const ResearchItemData* RunningItem() const;

    sw::UiImage* imgIcon = nullptr;
    sw::UiText* texName = nullptr;
    sw::UiText* texDes = nullptr;
    sw::UiText* texNum = nullptr;
    sw::UiText* texCondition = nullptr;
    sw::UiText* texPrice = nullptr;
    sw::UiText* texUnPrice = nullptr;
    sw::Button* btnBuild = nullptr;
    sw::Button* btnUnBuild = nullptr;
    sw::Button* btnResearch = nullptr;
    sw::UiText* texTime = nullptr;
    sw::GameObject* objProgress = nullptr;
    sw::UiImage* imgProgress = nullptr;
    sw::UiText* texProgress = nullptr;
    sw::GameObject* objTips = nullptr;
};

}  // namespace Mirvane
