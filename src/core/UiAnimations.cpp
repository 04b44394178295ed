// The panels' entrance and exit animations.
#include "core/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace Mirvane {
namespace tween = sw::tween;
using sw::tween::Ease;

namespace {

// Finds the fade group whose alpha the body animations drive, adding one on first use, so callers
// can rely on a reference.
sw::FadeGroup& FadeOf(sw::Transform& t) {
    sw::GameObject& object = t.gameObject();
    if (auto* fade = object.GetComponent<sw::FadeGroup>())
        return *fade;
    return *object.AddComponent<sw::FadeGroup>();
}

// The lambdas hold the fade group by reference, so the link matters: it ends the tween with the
// component, before they could touch a destroyed object.
sw::tween::Tween Fade(sw::FadeGroup& fade, float to, float seconds) {
    return tween::To([&fade] { return fade.alpha(); }, [&fade](float a) { fade.SetAlpha(a); }, to,
                     seconds)
        .SetTarget(&fade)
        .SetLink(&fade)
        .SetUpdate(true);
}

// Reads the colour back first so that only alpha changes and the tint survives.
void SetAlpha(sw::Graphic& graphic, float a) {
    sw::Color c = graphic.color();
    c.a = a;
    graphic.SetColor(c);
}

// The graphic is both target and link: tween::Kill on the same graphic finds this fade, and
// destroying the graphic ends it.
sw::tween::Tween Fade(sw::Graphic& graphic, float to, float seconds) {
    return tween::To([&graphic] { return graphic.color().a; },
                     [&graphic](float a) { SetAlpha(graphic, a); }, to, seconds)
        .SetTarget(&graphic)
        .SetLink(&graphic)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
}

// Below the bottom edge: half the object's height and half the screen's, in canvas units.
float BelowScreen(sw::Transform& t) {
    float height = 0;
    // A rect without a height yet falls back to sizeDelta; an object with no RectTransform counts
    // as height 0.
    if (auto* rect = t.gameObject().GetComponent<sw::RectTransform>())
        height = rect->rect().height > 0 ? rect->rect().height : rect->sizeDelta().y;
    sw::UiSystem& ui = sw::UiSystem::Instance();
    float scale = ui.CanvasScale();
    // Pixels divided by the canvas scale give canvas units: 1920 pixels at scale 1.5 are 1280
    // units. For a body 400 high the result is -(400 + 1280) / 2 = -840. A scale of 0 would divide
    // by zero, so the reference height stands in.
    float screen = scale > 0 ? ui.ScreenSize().y / scale : sw::UiSystem::kReferenceHeight;
    return -(height + screen) / 2;
}

void StartFromMask(sw::UiImage& mask, float fade) {
    Util::FadeMaskIn(mask, fade, 0.26f);
}

}  // namespace

void Util::FadeMaskIn(sw::UiImage& mask, float to, float seconds) {
    // Ends a fade still running on this mask, which would otherwise go on writing alpha against
    // the new one.
    tween::Kill(&mask);
    SetAlpha(mask, 0);
    Fade(mask, to, seconds);
}

sw::tween::Sequence Util::DoScale(sw::Transform& transBg, Action onUpdate, Action onComplete) {
    // DoHide leaves the group at alpha 0, so a panel shown again would pop in invisible without
    // this.
    FadeOf(transBg).SetAlpha(1);
    tween::Kill(&transBg);
    // The first step starts from the current scale, so zero has to be set before the sequence
    // runs.
    transBg.SetLocalScale({0, 0, 0});
    sw::tween::Sequence s = tween::NewSequence();
    // The steps run one after another: 0.25 + 0.3 + 0.2 = 0.75 seconds, or 0.76 with the delay set
    // below.
    s.Append(tween::DOScale(transBg, 1.1f, 0.25f).SetEase(Ease::OutQuad))
        .Append(tween::DOScale(transBg, 0.96f, 0.3f).SetEase(Ease::InOutQuad))
        .Append(tween::DOScale(transBg, 1, 0.2f).SetEase(Ease::OutQuad));
    // The target is what lets the tween::Kill(&transBg) of a later entrance find and stop this
    // sequence.
    s.SetDelay(0.01f).SetUpdate(true).SetTarget(&transBg).SetLink(&transBg.gameObject());
    if (onUpdate)
        s.OnUpdate(std::move(onUpdate));
    if (onComplete)
        s.OnComplete(std::move(onComplete));
    return s;
}

sw::tween::Sequence Util::DoScaleWithMask(sw::UiImage& imgMask, sw::Transform& transBg, float fade,
                                          Action onUpdate, Action onComplete) {
    // The mask takes 0.26 seconds while the body needs about 0.76, so the dimming is complete well
    // before the body settles. The returned sequence covers the body only.
    StartFromMask(imgMask, fade);
    return DoScale(transBg, std::move(onUpdate), std::move(onComplete));
}

void Util::DoHide(sw::Transform& transBg, Action onComplete) {
    // Fade and shrink run side by side for the same 0.25 seconds; onComplete hangs on the shrink
    // alone, so it is called once.
    Fade(FadeOf(transBg), 0, 0.25f).SetEase(Ease::InOutQuad);
    sw::tween::Tween shrink =
        tween::DOScale(transBg, 0, 0.25f).SetEase(Ease::InOutQuad).SetUpdate(true);
    if (onComplete)
        shrink.OnComplete(std::move(onComplete));
}

void Util::DoHideWithMask(sw::UiImage& imgMask, sw::Transform& transBg, Action onComplete) {
    // Stops an entrance fade still under way; the new fade then starts from whatever alpha the
    // mask has reached.
    tween::Kill(&imgMask);
    Fade(imgMask, 0, 0.25f);
    DoHide(transBg, std::move(onComplete));
}

sw::tween::Sequence Util::DoMoveUp(sw::Transform& transBg, Action onComplete) {
    FadeOf(transBg).SetAlpha(1);
    tween::Kill(&transBg);
    // Sets x and z to 0 as well, so a body placed off-centre is centred before it rises.
    transBg.SetLocalPosition({0, BelowScreen(transBg), 0});
    sw::tween::Sequence s = tween::NewSequence();
    // From -840, say, the body rises to 30, drops to -12 and settles at 0, taking 0.75 seconds
    // after the delay.
    s.Append(tween::DOLocalMoveY(transBg, 30, 0.25f).SetEase(Ease::OutQuad))
        .Append(tween::DOLocalMoveY(transBg, -12, 0.3f).SetEase(Ease::InOutQuad))
        .Append(tween::DOLocalMoveY(transBg, 0, 0.2f).SetEase(Ease::OutQuad));
    s.SetDelay(0.01f).SetUpdate(true).SetTarget(&transBg).SetLink(&transBg.gameObject());
    if (onComplete)
        s.OnComplete(std::move(onComplete));
    return s;
}

sw::tween::Sequence Util::DoMoveUp(sw::Transform& transBg, float y, Action onComplete) {
    FadeOf(transBg).SetAlpha(1);
    tween::Kill(&transBg);
    transBg.SetLocalPosition({0, BelowScreen(transBg), 0});
    sw::tween::Sequence s = tween::NewSequence();
    // A single step of 0.2 seconds without a bounce; y is the resting height.
    s.Append(tween::DOLocalMoveY(transBg, y, 0.2f).SetEase(Ease::OutQuad));
    s.SetDelay(0.01f).SetUpdate(true).SetTarget(&transBg).SetLink(&transBg.gameObject());
    if (onComplete)
        s.OnComplete(std::move(onComplete));
    return s;
}

sw::tween::Sequence Util::DoMoveUpWithMask(sw::UiImage& imgMask, sw::Transform& transBg, float fade,
                                           Action onComplete) {
    StartFromMask(imgMask, fade);
    return DoMoveUp(transBg, std::move(onComplete));
}

void Util::DoMoveUpBack(sw::Transform& transBg, Action onComplete) {
    Fade(FadeOf(transBg), 0, 0.25f).SetEase(Ease::InOutQuad);
    // The depth is worked out when the exit starts, by the same formula as the entrance. Only y
    // moves, so x stays as it was.
    sw::tween::Tween sink = tween::DOLocalMoveY(transBg, BelowScreen(transBg), 0.25f)
                                .SetEase(Ease::InOutQuad)
                                .SetUpdate(true);
    if (onComplete)
        sink.OnComplete(std::move(onComplete));
}

void Util::DoMoveUpBackWithMask(sw::UiImage& imgMask, sw::Transform& transBg, Action onComplete) {
    // As in DoHideWithMask, the old mask fade must end first. The mask and body then fade together
    // over 0.25 seconds, and onComplete follows the body.
    tween::Kill(&imgMask);
    Fade(imgMask, 0, 0.25f);
    DoMoveUpBack(transBg, std::move(onComplete));
}

}  // namespace Mirvane
