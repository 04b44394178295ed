#pragma once
// The frame in order: its phases, and inside them every place a system can take. A system asks
// the world for one of these slots, never for a bare number, so the whole order reads here.
//
// Each phase owns a block of kSlotsPerPhase values; the platform's systems sit at round values
// and leave room for a game's own, which it names in one header of its own as the slot right
// after the platform system it must follow (SlotAfter), or right before the one it must
// precede (SlotBefore).
namespace sw {

// The phases, in the order a frame runs them (DESIGN order).
enum class FramePhase {
    Input,       // pointer and key events: UI first, then the world
    Fixed,       // once per 0.02 s fixed step, after components' FixedUpdate (physics)
    Update,      // after components' Update: behaviour trees, timers, tweens
    Crowd,       // the batched navigation step
    LateUpdate,  // after components' LateUpdate
    EndOfFrame,  // the save store's commit
    Render,
};

inline constexpr int kSlotsPerPhase = 1000;

// The platform's systems, in the order they run.
enum class FrameSlot : int {
    InputDispatch = 1000,    // Input: the queued pointer and key events go out
    PhysicsStep = 2000,      // Fixed: the physics world steps
    Timers = 3100,           // Update: timers tick, then
    Tweens = 3200,           //         tweens move
    CrowdStep = 4000,        // Crowd: the navigation crowd steps its agents
    ParticleDrawing = 5000,  // LateUpdate: particles, moved this frame, go to the renderer
    SaveCommit = 6000,       // EndOfFrame: the frame's save changes are committed
    Render = 7000,           // Render: the frame is drawn
};

constexpr FramePhase PhaseOf(FrameSlot slot) {
    return static_cast<FramePhase>(static_cast<int>(slot) / kSlotsPerPhase - 1);
}

// The place `steps` after (or before) `slot`, in the same phase.
constexpr FrameSlot SlotAfter(FrameSlot slot, int steps = 1) {
    return static_cast<FrameSlot>(static_cast<int>(slot) + steps);
}
constexpr FrameSlot SlotBefore(FrameSlot slot, int steps = 1) {
    return SlotAfter(slot, -steps);
}

}  // namespace sw
