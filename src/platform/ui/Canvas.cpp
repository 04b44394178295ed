/*
 * Registers the canvas with UiSystem while enabled, keeping the sequence number it returns, and
 * unregisters it if UiSystem still exists.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiSystem.h"

namespace sw {

SW_REGISTER_COMPONENT(Canvas);

void Canvas::OnEnable() {
    sequence_ = UiSystem::Instance().Register(*this);
}

void Canvas::OnDisable() {
    if (UiSystem::HasInstance())
        UiSystem::Instance().Unregister(*this);
}

}  // namespace sw
