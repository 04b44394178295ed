/*
 * Installs a world system that collects the quads of all registered particle systems and passes
 * them to the renderer, one batch per blend mode.
 */
#include "platform/loaders/ParticleDrawing.h"

#include <vector>

#include "platform/particles/ParticleRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace sw {

void InstallParticleDrawing(World& world) {
    // Late, after every system has moved its particles this frame; the quads last one frame.
    world.AddSystem(FrameSlot::ParticleDrawing, [quads = std::vector<Billboard>()]() mutable {
        // Non-additive quads are submitted first, then additive ones, with at most one
        // DrawBillboards call for each.
        for (bool additive : {false, true}) {
            // Clearing keeps the capacity, so the captured vector is reused between passes and
            // frames.
            quads.clear();
            for (const ParticleSystem* system : ParticleRegistry::Instance().systems()) {
                if (system->settings().additive != additive)
                    continue;
                for (const ParticleQuad& q : system->Particles())
                    quads.push_back({q.position, q.size, q.color});
            }
            if (!quads.empty())
                Renderer::Instance().DrawBillboards(quads, nullptr, additive);
        }
    });
}

}  // namespace sw
