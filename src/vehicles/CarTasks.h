#pragma once
// The car's behaviour-tree tasks, and CreateCar, which brings the tutorial's first car.
#include "vehicles/Car.h"
#include "vehicles/VehicleTask.h"

// Drives to the check point: failure once the car is gone, success on arrival.
class ReachCheck : public VehicleTask<ReachCheck, Car, sw::bt::Action> {
public:
    static constexpr const char* kTaskName = "ReachCheck";

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// Reserves a slot: success when one was reserved.
class JudgmentCanIn : public VehicleTask<JudgmentCanIn, Car, sw::bt::Condition> {
public:
    static constexpr const char* kTaskName = "JudgmentCanIn";

protected:
    bool Check() override;
};

// Drives to the slot's middle point, or with corner to the corner waypoint.
class ReachMiddle : public VehicleTask<ReachMiddle, Car, sw::bt::Action> {
public:
    static constexpr const char* kTaskName = "ReachMiddle";
    static void Declare(sw::bt::NodeSpec<ReachMiddle>& fields) {
        fields.Field("corner", &ReachMiddle::corner_);
    }

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;

private:
    bool corner_ = false;
};

// Drives to the parking point and reverses in; runs until the car switches its tree off.
class ReachPark : public VehicleTask<ReachPark, Car, sw::bt::Action> {
public:
    static constexpr const char* kTaskName = "ReachPark";

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// Whether the car is parked in its slot.
class JudgmentInPark : public VehicleTask<JudgmentInPark, Car, sw::bt::Condition> {
public:
    static constexpr const char* kTaskName = "JudgmentInPark";
    static void Declare(sw::bt::NodeSpec<JudgmentInPark>& fields) {
        fields.Field("needInPark", &JudgmentInPark::needInPark_);
    }

protected:
    bool Check() override;

private:
    bool needInPark_ = false;
};

// Leaves (freeing the slot if it holds one); runs until the car is back in the pool.
class ExitPark : public VehicleTask<ExitPark, Car, sw::bt::Action> {
public:
    static constexpr const char* kTaskName = "ExitPark";

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;
};

// The tutorial's first car, stored in the tree's "target".
class CreateCar : public sw::bt::Action {
protected:
    sw::bt::Status OnUpdate() override;
};

void RegisterCarTasks();
