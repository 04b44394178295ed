#include "shop/UnLack.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "shop/FaceCamera.h"
#include "shop/ShopPanels.h"

using namespace Mirvane;

void UnLack::Start() {
    FaceCamera(transform());
    if (sw::Transform* found = transform().Find("Canvas")) {
        if (auto* canvas = found->gameObject().GetComponent<sw::Canvas>())
            canvas->SetMode(sw::CanvasMode::World);
        btnClick = found->gameObject().GetComponent<sw::Button>();
    }
    if (btnClick)
        btnClick->AddListener([this] { OnClick(); });

    // Eight quick tilts either way, a pause, and the whole again backwards, for ever.
    sw::Vector3 e = transform().localEulerAngles();
    const float tilts[] = {-kWiggleDegrees, 0, kWiggleDegrees, 0,
                           -kWiggleDegrees, 0, kWiggleDegrees, 0};
    sw::tween::Sequence wiggle = sw::tween::NewSequence();
    for (float tilt : tilts)
        wiggle.Append(
            sw::tween::DOLocalRotate(transform(), {e.x, e.y, e.z + tilt}, kWiggleStepSeconds)
                .SetEase(sw::tween::Ease::Linear));
    wiggle.AppendInterval(kWigglePauseSeconds);
    wiggle.SetLoops(-1, sw::tween::LoopType::Yoyo).SetEase(sw::tween::Ease::Linear).SetLink(this);
}

void UnLack::OnClick() {
    OpenScratchcardPanel(c_ID);
}
