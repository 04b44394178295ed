#pragma once
// One order of a line in the line panel's queue: the running one shows its time left and a bar
// of the cards still to make, and opens the finish offer; the waiting ones say they wait.
// Rows are pooled ("UIProcudeCardItem").
#include "core/Ids.h"
#include "core/PoolObj.h"
#include "core/Records.h"
#include "platform/timer/Timer.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIProcudeCardItem : public PoolObj {
public:
    const ScratchcardData* s_Data = nullptr;
    PipelineID p_ID = PipelineID::None;
    sw::timer::Timer timer;

    void Init(PipelineID line, const ScratchcardData& card, bool isMake);
    void AdsShow();
    bool IsMake() const { return isMake_; }

    void OnRecycle() override;

protected:
    void Awake() override;

private:
    void RefreshTime();

    bool isMake_ = false;
    sw::UiImage* imgIcon = nullptr;
    sw::UiText* texName = nullptr;
    sw::GameObject* objTime = nullptr;
    sw::UiText* texProcedeTime = nullptr;
    sw::UiImage* imgTime_F = nullptr;
    sw::GameObject* objWaitng = nullptr;
    sw::Button* bntAdsShow = nullptr;
};

}  // namespace Mirvane
