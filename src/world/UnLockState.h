#pragma once
// A card kind's purchase state as the production panels draw it.
#include "core/EnumNames.h"

namespace Mirvane {

enum class UnLockState : int {
    Unlock = 0,       // bought: can be produced and sold
    Lock = 1,         // not researched yet
    AwaitUnlock = 2,  // researched, not yet bought
    CanLock = 4,      // its research can start now
};

template <>
struct EnumNames<UnLockState> {
    static constexpr std::string_view kTypeName = "UnLockState";
    static constexpr EnumEntry<UnLockState> kEntries[] = {
        {UnLockState::Unlock, "Unlock"},
        {UnLockState::Lock, "Lock"},
        {UnLockState::AwaitUnlock, "AwaitUnlock"},
        {UnLockState::CanLock, "CanLock"},
    };
};

}  // namespace Mirvane
