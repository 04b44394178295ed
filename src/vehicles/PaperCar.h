#pragma once
// The paper truck: drives to its machine's backing point, reverses into the bay along the bay's
// curve, unloads the rolls the machine's lines need, waits a moment and drives off. Its
// behaviour tree (Trees/PaperCar.xml) orders these steps.
#include <string>

#include "customers/AIComponent.h"

namespace sw::bt {
class BehaviorTree;
}

class ParkingPath;

class PaperCar : public Mirvane::AIComponent {
public:
    int MachineIndex = 0;  // 0: lines 1-3, 1: lines 4-6; also its backing point's index
    bool FinishBack = false;
    sw::bt::BehaviorTree* bt = nullptr;
    sw::Handle<ParkingPath> path;  // "Backing_{i}_{i}"

    void Init(int machineIndex, ParkingPath* backingPath);
    void SetReachBacking();
    void SetBacking();
    void PaperTransport();
    void ExitTransport();
    std::string GetAnimName() override { return Run; }
    void RecycleSelf(bool includeChild = false) override;
    void OnRecycle() override;
};
