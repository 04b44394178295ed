/*
 * Acts out a delivery by the staff member with the cart. Init stores the batch, and its line index
 * then picks the line to walk to, the stack shown on the cart and the counter. The walks go
 * through WalkTo, and whatever depends on arrival is done in its callback. IsPush, pushCar,
 * cardBox and the parked cart in the office all express whether he has the cart, so SetCartPos
 * changes them together.
 */
#include "vehicles/Cart.h"

#include "core/Save.h"
#include "platform/base/Log.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "world/MapManager.h"

using namespace Mirvane;

void Cart::Awake() {
    auto* sensor = gameObject().GetComponent<sw::Collider>();
    if (!sensor || doorListening_)
        return;
    // Remembered so that a repeated Awake does not add the listener twice and report one passage
    // through the door two times.
    doorListening_ = true;
    sensor->AddTriggerListener(
        kDoorTag, [](sw::Collider&) { MapManager::Instance().ChangeOfficeDoor(true); },
        [](sw::Collider&) { MapManager::Instance().ChangeOfficeDoor(false); });
}

void Cart::OnCreate(const std::string& poolName) {
    AIComponent::OnCreate(poolName);
    // Must come before ShowCardPlace, which runs over the stacks found here.
    FindParts();
    ShowCardPlace(false);
    IsReach = true;
    if (bt) {
        bt->SetEnabled(true);
        bt->Restart();
    }
    PlayAnim(Sit);
    if (pushCar)
        pushCar->SetActive(false);
    if (cardBox)
        cardBox->SetActive(false);
    IsPush = false;
}

void Cart::FindParts() {
    if (!bt)
        bt = gameObject().GetComponent<sw::bt::BehaviorTree>();
    // Takes at most the first six children. A shorter list is logged but kept, so its users check
    // their index against its size.
    if (cardPlaces.empty()) {
        if (sw::Transform* cards = transform().Find("Cards"))
            for (int i = 0; i < cards->childCount() && i < kCardPlaces; ++i)
                cardPlaces.push_back(&cards->GetChild(i)->gameObject());
        if (cardPlaces.size() < kCardPlaces)
            sw::log::Error(gameObject().name() + "的Cards下不足六个卡堆");
    }
    if (!pushCar)
        if (sw::Transform* t = transform().Find("PushCar"))
            pushCar = &t->gameObject();
    if (!cardBox)
        if (sw::Transform* t = transform().Find("CardBox"))
            cardBox = &t->gameObject();
}

void Cart::ShowCardPlace(bool show) {
    for (sw::GameObject* place : cardPlaces)
        place->SetActive(show);
}

void Cart::Init(PipelineID p, ScratchcardID s) {
    p_ID = p;
    s_ID = s;
}

void Cart::PickUpCard() {
    int index = GetIndex();
    if (index >= 0 && index < static_cast<int>(cardPlaces.size()))
        cardPlaces[static_cast<size_t>(index)]->SetActive(true);
    // Checked apart from the cart's own stacks, so the line's place is cleared even if the cart
    // has no stack to show for it.
    if (index >= 0 && index < PipelineManager_A::kLineCount)
        PipelineManager_A::Instance().HideCardPlace(index);
}

void Cart::PutCard() {
    int index = GetIndex();
    if (index >= 0 && index < static_cast<int>(cardPlaces.size()))
        cardPlaces[static_cast<size_t>(index)]->SetActive(false);
    // Runs even when there was no stack to hide: the delivery does not depend on the display.
    PipelineManager::PutCard(p_ID, s_ID);
    Save::Set(keys::PutCard, true);
}

void Cart::WalkTo(PointNode* node, Callback onReach) {
    SetPos(node, PathRange::手推车, std::move(onReach));
}

void Cart::SetPipelinePos() {
    WalkTo(PointManager::Instance().FindNode(CartArea::流水线, GetIndex()));
}

void Cart::SetCountePos() {
    WalkTo(PointManager::Instance().FindNode(CartArea::柜台, GetIndex()));
}

sw::GameObject* Cart::ParkedCartObject() {
    sw::Transform* parked = MapManager::Instance().transform().Find(kParkedCart);
    return parked ? &parked->gameObject() : nullptr;
}

void Cart::SetCartPos(bool value) {
    // Nothing changes until he arrives, so he walks empty-handed to fetch the cart and still
    // pushes it when bringing it back.
    WalkTo(PointManager::Instance().FindNode(CartArea::员工车子显隐点, 0), [this, value] {
        if (pushCar)
            pushCar->SetActive(value);
        if (cardBox)
            cardBox->SetActive(value);
        if (sw::GameObject* parked = ParkedCartObject())
            parked->SetActive(!value);
        IsPush = value;
    });
}

void Cart::SetCompletePos() {
    WalkTo(PointManager::Instance().FindNode(CartArea::等待点, 0), [this] {
        PlayAnim(Sit);
        sw::tween::DORotate(transform(), {0, 0, 0}, 0.1f);
    });
}

std::string Cart::GetAnimName() {
    // Tested before IsPush, so standing still with the cart gives Idle, not Push.
    if (IsReach)
        return Idle;
    return IsPush ? Push : Walk;
}

void Cart::RecycleSelf(bool includeChild) {
    if (bt)
        bt->SetEnabled(false);
    AIComponent::RecycleSelf(includeChild);
}
