#pragma once
// One parking slot's curve (or a paper-truck bay's): a cubic Bezier through the four control
// nodes placed as the object's children, sampled into 100 points that cars reverse along. The
// object's name says which slot it is: "ParkingPath_2_4" is row 2, slot 4; "Backing_1_1" is
// paper machine 1.
#include <array>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class ParkingPath : public sw::Component {
public:
    static constexpr int kPointCount = 100;

    // Point i lies at t = i / 100 on the curve, so the last stops just short of the fourth node.
    static sw::Vector3 Bezier(const std::array<sw::Vector3, 4>& nodes, float t);

    // Samples the curve from the control nodes' current world positions.
    void SetPath();
    const std::vector<sw::Vector3>& Path();
    const std::string& Name();
    int Index();  // the row, or the paper machine of a backing path
    int Order();  // the slot in the row

protected:
    void Awake() override;

private:
    // The object may sit inactive in the scene and never wake; everything is read on first use.
    void ReadName();
    void FindNodes();

    std::vector<sw::Transform*> _nodes;
    std::vector<sw::Vector3> _path;
    std::string name_;
    int index_ = 0;
    int order_ = 0;
    bool named_ = false;
};
