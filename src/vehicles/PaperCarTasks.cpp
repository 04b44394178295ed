/*
 * Turns the truck's steps into behaviour-tree results: OnStart gives the order once, and OnUpdate
 * polls IsReach or FinishBack, staying Running until it is set. A truck that is gone gives
 * Failure, so the tree does not wait forever.
 */
#include "vehicles/PaperCarTasks.h"

#include "vehicles/CarManager.h"

using sw::bt::Status;

void ReachBacking::OnStart() {
    if (PaperCar* truck = agent())
        truck->SetReachBacking();
}

Status ReachBacking::OnUpdate() {
    PaperCar* truck = agent();
    if (!truck)
        return Status::Failure;
    return truck->IsReach ? Status::Success : Status::Running;
}

void Backing::OnStart() {
    if (PaperCar* truck = agent())
        truck->SetBacking();
}

Status Backing::OnUpdate() {
    PaperCar* truck = agent();
    if (!truck)
        return Status::Failure;
    return truck->FinishBack ? Status::Success : Status::Running;
}

Status PaperTransport::OnUpdate() {
    // With awaitTime 1 and frames of 0.4 seconds the clock reads 0.4, 0.8, 1.2, so the third
    // update succeeds.
    clock_ += deltaTime();
    return clock_ >= awaitTime_ ? Status::Success : Status::Running;
}

void ExitTransport::OnStart() {
    if (PaperCar* truck = agent())
        truck->ExitTransport();
}

Status ExitTransport::OnUpdate() {
    PaperCar* truck = agent();
    if (!truck)
        return Status::Failure;
    if (!truck->IsReach)
        return Status::Running;
    // This also disables the truck's tree, which stays off until Init restarts it.
    truck->RecycleSelf();
    return Status::Success;
}

Status CreatePaperCar::OnUpdate() {
    PaperCar* truck = CarManager::Instance().CreatePaperCar(0);
    // On failure "target" keeps whatever it held before.
    if (!truck)
        return Status::Failure;
    StoreTarget(blackboard(), *truck);
    return Status::Success;
}

void RegisterPaperCarTasks() {
    using sw::bt::NodeRegistry;
    NodeRegistry::Register<ReachBacking>("ReachBacking");
    NodeRegistry::Register<Backing>("Backing");
    NodeRegistry::Register<PaperTransport>("PaperTransport");
    NodeRegistry::Register<ExitTransport>("ExitTransport");
    NodeRegistry::Register<CreatePaperCar>("CreatePaperCar");
}
