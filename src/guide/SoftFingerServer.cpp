/*
 * Turns a pointing request into a UIFingerWeak panel on the Canvas level: target, offset and 3D
 * flag travel in a fresh data object, and the other settings keep their defaults, so nothing is
 * dimmed.
 */
#include "guide/SoftFingerServer.h"

#include <memory>

#include "core/UIManager.h"
#include "guide/UIFingerWeak.h"

namespace Mirvane {

void SoftFingerServer::Serve() {
    static SoftFingerServer server;  // holds nothing: one serves every world
    SoftFingerSlot::Instance().served = &server;
}

void SoftFingerServer::PointAt(sw::Transform& target, sw::Vector3 offset, bool is3DObject) {
    auto data = std::make_shared<UIFingerWeakData>();
    data->Pos = &target.gameObject();
    data->Offset = offset;
    data->Is3DObj = is3DObject;
    UIManager::Instance().OpenUI<UIFingerWeak>(UILevel::Canvas, data);
}

}  // namespace Mirvane
