#pragma once
// The prize marker over the lotto stage: shown while a lotto prize waits to be collected and
// when a draw ends; the scene rebuild hides it again.
#include "core/Component_Ex.h"
#include "platform/scene/GameObject.h"

class LotttoReward : public Mirvane::Component_Ex {
public:
    sw::GameObject* reward = nullptr;  // the child "Reward"

    void DoEvent(Mirvane::EventID eventID, const Mirvane::EventArgs& param) override;

protected:
    void Awake() override;
    void Start() override;
};
