#pragma once
// The car-park barrier: its arm lifts when the first car drives into its trigger volume and
// drops once the last one has left. Only objects tagged "Car" count.
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class Handrail : public sw::Component {
public:
    static constexpr float kLiftDegrees = 90;
    static constexpr float kSwingSeconds = 0.5f;

    int count = 0;                       // cars inside the volume
    sw::GameObject* handrail = nullptr;  // the arm, the child "Arm"
    sw::Vector3 firsteulerAngles{};      // the arm's rotation when created

    void OnCarEnter();
    void OnCarExit();

protected:
    void Awake() override;
    void Start() override;
};
