/*
 * Kicks the balls inside a trigger volume on each physics step, with the object's scale as the
 * switch: Work grows or shrinks it, and Blow looks at the scale alone.
 */
#include "lotto/WindTool.h"

#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace Mirvane {

void WindTool::Init() {
    // A switch still in progress would go on scaling the blower after it was hidden.
    grow_.Kill();
    working_ = false;
    transform().SetLocalScale({0, 0, 0});
}

void WindTool::Work(bool on) {
    grow_.Kill();
    working_ = on;
    grow_ = sw::tween::DOScale(transform(), on ? 1.0f : 0.0f, kSwitchSeconds)
                .SetEase(sw::tween::Ease::Linear)
                .SetLink(this);
}

void WindTool::FixedUpdate() {
    Blow();
}

// working_ is not consulted, so balls are still kicked during the half second of shrinking.
int WindTool::Blow() {
    // Shrunk to nothing the volume holds no ball (the scale is the switch, as it is seen).
    if (transform().localScale().y <= 0)
        return 0;
    auto* volume = gameObject().GetComponent<sw::Collider>();
    if (!volume)
        return 0;
    sw::RandomStream& random = sw::random::Looks();
    // With Power at 0.05, each sideways push lies between -0.025 and 0.025.
    const float side = Power / 2;
    int kicked = 0;
    for (const sw::Handle<sw::Collider>& inside : volume->overlapping()) {
        sw::Collider* ball = inside.Get();
        if (!ball || ball->layer() != kBallLayer)
            continue;
        sw::RigidBody* body = ball->attachedRigidBody();
        if (!body || body->isKinematic())
            continue;
        body->AddImpulse({random.Range(-side, side), Power, random.Range(-side, side)});
        ++kicked;
    }
    return kicked;
}

}  // namespace Mirvane
