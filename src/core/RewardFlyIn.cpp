#include "core/RewardFlyIn.h"

#include <memory>

#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

using Mirvane::RewardIcon;
SW_REGISTER_COMPONENT(RewardIcon);

namespace Mirvane {
namespace {

constexpr float kBurstX = 400, kBurstY = 300;  // how far from the middle the icons scatter
constexpr float kBurstSeconds = 0.6f;
constexpr float kFlySeconds = 1;
constexpr float kStaggerSeconds = 0.01f;  // icon i leaves i x this after the others
constexpr float kShrinkSeconds = 1;
constexpr int kBounceSteps = 4;  // the jiggle on landing shrinks from 4 x the reach to 0
constexpr float kBounceReach = 20;
constexpr float kBounceStepSeconds = 0.075f;

struct FlyIn {
    std::function<void()> callback;
    sw::Handle<sw::GameObject> target;
    bool needBounce = true;
    bool paid = false;

    void Pay() {
        if (paid)
            return;
        paid = true;
        if (callback)
            callback();
        EventManager::Instance().Send(EventID::RefreshDataUI);
    }
};

// The icons start under the interface root: the outermost screen canvas above the target, so
// the burst is in the middle of the screen and draws over the panel the target sits in.
sw::Transform& InterfaceRootOf(sw::Transform& target) {
    sw::Transform* root = nullptr;
    for (sw::Transform* t = &target; t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<sw::Canvas>();
            canvas && canvas->mode() == sw::CanvasMode::Screen)
            root = t;
    if (root)
        return *root;
    return target.parent() ? *target.parent() : target;
}

// A frame's layout is enough for every icon that changes parent in it (they all do at once).
void LayOutOncePerFrame() {
    static uint64_t epoch = 0;
    static long frame = -1;
    sw::World& world = sw::World::Current();
    if (epoch == world.epoch() && frame == world.time().frameCount())
        return;
    epoch = world.epoch();
    frame = world.time().frameCount();
    sw::UiSystem::Instance().Layout();
}

// Where a widget's pivot was drawn, in screen pixels (y down).
sw::Vector2 PivotOnScreen(const sw::RectTransform& rt) {
    const sw::Rect& r = rt.screenRect();
    return {r.x + rt.pivot().x * r.width, r.y + (1 - rt.pivot().y) * r.height};
}

// The local position under `parent` that draws a child with `child`'s anchors at `screen`.
// Widget positions count from their anchors, not from the parent's middle, so the target's own
// local position only means "over the target" for a child anchored as the target is.
sw::Vector3 LocalPositionFor(const sw::RectTransform& parent, const sw::RectTransform& child,
                             sw::Vector2 screen) {
    const sw::Rect& r = parent.screenRect();
    sw::Vector2 anchor = child.anchorMin();  // icons anchor at a point, not a span
    sw::Vector2 from{r.x + anchor.x * r.width, r.y + (1 - anchor.y) * r.height};
    sw::Vector2 unit = parent.pixelsPerUnit();
    if (unit.x <= 0 || unit.y <= 0)
        return {};
    return {(screen.x - from.x) / unit.x, (from.y - screen.y) / unit.y, 0};
}

// Moves the icon under the target's parent without a jump, and answers where the target is
// in that parent's space.
sw::Vector3 ReparentBesideTarget(sw::Transform& icon, sw::Transform& target) {
    sw::Transform* parent = target.parent();
    auto* iconRect = icon.gameObject().GetComponent<sw::RectTransform>();
    auto* parentRect = parent ? parent->gameObject().GetComponent<sw::RectTransform>() : nullptr;
    auto* targetRect = target.gameObject().GetComponent<sw::RectTransform>();
    if (!iconRect || !parentRect || !targetRect) {  // not widgets: plain local positions
        icon.SetParent(parent, true);
        return target.localPosition();
    }
    LayOutOncePerFrame();
    sw::Vector2 seen = PivotOnScreen(*iconRect);
    icon.SetParent(parent, false);
    icon.SetLocalPosition(LocalPositionFor(*parentRect, *iconRect, seen));
    return LocalPositionFor(*parentRect, *iconRect, PivotOnScreen(*targetRect));
}

void Recycle(const sw::Handle<PoolObj>& icon) {
    if (PoolObj* obj = icon.Get()) {
        sw::tween::Kill(&obj->transform());
        PoolManager::Instance().Recycle(obj->PoolName, *obj);
    }
}

// Shrinks away while it jiggles on the target, each jiggle closer, then goes back to its pool.
void BounceThenRecycle(const sw::Handle<PoolObj>& icon, sw::Vector3 home) {
    sw::Transform& t = icon->transform();
    sw::tween::DOScale(t, 0, kShrinkSeconds).SetEase(sw::tween::Ease::Linear).SetUpdate(true);
    sw::tween::Sequence bounce = sw::tween::NewSequence();
    sw::RandomStream& looks = sw::random::Looks();
    for (int step = kBounceSteps; step >= 0; --step) {
        float reach = static_cast<float>(step);
        sw::Vector3 to = home + sw::Vector3{looks.Range(-kBounceReach, kBounceReach) * reach,
                                            looks.Range(-kBounceReach, kBounceReach) * reach, 0};
        bounce.Append(sw::tween::DOLocalMove(t, to, (reach + 1) * kBounceStepSeconds)
                          .SetEase(sw::tween::Ease::InOutBounce));
    }
    bounce.SetTarget(&t).SetUpdate(true).OnComplete([icon] { Recycle(icon); });
}

void Land(const std::shared_ptr<FlyIn>& flyIn, const sw::Handle<PoolObj>& icon, int index,
          sw::Vector3 home) {
    if (index == 0)
        flyIn->Pay();
    if (flyIn->needBounce && icon)
        BounceThenRecycle(icon, home);
    else
        Recycle(icon);
}

void FlyHome(const std::shared_ptr<FlyIn>& flyIn, const sw::Handle<PoolObj>& icon, int index) {
    sw::GameObject* target = flyIn->target.Get();
    if (!icon || !target) {  // the counter went (its panel closed): land where it is
        Land(flyIn, icon, index, {});
        return;
    }
    sw::Transform& t = icon->transform();
    sw::Vector3 home = ReparentBesideTarget(t, target->transform());
    sw::tween::DOLocalMove(t, home, kFlySeconds)
        .SetEase(sw::tween::Ease::InBack)
        .SetDelay(kStaggerSeconds * static_cast<float>(index))
        .SetUpdate(true)
        .OnComplete([flyIn, icon, index, home] { Land(flyIn, icon, index, home); });
}

}  // namespace

void DoRewardAnim(const std::string& assetName, sw::Transform& target,
                  std::function<void()> callback, bool needBounce, int objNum) {
    auto flyIn = std::make_shared<FlyIn>();
    flyIn->callback = std::move(callback);
    flyIn->target = &target.gameObject();
    flyIn->needBounce = needBounce;
    sw::Transform& root = InterfaceRootOf(target);
    sw::RandomStream& looks = sw::random::Looks();  // a look, not a rule
    bool madeFirst = false;
    for (int i = 0; i < objNum; ++i) {
        // Taken out under the root as its last child: over everything else the root holds.
        PoolObj* made = PoolManager::Instance().CreateObj<PoolObj>(assetName, &root);
        if (!made)
            break;  // no template: the pool has logged it
        madeFirst = true;
        sw::Handle<PoolObj> icon = made;
        sw::Transform& t = made->transform();
        t.SetLocalScale(sw::Vector3::One());
        t.SetLocalPosition({0, 0, 0});
        sw::Vector3 burst{looks.Range(-kBurstX, kBurstX), looks.Range(-kBurstY, kBurstY), 0};
        sw::tween::DOLocalMove(t, burst, kBurstSeconds)
            .SetEase(sw::tween::Ease::OutCirc)
            .SetUpdate(true)
            .OnComplete([flyIn, icon, i] { FlyHome(flyIn, icon, i); });
    }
    if (!madeFirst)  // nothing to watch land: the reward is not lost for want of a picture
        flyIn->Pay();
}

}  // namespace Mirvane
