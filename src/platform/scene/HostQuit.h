#pragma once
// The program running the world ends at the next frame when asked (a developer's "wipe the
// save and quit"). The application serves it while it runs; a world without one (a test, a
// tool) carries on, after saying so once.
#include "platform/scene/Served.h"

namespace sw {

class HostQuit {
public:
    virtual ~HostQuit() = default;
    virtual void RequestQuit() = 0;
};

using HostQuitSlot = Served<HostQuit>;

inline void RequestHostQuit() {
    if (HostQuit* host = HostQuitSlot::Find("没有宿主程序, 游戏继续运行", LogLevel::Warning))
        host->RequestQuit();
}

}  // namespace sw
