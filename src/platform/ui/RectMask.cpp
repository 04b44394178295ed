/*
 * Registers the mask component, whose padding is kept in the header.
 */
#include "platform/ui/RectMask.h"

#include "platform/scene/ComponentRegistry.h"

namespace sw {

SW_REGISTER_COMPONENT(RectMask);

}  // namespace sw
