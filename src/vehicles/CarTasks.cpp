/*
 * Connects the car's behaviour tree to Car. A driving task gives its order once in OnStart and
 * then polls in OnUpdate, failing when the car is gone; the conditions answer in a single check.
 */
#include "vehicles/CarTasks.h"

#include "vehicles/CarManager.h"

using sw::bt::Status;

void ReachCheck::OnStart() {
    if (Car* car = agent())
        car->SetCheckPos();
}

Status ReachCheck::OnUpdate() {
    Car* car = agent();
    if (!car)
        return Status::Failure;
    return car->IsReach ? Status::Success : Status::Running;
}

// Changes state although it is a condition: a success has taken a slot, so the tree must evaluate
// it once per visit.
bool JudgmentCanIn::Check() {
    Car* car = agent();
    return car && car->CanIn();
}

void ReachMiddle::OnStart() {
    if (Car* car = agent())
        car->SetMiddlePos(corner_);
}

Status ReachMiddle::OnUpdate() {
    Car* car = agent();
    if (!car)
        return Status::Failure;
    return car->IsReach ? Status::Success : Status::Running;
}

void ReachPark::OnStart() {
    if (Car* car = agent())
        car->SetReachPark();
}

// Never reports success: on arrival CarInPark turns the tree off instead.
Status ReachPark::OnUpdate() {
    return agent() ? Status::Running : Status::Failure;
}

// A missing car fails the check whichever value needInPark_ has.
bool JudgmentInPark::Check() {
    Car* car = agent();
    return car && car->IsInPark == needInPark_;
}

void ExitPark::OnStart() {
    if (Car* car = agent())
        car->ExitPark();
}

Status ExitPark::OnUpdate() {
    return agent() ? Status::Running : Status::Failure;
}

// Needs no agent; later nodes find the new car through the blackboard.
Status CreateCar::OnUpdate() {
    Car* car = CarManager::Instance().CreateCar();
    if (!car)
        return Status::Failure;
    StoreTarget(blackboard(), *car);
    return Status::Success;
}

void RegisterCarTasks() {
    using sw::bt::NodeRegistry;
    NodeRegistry::Register<ReachCheck>("ReachCheck");
    NodeRegistry::Register<JudgmentCanIn>("JudgmentCanIn");
    NodeRegistry::Register<ReachMiddle>("ReachMiddle");
    NodeRegistry::Register<ReachPark>("ReachPark");
    NodeRegistry::Register<JudgmentInPark>("JudgmentInPark");
    NodeRegistry::Register<ExitPark>("ExitPark");
    NodeRegistry::Register<CreateCar>("CreateCar");
}
