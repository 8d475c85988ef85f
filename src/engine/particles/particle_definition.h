#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

inline constexpr float kEndless = -1;
inline constexpr float kSameAsStart = -1;

enum class EmitterMode {
    Gravity,  // particles fly off with a speed and are accelerated
    Radius,   // particles circle the emitter at a changing distance
};

enum class ParticleBlend { Add, Normal };

// Everything about a particle effect. Each particle draws its own value within plus or minus a variance, and goes
// from its start to its end values over its life. Units are the emitter's points, seconds and degrees.
struct ParticleDefinition {
    std::string texture;  // a picture's name; empty for a soft dot
    ParticleBlend blend = ParticleBlend::Add;
    int capacity = 0;           // most particles alive at once
    float duration = kEndless;  // of the emission
    float rate = 0;             // particles a second
    float life = 1, lifeVariance = 0;
    float fadeOut = 0;                    // the last seconds of a life, in which the particle fades away
    float angle = 90, angleVariance = 0;  // counter-clockwise; 90 is up
    EmitterMode mode = EmitterMode::Gravity;

    // Gravity mode
    Vec2 spread;  // variance of the place of birth
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radius mode
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = 0, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // counter-clockwise

    // Depth, which only a ParticleEmitter3D shows: variances of the place of birth and of the speed towards the viewer
    float spreadZ = 0, speedZVariance = 0;

    // Look
    // A denser effect is thinned to about this many when drawn; 0 for no limit. More added light would only burn out
    // to a flat disc, and every layer of it is paid for on a machine without a GPU.
    int mostDrawn = 0;
    float startSize = 0, startSizeVariance = 0;
    float endSize = kSameAsStart, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0;  // clockwise
    float endSpin = 0, endSpinVariance = 0;
    ColorF startColor, startColorVariance{0, 0, 0, 0};
    ColorF endColor, endColorVariance{0, 0, 0, 0};
};

enum class Preset { Fire, Meteor, Sun, Galaxy, Snow };

// An endless effect whose rate just fills its capacity. Changing its life afterwards leaves the rate as it is.
ParticleDefinition particlePreset(Preset preset, int capacity);

// Reads a .plist asset: one flat dict whose keys are the fields above, with gravityX, gravityY, spreadX and spreadY
// for the vectors, "gravity" or "radius" and "add" or "normal" for the choices, and "r g b a" for a colour. The rate
// defaults to capacity / life. A missing or malformed file gives a warning and an effect that is over at once.
ParticleDefinition loadParticleDefinition(std::string_view file);
// The same from two such files, so that effects can share a look: emission and motion, and the keys of the look.
ParticleDefinition loadParticleDefinition(std::string_view motionFile, std::string_view materialFile);

}  // namespace engine
