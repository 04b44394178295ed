/*
 * Runs a pooled visitor who walks to a dancing spot, opens a bonus panel when tapped, and later
 * walks off and is recycled. OnCreate resets his state and starts listening to the pointer; a
 * press and release on him lead to OnClick. Once the ExitDance event sets Exit, taps no longer
 * open the panel.
 */
#include "customers/RichMan.h"

#include "ads/BonusPanels.h"
#include "core/AudioManager.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

using namespace Mirvane;

SW_REGISTER_COMPONENT(RichMan);

namespace {
// Before the map (50) hears the world's pointer, so a tap on him opens no building.
constexpr int kPointerOrder = 40;
}  // namespace

void RichMan::OnCreate(const std::string& poolName) {
    AIComponent::OnCreate(poolName);
    if (!bt)
        bt = gameObject().GetComponent<sw::bt::BehaviorTree>();
    // RecycleSelf switches the tree off, so a reused object needs it switched on again.
    if (bt)
        bt->SetEnabled(true);
    Exit = false;
    pressed_ = false;
    pointer_ = sw::Input::Instance().AddPointerListener(
        sw::InputLayer::World, [this](const sw::PointerEvent& e) { return OnPointer(e); },
        kPointerOrder);
}

void RichMan::OnRecycle() {
    // The listener captures this, so it must end here, or a pooled visitor would go on receiving
    // taps. OnDestroy does the same for one destroyed without being recycled.
    pointer_.Reset();
    AIComponent::OnRecycle();
}

void RichMan::OnDestroy() {
    pointer_.Reset();
    AIComponent::OnDestroy();
}

void RichMan::DoEvent(EventID eventID, const EventArgs& param) {
    AIComponent::DoEvent(eventID, param);
    if (eventID == EventID::ExitDance)
        Exit = true;
}

void RichMan::SetDoorPos() {
    SetPos(PointManager::Instance().FindNode(RichManArea::土豪跳舞点), PathRange::室内,
           [this] { PlayAnim(dance); });
}

void RichMan::ExitDoor() {
    SetPos(PointManager::Instance().FindNode(RichManArea::土豪消失点), PathRange::室内,
           [this] { RecycleSelf(); });
}

void RichMan::OnClick() {
    if (Exit)
        return;
    AudioManager::Instance().PlaySound("YX_button");
    OpenVipBonusPanel();
}

void RichMan::RecycleSelf(bool includeChild) {
    if (bt)
        bt->SetEnabled(false);
    AIComponent::RecycleSelf(includeChild);
}

bool RichMan::HitsMe(sw::Vector2 screen) const {
    sw::Camera* camera = sw::Camera::main();
    if (!camera)
        return false;
    const sw::Ray ray = camera->ScreenPointToRay(screen);
    auto hit = sw::PhysicsWorld::Instance().Raycast(ray.origin, ray.direction);
    // The collider hit may belong to a child object, so the owner is looked up through its
    // parents.
    return hit && hit->gameObject && hit->gameObject->GetComponentInParent<RichMan>() == this;
}

bool RichMan::OnPointer(const sw::PointerEvent& e) {
    if (e.phase == sw::PointerPhase::Down) {
        pressed_ = HitsMe(e.position);
        return pressed_;
    }
    if (e.phase != sw::PointerPhase::Up && e.phase != sw::PointerPhase::Cancel)
        return false;
    // Both ends must land on him: pressing him and releasing elsewhere is no tap, and a cancel
    // only clears the press.
    const bool tap = pressed_ && e.phase == sw::PointerPhase::Up && HitsMe(e.position);
    pressed_ = false;
    if (tap)
        OnClick();
    return tap;
}
