#pragma once
// The paper truck's behaviour-tree tasks, and CreatePaperCar, which brings the tutorial's truck.
#include "vehicles/PaperCar.h"
#include "vehicles/VehicleTask.h"

// Drives to its machine's backing point: failure once the truck is gone, success on arrival.
class ReachBacking : public VehicleTask<ReachBacking, PaperCar, sw::bt::Action> {
public:
    static constexpr const char* kTaskName = "ReachBacking";

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// Reverses into the bay and unloads: success once unloading is done.
class Backing : public VehicleTask<Backing, PaperCar, sw::bt::Action> {
public:
    static constexpr const char* kTaskName = "Backing";

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// Waits awaitTime game seconds at the bay.
class PaperTransport : public VehicleTask<PaperTransport, PaperCar, sw::bt::Action> {
public:
    static constexpr const char* kTaskName = "PaperTransport";
    static void Declare(sw::bt::NodeSpec<PaperTransport>& fields) {
        fields.Field("awaitTime", &PaperTransport::awaitTime_);
    }

protected:
    void OnStart() override { clock_ = 0; }
    sw::bt::Status OnUpdate() override;

private:
    float awaitTime_ = 1;
    float clock_ = 0;
};

// Drives to the end point; there the truck goes back to the pool and the task succeeds.
class ExitTransport : public VehicleTask<ExitTransport, PaperCar, sw::bt::Action> {
public:
    static constexpr const char* kTaskName = "ExitTransport";

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// The tutorial's truck for machine 0, stored in the tree's "target".
class CreatePaperCar : public sw::bt::Action {
protected:
    sw::bt::Status OnUpdate() override;
};

void RegisterPaperCarTasks();
