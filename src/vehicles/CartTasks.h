#pragma once
// The cart's behaviour-tree tasks.
#include <string_view>

#include "floor/Areas.h"
#include "vehicles/Cart.h"
#include "vehicles/VehicleTask.h"

// Takes the first waiting batch, line by line: success when one was taken.
class WaitPipeline : public VehicleTask<WaitPipeline, Cart, sw::bt::Condition> {
public:
    static constexpr const char* kTaskName = "WaitPipeline";

protected:
    bool Check() override;
};

// Walks to a cart place. The walks back (to the staff cart point without taking the cart, or
// to the waiting point) end at once when a batch is waiting, so he turns back for it.
class CartSetPos : public VehicleTask<CartSetPos, Cart, sw::bt::Action> {
public:
    static constexpr const char* kTaskName = "CartSetPos";
    static void Declare(sw::bt::NodeSpec<CartSetPos>& fields);

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;

private:
    bool IsWalkBack() const;

    Mirvane::CartArea area_ = Mirvane::CartArea::流水线;
    bool outPush_ = false;
};

// Picks the batch up at the line or puts it on the shelf, then waits waitTime game seconds.
class CartInteraction : public VehicleTask<CartInteraction, Cart, sw::bt::Action> {
public:
    static constexpr const char* kTaskName = "CartInteraction";
    static void Declare(sw::bt::NodeSpec<CartInteraction>& fields);

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;

private:
    Mirvane::CartArea area_ = Mirvane::CartArea::流水线;
    float waitTime_ = 1.5f;
    float clock_ = 0;
};

// Success while the staff member does not have the cart.
class JudgmentCartPos : public VehicleTask<JudgmentCartPos, Cart, sw::bt::Condition> {
public:
    static constexpr const char* kTaskName = "JudgmentCartPos";

protected:
    bool Check() override;
};

// A cart place written as its number (0..3) or its name (流水线, 柜台, 等待点, 员工车子显隐点).
bool ParseCartArea(std::string_view text, Mirvane::CartArea& out);

void RegisterCartTasks();
