#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/scene/camera.h"

namespace engine {

// A particle effect in three dimensions, drawn as sprites that face each camera in its mask.
// The node's place is in the world's units. It turns about the z axis, and its scale in x holds for depth too.
class ParticleEmitter3D : public ParticleEmitter {
public:
    ParticleEmitter3D(ParticleDefinition definition, CameraMask mask)
        : ParticleEmitter(std::move(definition)), mask_(mask) {}

    // The particles within the camera's range, in window points, farthest first.
    std::vector<Particle> seenBy(const Camera& camera) const;

protected:
    void paint(Painter& painter, const Transform& toWindow) override;

private:
    CameraMask mask_;
};

}  // namespace engine
