/*
 * Runs the tutorial's flag and speed nodes and registers them under the names trees use. Flags go
 * through the declared-key check, so with an undeclared key SetTrue still succeeds but WaitTrue
 * keeps running.
 */
#include "core/FlagNodes.h"

#include "core/GameDataManager.h"
#include "platform/scene/World.h"

namespace Mirvane {

sw::bt::Status SetTrue::OnUpdate() {
    SetTrueFlag(key_);
    return sw::bt::Status::Success;
}

sw::bt::Status WaitTrue::OnUpdate() {
    return IsFlagTrue(key_) ? sw::bt::Status::Success : sw::bt::Status::Running;
}

sw::bt::Status SetTimescale::OnUpdate() {
    sw::World::Current().time().SetTimeScale(scale_);
    return sw::bt::Status::Success;
}

void RegisterFlagNodes() {
    sw::bt::NodeRegistry::Register<SetTrue>("SetTrue");
    sw::bt::NodeRegistry::Register<WaitTrue>("WaitTrue");
    sw::bt::NodeRegistry::Register<SetTimescale>("SetTimescale");
}

}  // namespace Mirvane
