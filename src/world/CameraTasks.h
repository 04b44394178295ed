#pragma once
// Tree tasks that let the tutorial drive the camera: fly to a building or look at an object,
// follow an object, stop following.
#include <string>
#include <vector>

#include "core/LayerID.h"
#include "platform/bt/Node.h"
#include "platform/bt/NodeRegistry.h"

namespace Mirvane {

// CamaraPos: a building move to the building's camera position; otherwise a look at the
// object ("target", or the object named targetName) from Offset. Succeeds on arrival.
class CameraMove2Pos : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<CameraMove2Pos>& fields);

protected:
    void OnStart() override;
    sw::bt::Status OnUpdate() override;

private:
    sw::bt::Shared<sw::Handle<sw::GameObject>> target_;
    std::string targetName_;
    std::vector<float> offset_;  // "x;y;z"
    bool camaraPos_ = false;
    int layerID_ = static_cast<int>(LayerID::None);
    int index_ = 0;
};

// Follows "target", or the object found by targetName (by tag with IsTag), from Offset.
class CameraFollow : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<CameraFollow>& fields);

protected:
    sw::bt::Status OnUpdate() override;

private:
    sw::bt::Shared<sw::Handle<sw::GameObject>> target_;
    std::string targetName_;
    std::vector<float> offset_;
    bool isTag_ = false;
};

// Clears the tree's "target" and stops following.
class CancelCameraFollow : public sw::bt::Action {
public:
    static void Declare(sw::bt::NodeSpec<CancelCameraFollow>&) {}

protected:
    sw::bt::Status OnUpdate() override;
};

void RegisterCameraTasks();

}  // namespace Mirvane
