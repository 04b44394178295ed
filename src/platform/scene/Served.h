#pragma once
// The object serving an interface in the current world. A part built later (or missing from a
// headless run) fills the slot when it starts and clears it when it goes; callers ask the slot
// and carry on without when it is empty. A new world starts empty.
//
//     using CameraMovesSlot = sw::Served<CameraMoves>;
//     CameraMovesSlot::Instance().served = this;         // the camera, when it starts
//     if (CameraMoves* c = CameraMovesSlot::Find("no camera, the move arrives at once"))
//         c->Move2Pos(...);
//
// Find says once per world that the seam is unserved, naming it: a caller asked every frame
// would otherwise fill the log with the same line.
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/scene/Singleton.h"

namespace sw {

template <class Interface>
struct Served : Singleton<Served<Interface>> {
    Interface* served = nullptr;
    bool told = false;  // the empty slot was logged in this world

    // The serving object; null after logging (the first time only) the seam's name and what
    // the game does without it.
    static Interface* Find(std::string_view without, LogLevel level = LogLevel::Info) {
        Served& slot = Served::Instance();
        if (!slot.served && !slot.told) {
            slot.told = true;
            log::Write(level,
                       ReadableTypeName(typeid(Interface)) + " 尚未接入: " + std::string(without));
        }
        return slot.served;
    }
};

}  // namespace sw
