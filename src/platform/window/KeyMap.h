#pragma once
// SDL key codes to the game's keys. Internal to the window module.
#include <SDL.h>

#include "platform/input/InputEvents.h"

namespace sw {

Key KeyFromSdl(SDL_Keycode code);

}  // namespace sw
