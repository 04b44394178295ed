#include "shop/Handrail.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"

void Handrail::Awake() {
    if (sw::Transform* arm = transform().Find("Arm"))
        handrail = &arm->gameObject();
    if (handrail)
        firsteulerAngles = handrail->transform().localEulerAngles();
}

void Handrail::Start() {
    auto* volume = gameObject().GetComponentInChildren<sw::Collider>(true);
    if (!volume || !volume->isTrigger())
        return;
    volume->AddTriggerListener(
        "Car", [this](sw::Collider&) { OnCarEnter(); }, [this](sw::Collider&) { OnCarExit(); });
}

void Handrail::OnCarEnter() {
    if (count == 0 && handrail) {
        sw::Vector3 open = firsteulerAngles;
        open.z -= kLiftDegrees;
        sw::tween::DOLocalRotate(handrail->transform(), open, kSwingSeconds);
    }
    ++count;
}

void Handrail::OnCarExit() {
    --count;
    if (count == 0 && handrail)
        sw::tween::DOLocalRotate(handrail->transform(), firsteulerAngles, kSwingSeconds);
}
