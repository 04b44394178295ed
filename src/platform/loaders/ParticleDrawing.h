#pragma once
// Hands every live particle to the renderer once a frame, as camera-facing quads.
namespace sw {
class World;
// Adds the late-update system that feeds the renderer; safe to call once per world.
void InstallParticleDrawing(World& world);
}  // namespace sw
