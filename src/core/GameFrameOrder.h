#pragma once
// The game's own systems in the frame, each named once here, in the order they run, as the slot
// next to the platform system it must follow or precede (the platform's order is
// platform/scene/FrameOrder.h). A new system of the game takes its place in this list.
#include "platform/scene/FrameOrder.h"

namespace Mirvane {

enum class GameFrameSlot : int {
    // Fixed: after the physics step, the tutorial looks whether a stage's moment has come
    // (GuideManager.CheckGuide), on the same fixed step the shop's triggers fired in.
    GuideCheck = static_cast<int>(sw::SlotAfter(sw::FrameSlot::PhysicsStep)),
    // Update: first after the components, so the HUD hears of a save problem in the frame it
    // arises.
    SaveNotices = static_cast<int>(sw::SlotBefore(sw::FrameSlot::Timers)),
    // Update: after the tweens, the sound's finished-clip callbacks run on the main thread.
    AudioPump = static_cast<int>(sw::SlotAfter(sw::FrameSlot::Tweens)),
    // Crowd: after the crowd has stepped, the floor's walkers read who arrived
    // (PointManager.OnMoveUpdate).
    FloorMovers = static_cast<int>(sw::SlotAfter(sw::FrameSlot::CrowdStep)),
};

constexpr sw::FrameSlot SlotOf(GameFrameSlot slot) {
    return static_cast<sw::FrameSlot>(slot);
}

}  // namespace Mirvane
