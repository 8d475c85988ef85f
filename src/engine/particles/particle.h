#pragma once

#include <cstdint>

#include "engine/particles/particle_definition.h"

namespace engine {

// One particle at one moment, in its emitter's space.
struct Particle {
    Vec2 position;
    float size = 0;
    float spin = 0;  // degrees, clockwise
    ColorF color;
    float depth = 0;  // towards the viewer
};

// A particle's whole course follows from its seed, so nothing is worked out for one that is not drawn.
Particle particleAt(const ParticleDefinition& from, std::uint32_t seed, float age, float life);

}  // namespace engine
