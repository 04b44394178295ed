#pragma once
// The object serving an interface in the current world. A part built later (or missing from a
// headless run) fills the slot when it starts and clears it when it goes; callers ask the slot
// and carry on without when it is empty. A new world starts empty.
//
//     using CameraMovesSlot = sw::Served<CameraMoves>;
//     CameraMovesSlot::Instance().served = this;         // the camera, when it starts
//     if (CameraMoves* c = CameraMovesSlot::Instance().served) c->Move2Pos(...);
#include "platform/scene/Singleton.h"

namespace sw {

template <class Interface>
struct Served : Singleton<Served<Interface>> {
    Interface* served = nullptr;
};

}  // namespace sw
