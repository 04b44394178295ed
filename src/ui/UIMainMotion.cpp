// The HUD's motion: the hints that wobble on ready buttons, and the tutorial's reveal of a
// button that pops in at the screen centre and flies to its place.
#include "platform/scene/GameObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "progression/GuidePointer.h"
#include "ui/UIMain.h"

namespace Mirvane {
namespace tween = sw::tween;
using tween::Ease;

namespace {

// Where the screen centre (the rtCentre anchor) lies in the local units of the button's
// parent. A revealed button rests at local (0, 0): centred in its slot.
sw::Vector3 CentreInSlot(sw::Transform& button, sw::Transform* centre) {
    auto* slot =
        button.parent() ? button.parent()->gameObject().GetComponent<sw::RectTransform>() : nullptr;
    auto* anchor = centre ? centre->gameObject().GetComponent<sw::RectTransform>() : nullptr;
    if (!slot || !anchor)
        return {};
    sw::UiSystem::Instance().Layout();
    const sw::Rect& from = slot->screenRect();
    const sw::Rect& to = anchor->screenRect();
    const sw::Vector2 ppu = slot->pixelsPerUnit();
    if (ppu.x <= 0 || ppu.y <= 0)
        return {};
    // Screen pixels run down, canvas units up.
    return {(to.x + to.width / 2 - from.x - from.width / 2) / ppu.x,
            -(to.y + to.height / 2 - from.y - from.height / 2) / ppu.y, 0};
}

}  // namespace

void UIMain::StartHintWobbles() {
    for (const char* name : {"imgPaperTip", "imgResearchTip", "imgTaskTip"}) {
        sw::Transform* hint = transform().Find(name);
        if (!hint)
            continue;
        tween::Sequence wobble = tween::NewSequence();
        for (float angle : {-20.f, 20.f, -20.f, 20.f, -20.f, 20.f})
            wobble.Append(tween::DOLocalRotate(*hint, {0, 0, angle}, 0.3f).SetEase(Ease::Linear));
        wobble.Append(tween::DOLocalRotate(*hint, {0, 0, 0}, 0.15f).SetEase(Ease::Linear));
        wobble.AppendInterval(1.5f);
        wobble.SetLoops(-1, tween::LoopType::Yoyo).SetTarget(hint).SetLink(&hint->gameObject());
    }
}

void UIMain::ShowResearch() {
    if (sw::GameObject* button = Object("bntResearch"))
        Reveal(*button);
}

void UIMain::ShowLotto() {
    sw::GameObject* button = Object("bntPowerBall");
    if (!button)
        return;
    Reveal(*button);
    PointGuideAt(button);
}

void UIMain::Reveal(sw::GameObject& button) {
    button.SetActive(true);
    sw::Transform* effect = button.transform().Find("Effect");
    if (effect)
        effect->gameObject().SetActive(true);
    sw::Transform& t = button.transform();
    tween::Kill(&t);
    t.SetLocalScale({0, 0, 0});
    t.SetLocalPosition(CentreInSlot(t, transform().Find("rtCentre")));
    tween::Sequence reveal = tween::NewSequence();
    reveal.Insert(0, tween::DOScale(t, 1, 0.3f).SetEase(Ease::OutBack))
        .Insert(1, tween::DOLocalMove(t, {0, 0, 0}, 1).SetEase(Ease::InBack))
        .SetTarget(&t)
        .SetLink(&button);
    if (effect)
        reveal.OnComplete([fx = sw::Handle<sw::GameObject>(&effect->gameObject())] {
            if (sw::GameObject* object = fx.Get())
                object->SetActive(false);
        });
}

}  // namespace Mirvane
