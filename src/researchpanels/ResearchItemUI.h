#pragma once
// One item's node in a topic's tree: its icon and number, and one state: done (a check), ready
// (its time and price, or the progress while it runs) or locked (its time and price, greyed).
// A tap selects it; the topic panel shows the details.
#include <functional>

#include "core/PoolObj.h"
#include "core/Records.h"

namespace sw {
class GameObject;
class Toggle;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class ResearchItemUI : public PoolObj {
public:
    using OnClick = std::function<void(const ResearchItemData&, bool, ResearchItemUI&)>;

    const ResearchItemData* _data = nullptr;
    OnClick _onClick;

    void Init(const ResearchItemData& item, OnClick onClick);
    void RefreshUI();
    // The pulse of a research just started.
    void Pulse();
    // The pulse and sparkle of a research just finished.
    void PlayComplete();
    sw::Toggle* toggle() const { return toggle_; }

    void DoEvent(EventID eventID, const EventArgs& param) override;
    void OnRecycle() override;

protected:
    void Awake() override;
    void Update() override;

private:
    sw::Toggle* toggle_ = nullptr;
    uint64_t toggleListener_ = 0;
    std::vector<sw::UiImage*> icons_;
    sw::UiText* texNum = nullptr;
    sw::GameObject* objLineTop = nullptr;
    sw::GameObject* objLineDown = nullptr;
    sw::GameObject* objUnlocked = nullptr;
    sw::GameObject* objReady = nullptr;
    sw::GameObject* objLock = nullptr;
    sw::GameObject* objProgress = nullptr;
    sw::GameObject* objTip = nullptr;
    sw::UiImage* imgProgress = nullptr;
    sw::UiText* texCountdown = nullptr;
    sw::UiText* texTime1 = nullptr;
    sw::UiText* texPrice1 = nullptr;
    sw::UiText* texTime2 = nullptr;
    sw::UiText* texPrice2 = nullptr;
    sw::GameObject* particle = nullptr;
};

}  // namespace Mirvane
