#pragma once
// One card kind in a counter's card panel, in its state: still to be researched (greyed, its
// figures hidden), researchable now, to be bought, ready to produce, in production with its
// time left, or on sale with the cards left. The kind worth the most per card among those
// ready to produce wiggles a recommendation marker. Rows are pooled ("UIScratchcardItem").
#include "core/Ids.h"
#include "core/LayerID.h"
#include "core/PoolObj.h"
#include "core/Records.h"
#include "platform/timer/Timer.h"
#include "platform/tween/Tween.h"
#include "world/UnLockState.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIScratchcardItem : public PoolObj {
public:
    const ScratchcardData* s_Data = nullptr;
    const CounterData* c_Data = nullptr;
    UnLockState currentState = UnLockState::Lock;
    NumberID numberID = NumberID::None;
    PipelineID p_ID = PipelineID::None;
    sw::timer::Timer timer;

    void Init(const ScratchcardData& card, const CounterData& counter, NumberID number);
    void RefreshUI();
    void RefreashCount();
    void Procuce();
    void Unlock();
    void Lock();
    void InProgress();

    ScratchcardID kind() const;
    bool ProduceShown() const;
    void ShowTip(bool shown);
    // The button the player presses next in this row's state: the one the task finger points at.
    sw::Transform* ActionButton() const;

    void OnRecycle() override;

protected:
    void Awake() override;

private:
    void RefreshTime();

    sw::tween::Sequence tip;
    sw::UiText* texName = nullptr;
    sw::UiText* texOdds = nullptr;
    sw::UiText* texOdds_L = nullptr;
    sw::UiText* texTopPrize = nullptr;
    sw::UiText* texTopPrize_L = nullptr;
    sw::UiText* texPrice = nullptr;
    sw::UiText* texPrice_L = nullptr;
    sw::UiText* texTime = nullptr;
    sw::UiText* texAddItemPrice = nullptr;
    sw::UiText* texCurrentCapacity = nullptr;
    sw::UiText* texMaxCapacity = nullptr;
    sw::UiImage* imgIcon = nullptr;
    sw::UiImage* imgTip = nullptr;
    sw::UiImage* imgTime_F = nullptr;
    sw::GameObject* rtOnSale = nullptr;
    sw::GameObject* stock_ = nullptr;
    sw::GameObject* Particle = nullptr;
    sw::Button* bntProcuce = nullptr;
    sw::Button* bntAddItem = nullptr;
    sw::Button* bntCanUnlock = nullptr;
    sw::Button* bntLocked = nullptr;
    sw::Button* bntInProgress = nullptr;
};

}  // namespace Mirvane
