#pragma once
// A customer's car: drives to the check point and asks for a slot; with one it drives to the
// slot's middle point, to its parking point, reverses in along the slot's curve and lets its
// passenger out. When the passenger's visit ends it drives out forwards and leaves; without a
// slot it drives straight on. Its behaviour tree (Trees/Car.xml) orders these steps.
#include <string>
#include <vector>

#include "customers/AIComponent.h"
#include "platform/math/Vector.h"

namespace sw {
class ParticleSystem;
namespace bt {
class BehaviorTree;
}
}  // namespace sw

class ParkingPath;

class Car : public Mirvane::AIComponent {
public:
    static constexpr int kFirstBody = 2;  // children 2..8 of "Modle" are the bodies
    static constexpr int kBodyCount = 7;
    static constexpr const char* kCornerPoint = "车子路径_7";
    // Every car passes the check point and the end of the road, often several close together;
    // at the tight tolerance of a parking stop they would jostle round the point and never
    // arrive, so anywhere this close counts there.
    static constexpr float kPassDistance = 3;

    sw::Handle<ParkingPath> path;            // the reserved slot's curve, if any
    sw::ParticleSystem* particle = nullptr;  // exhaust, while it drives
    sw::Transform* modle = nullptr;          // the body holder
    std::vector<sw::Vector3> points;         // the slot's curve reversed, to drive out
    bool IsInPark = false;
    sw::bt::BehaviorTree* bt = nullptr;

    void OnCreate(const std::string& poolName) override;
    // Reserves a slot: ask once, every call reserves.
    bool CanIn();
    void SetCheckPos();
    void SetMiddlePos(bool corner);
    void SetReachPark();
    void CarInPark();
    void CompleteIn();
    void CarOutPark();
    void CompleteOut();
    void ExitPark();
    std::string GetAnimName() override { return Run; }
    // Cars have no clips of their own to follow.
    void DoPlayAnim(const std::string& clip) override { (void)clip; }
    void RecycleSelf(bool includeChild = false) override;
    void OnRecycle() override;

    // The body variant shown (2..8), for the look checks.
    int BodyIndex() const { return bodyIndex_; }

private:
    void FindParts();
    void ShowRandomBody();
    void DriveTo(Mirvane::PointNode* node, Callback onReach = {}, float tolerance = kOwnTolerance);
    // Off the map at the end of the road, back to the pool.
    void LeaveMap();
    // Out of the navigation crowd while it follows its parking curve or stands parked.
    void LeaveCrowd(bool leave);

    int bodyIndex_ = -1;
};
