/*
 * Runs a car's visit as a chain of drives and callbacks. Tree tasks start the stages on the open
 * road through DriveTo; at the parking point CarInPark switches the tree off and the car follows
 * its slot's curve until CompleteIn lets the passenger out and files the car with CarManager.
 * RemoveCar later calls CarOutPark, which wakes the tree and sends the car back along the curve.
 * The path handle links the stages: it picks the nodes, the curve and the slot to free.
 */
#include "vehicles/Car.h"

#include <algorithm>

#include "core/Save.h"
#include "core/TutorialFlags.h"
#include "customers/NPC.h"
#include "customers/NPCManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/nav/NavAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "progression/GuidePointer.h"
#include "vehicles/CarManager.h"
#include "vehicles/ParkingPath.h"
#include "vehicles/PathDrive.h"

using namespace Mirvane;

namespace {}  // namespace

void Car::OnCreate(const std::string& poolName) {
    AIComponent::OnCreate(poolName);
    FindParts();
    IsInPark = false;
    path = nullptr;
    points.clear();
    // RecycleSelf and CarInPark leave the tree off, so a car from the pool needs it switched on
    // and started from the beginning.
    if (bt) {
        bt->SetEnabled(true);
        bt->Restart();
    }
    ShowRandomBody();
    if (particle)
        particle->Play();
}

void Car::FindParts() {
    if (!bt)
        bt = gameObject().GetComponent<sw::bt::BehaviorTree>();
    if (!modle)
        modle = transform().Find("Modle");
    if (!particle)
        particle = gameObject().GetComponentInChildren<sw::ParticleSystem>(true);
}

void Car::ShowRandomBody() {
    // Needs at least 2 + 7 = 9 children; with fewer, the bodies and bodyIndex_ stay as they were.
    if (!modle || modle->childCount() < kFirstBody + kBodyCount) {
        sw::log::Error(gameObject().name() + "缺少七个车身模型");
        return;
    }
    // A look, not a rule: drawn from the cosmetic stream.
    bodyIndex_ = sw::random::Looks().Range(kFirstBody, kFirstBody + kBodyCount);
    for (int i = kFirstBody; i < kFirstBody + kBodyCount; ++i)
        modle->GetChild(i)->gameObject().SetActive(i == bodyIndex_);
}

void Car::DriveTo(PointNode* node, Callback onReach, float tolerance) {
    SetPos(node, PathRange::外围, std::move(onReach), tolerance);
}

// Overwrites path, so a second call would lose track of the first slot, which stays taken in
// CarManager's table. A refusal stores null, which the later stages read as having no slot.
bool Car::CanIn() {
    path = CarManager::Instance().FindParkPath();
    return path.Get() != nullptr;
}

void Car::SetCheckPos() {
    DriveTo(PointManager::Instance().FindNode(CarArea::检查点, 0, 0), {}, kPassDistance);
}

void Car::SetMiddlePos(bool corner) {
    if (corner) {
        DriveTo(PointManager::Instance().FindNode(kCornerPoint));
        return;
    }
    ParkingPath* slot = path.Get();
    if (!slot) {
        sw::log::Error(gameObject().name() + "没有车位, 不能去中间点");
        DriveTo(nullptr);
        return;
    }
    DriveTo(PointManager::Instance().FindNode(CarArea::中间点, slot->Index(), slot->Order()));
}

void Car::SetReachPark() {
    ParkingPath* slot = path.Get();
    if (!slot) {
        sw::log::Error(gameObject().name() + "没有车位, 不能去停车点");
        DriveTo(nullptr);
        return;
    }
    DriveTo(PointManager::Instance().FindNode(CarArea::停车点, slot->Index(), slot->Order()),
            [this] { CarInPark(); });
}

void Car::CarInPark() {
    if (bt)
        bt->SetEnabled(false);
    // Set before the reversing starts, so it is already true while the car is still moving into
    // the slot.
    IsInPark = true;
    // From the turn into its slot until it is back on the road the car follows its curve, so
    // it leaves the crowd: a car that only follows its transform cannot give way, and would
    // pin a customer walking past against the next car.
    LeaveCrowd(true);
    ParkingPath* slot = path.Get();
    if (!slot) {
        CompleteIn();
        return;
    }
    DriveAlong(transform(), slot->Path(), MoveSpeed, true, [this] { CompleteIn(); });
}

void Car::CompleteIn() {
    ParkingPath* slot = path.Get();
    if (slot)
        NPCManager::Instance().CreateNpc(slot->Index(), slot->Order());
    // Filed under the same index and order the passenger was created with, so RemoveCar can find
    // the car from those two numbers.
    CarManager::Instance().AddCar(*this);
    if (particle)
        particle->Stop();
    if (!FirstTutorialFinished()) {
        NPC* guided = NPCManager::Instance().GuidNpc.Get();
        PointGuideAt(guided ? &guided->gameObject() : nullptr);
        Save::Set(keys::GetOff, true);
    }
}

void Car::CarOutPark() {
    if (bt)
        bt->SetEnabled(true);
    ParkingPath* slot = path.Get();
    if (!slot) {
        CompleteOut();
        return;
    }
    // Copied before reversing, so the slot's own curve keeps its inward order for the next car: A,
    // B, C is driven out as C, B, A.
    points = slot->Path();
    std::reverse(points.begin(), points.end());
    if (particle && !particle->IsPlaying())
        particle->Play();
    DriveAlong(transform(), points, MoveSpeed, false, [this] { CompleteOut(); });
}

void Car::CompleteOut() {
    LeaveMap();
}

void Car::LeaveCrowd(bool leave) {
    if (sw::NavAgent* agent = navAgent())
        agent->SetEnabled(!leave);
}

void Car::LeaveMap() {
    // CarInPark switched the agent off; it comes back on before the drive along the road.
    LeaveCrowd(false);
    DriveTo(
        PointManager::Instance().FindNode(CarArea::终点, 0, 0), [this] { RecycleSelf(); },
        kPassDistance);
}

void Car::ExitPark() {
    IsInPark = false;
    if (ParkingPath* slot = path.Get()) {
        // Frees the slot but keeps path, because CarOutPark still needs its curve.
        CarManager::Instance().ExitPark(*slot);
        CarOutPark();
        return;
    }
    LeaveMap();
}

void Car::RecycleSelf(bool includeChild) {
    if (bt)
        bt->SetEnabled(false);
    AIComponent::RecycleSelf(includeChild);
}

void Car::OnRecycle() {
    // A parked object keeps its tweens; a car back in the pool must not drive on.
    sw::tween::Kill(&transform());
    // A parked car has its agent off, and Car::OnCreate does not switch it on again for the next
    // visit.
    LeaveCrowd(false);
    AIComponent::OnRecycle();
}
