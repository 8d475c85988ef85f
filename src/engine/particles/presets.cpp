/*
 * Holds the built-in effects as tables of values in which an unnamed field keeps its default. The
 * tables leave out capacity and rate, which particlePreset() fills in for the caller's capacity
 * after it has picked a table.
 */
#include "engine/particles/particle_definition.h"

namespace engine {
namespace {

// Hundreds of these particles overlap, so each is small and adds only a little light.
ParticleDefinition fire() {
    // Flames rise at 78 to 102 degrees and taper from about 44 points to 14. The colour itself
    // ends at zero alpha, so no fadeOut is needed.
    return {.life = 1.5f,
            .lifeVariance = 0.2f,
            .angle = 90,
            .angleVariance = 12,
            .spread = {30, 16},
            .speed = 115,
            .speedVariance = 25,
            .mostDrawn = 300,
            .startSize = 44,
            .startSizeVariance = 10,
            .endSize = 14,
            .startColor = {1, 0.42f, 0.1f, 0.6f},
            .startColorVariance = {0, 0.1f, 0.04f, 0},
            .endColor = {0.8f, 0.05f, 0, 0}};
}

// Some of its sparks fly far and stay bright, so that it still shows when it burns behind a picture.
ParticleDefinition meteor() {
    // The end alpha is drawn from -0.6 to 0.6, so about half the sparks still have light when
    // their life ends; fadeOut takes it away over the last 0.1 s rather than at a stroke.
    return {.life = 1.6f,
            .lifeVariance = 0.25f,
            .fadeOut = 0.1f,
            .angleVariance = 180,
            .gravity = {-140, 170},
            .speed = 18,
            .speedVariance = 8,
            .startRadiusVariance = 48,
            .endRadiusVariance = 48,
            .rotatePerSecondVariance = 90,
            .mostDrawn = 240,
            .startSize = 44,
            .startSizeVariance = 3,
            .endSize = 8,
            .endSizeVariance = 8,
            .startSpinVariance = 180,
            .endSpinVariance = 180,
            .startColor = {0.2f, 0.45f, 1, 0.5f},
            .startColorVariance = {0.08f, 0.1f, 0, 0},
            .endColor = {0.35f, 0.1f, 0.8f, 0},
            .endColorVariance = {0, 0, 0, 0.6f}};
}

ParticleDefinition sun() {
    // An angle of 90 plus or minus 180 covers the full circle. With no endSize given, the
    // particles keep the size they start with.
    return {.life = 1.2f,
            .lifeVariance = 0.25f,
            .fadeOut = 0.1f,
            .angleVariance = 180,
            .speed = 42,
            .speedVariance = 14,
            .endRadiusVariance = 14,
            .mostDrawn = 500,
            .startSize = 36,
            .startSizeVariance = 4,
            .startColor = {1, 0.55f, 0.14f, 0.5f},
            .startColorVariance = {0, 0.1f, 0, 0},
            .endColor = {0.9f, 0.12f, 0, 0}};
}

ParticleDefinition galaxy() {
    // The radial pull slows the outward flight while the tangential one bends it sideways, which
    // makes the arms curl.
    return {.life = 3.5f,
            .lifeVariance = 0.6f,
            .fadeOut = 0.1f,
            .angleVariance = 180,
            .speed = 70,
            .speedVariance = 20,
            .radialAcceleration = -45,
            .tangentialAcceleration = 40,
            .endRadiusVariance = 14,
            .mostDrawn = 300,
            .startSize = 24,
            .startSizeVariance = 6,
            .endSize = 8,
            .startColor = {0.35f, 0.4f, 1, 0.7f},
            .startColorVariance = {0.2f, 0.15f, 0, 0},
            .endColor = {0.8f, 0.25f, 0.9f, 0.15f}};
}

// White, opaque and barely falling, so that it also carries pictures in any direction.
ParticleDefinition snow() {
    // Start and end colour share one default, so only fadeOut softens the end of a flake. It has
    // no mostDrawn either, so each flake is drawn.
    return {.blend = ParticleBlend::Normal,
            .life = 12,
            .lifeVariance = 3,
            .fadeOut = 0.25f,
            .angle = -90,
            .angleVariance = 5,
            .spread = {240, 36},
            .gravity = {0, -2},
            .speed = 70,
            .speedVariance = 45,
            .startSize = 12,
            .startSizeVariance = 6};
}

ParticleDefinition lookOf(Preset preset) {
    switch (preset) {
        case Preset::Fire: return fire();
        case Preset::Meteor: return meteor();
        case Preset::Sun: return sun();
        case Preset::Galaxy: return galaxy();
        case Preset::Snow: return snow();
    }
    // Reached only by a value outside the enum. The default life of 1 still allows the division in
    // particlePreset().
    return {};
}

}  // namespace

ParticleDefinition particlePreset(Preset preset, int capacity) {
    ParticleDefinition definition = lookOf(preset);
    definition.capacity = capacity;
    // Births then balance deaths: a Fire of 300 with a life of 1.5 s needs 200 a second.
    definition.rate = static_cast<float>(capacity) / definition.life;
    return definition;
}

}  // namespace engine
