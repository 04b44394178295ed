/*
 * Registers the fade component with the component registry under its type.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/ComponentRegistry.h"

namespace sw {

SW_REGISTER_COMPONENT(FadeGroup);

}  // namespace sw
