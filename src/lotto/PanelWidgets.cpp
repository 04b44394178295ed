/*
 * Searches a panel's object tree for widgets by name and plays a short burst that can be restarted
 * while it is still running.
 */
#include "lotto/PanelWidgets.h"

#include "platform/tween/Shortcuts.h"
#include "platform/ui/Graphic.h"

namespace Mirvane {

sw::Transform* FindTransform(const sw::GameObject& root, std::string_view name) {
    const sw::Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        sw::Transform* child = t.GetChild(i);
        if (child->gameObject().name() == name)
            return child;
        // A child's whole subtree is searched before its next sibling, so a deeply nested match
        // can win over a shallower one further on. The root's own name is not tested.
        if (sw::Transform* below = FindTransform(child->gameObject(), name))
            return below;
    }
    return nullptr;
}

void ReplayEffect(sw::GameObject* effect) {
    if (!effect)
        return;
    namespace tween = sw::tween;
    effect->SetActive(false);
    effect->SetActive(true);
    sw::Transform& t = effect->transform();
    // The running burst is found through the target set below. Left alive, its final callback
    // would hide the effect in the middle of the replay.
    tween::Kill(&t);
    t.SetLocalScale({0.4f, 0.4f, 1});
    auto* graphic = effect->GetComponent<sw::Graphic>();
    if (graphic) {
        sw::Color c = graphic->color();
        c.a = 1;
        graphic->SetColor(c);
    }
    sw::tween::Sequence burst = tween::NewSequence();
    burst.Append(tween::DOScale(t, 1.5f, 0.6f).SetEase(tween::Ease::OutQuad));
    if (graphic)
        burst.Join(tween::To([graphic] { return graphic->color().a; },
                             [graphic](float a) {
                                 sw::Color c = graphic->color();
                                 c.a = a;
                                 graphic->SetColor(c);
                             },
                             0.0f, 0.6f));
    burst.AppendCallback([effect] { effect->SetActive(false); });
    burst.SetUpdate(true).SetTarget(&t).SetLink(effect);
}

}  // namespace Mirvane
