#pragma once
// The rich man the cash-reward offer brings in: he walks to the dance point and dances until
// the offer runs out (ExitDance), then walks to the vanishing point and goes back to his pool.
// Tapping him while he dances opens the VIP bonus offer.
#include <string>

#include "customers/AIComponent.h"
#include "platform/input/Input.h"

namespace sw::bt {
class BehaviorTree;
}

class RichMan : public Mirvane::AIComponent {
public:
    // Told to leave.
    bool Exit = false;
    sw::bt::BehaviorTree* bt = nullptr;
    const std::string dance = "dance";

    void OnCreate(const std::string& poolName) override;
    void OnRecycle() override;
    std::string GetAnimName() override { return Walk; }
    void DoEvent(Mirvane::EventID eventID, const Mirvane::EventArgs& param) override;

    // Walks to the dance point and dances there.
    void SetDoorPos();
    // Walks to the vanishing point and goes back to the pool there.
    void ExitDoor();
    // A tap on him: the VIP bonus offer while he is still dancing.
    void OnClick();
    void RecycleSelf(bool includeChild = false) override;

protected:
    void OnDestroy() override;

private:
    bool OnPointer(const sw::PointerEvent& e);
    bool HitsMe(sw::Vector2 screen) const;

    sw::InputSubscription pointer_;
    bool pressed_ = false;
};
