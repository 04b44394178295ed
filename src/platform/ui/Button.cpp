/*
 * Registers Button as a component; its behaviour is inline in the header.
 */
#include "platform/ui/Button.h"

#include "platform/scene/ComponentRegistry.h"

namespace sw {

SW_REGISTER_COMPONENT(Button);

}  // namespace sw
