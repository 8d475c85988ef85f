#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/engine.h"
#include "engine/particles/particle_emitter.h"

namespace plovik {

// Where something stands at a particle's birth and at its death, in multiples of the effect's size.
struct Ramp {
    float start = 0, end = 0;
};

// The colours of a particle at its birth and at its death. One that is left out stays the preset's.
struct ColorRamp {
    std::optional<ColorF> start, end;
};

// An effect made from one of the engine's presets. What is left out stays the preset's.
struct ParticleRecipe {
    Preset preset = Preset::Fire;
    int capacity = 0;
    std::optional<float> angle;
    std::optional<float> life, lifeVariance;
    std::optional<float> speed, speedVariance;
    std::optional<Vec2> gravity;
    float duration = kEndless;
    std::optional<float> rate;
    std::optional<Ramp> size;
    std::optional<Ramp> radius;  // with one, the particles circle the emitter,
    std::optional<float> spin;   // at this many degrees a second
    ColorRamp colors;
    std::string_view texture;

    // The same recipe with one thing changed.
    ParticleRecipe colored(const ColorRamp& ramp) const;
    // Takes the colours of that number; a number outside the list changes nothing.
    ParticleRecipe colored(std::span<const ColorRamp> choices, int number) const;
    ParticleRecipe textured(std::string_view picture) const;

    // The effect at that size, in its parent's points.
    ParticleDefinition atSize(float effectSize) const;
};

// Adds an effect, which removes itself when it is over.
void addParticles(Node& parent, Vec2 at, int z, ParticleDefinition definition);
// The same for one that a definition file describes.
void addParticles(Node& parent, Vec2 at, int z, std::string_view file);

}  // namespace plovik
