/*
 * Works out a particle's state at a given age directly from its seed, with no state kept between
 * frames. particleAt() draws the particle's random values afresh each time, in one fixed order,
 * and passes the same generator through position, size, spin, colour and depth. Adding, dropping
 * or moving a draw therefore shifts the values of those after it.
 */
#include "engine/particles/particle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/particles/particle_random.h"

namespace engine {
namespace {

// A curved flight is followed in this many legs whatever its age, which keeps it smooth from frame to frame.
constexpr int kLegs = 12;

Vec2 heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// All draws come before the age is used, so they are the same at each moment of a particle's life.
Vec2 flight(const ParticleDefinition& from, ParticleRandom& random, float age) {
    Vec2 position{random.around(0, from.spread.x), random.around(0, from.spread.y)};
    const Vec2 direction = heading(random.around(from.angle, from.angleVariance));
    Vec2 velocity = direction * random.around(from.speed, from.speedVariance);
    const float radial = random.around(from.radialAcceleration, from.radialAccelerationVariance);
    const float tangential = random.around(from.tangentialAcceleration, from.tangentialAccelerationVariance);
    // Under constant acceleration the exact formula does, with no need for legs.
    if (radial == 0 && tangential == 0) return position + velocity * age + from.gravity * (age * age / 2);

    // At an age of 1.2 s a leg lasts 0.1 s and half of one 0.05 s.
    const float halfLeg = age / kLegs / 2;
    for (int leg = 0; leg < kLegs; ++leg) {
        position = position + velocity * halfLeg;
        const float distance = std::sqrt(position.x * position.x + position.y * position.y);
        // The centre has no outward direction, so the direction of launch stands in and avoids a
        // division by zero.
        const Vec2 outward = distance > 0 ? position * (1 / distance) : direction;
        const Vec2 acceleration = from.gravity + outward * radial + Vec2{-outward.y, outward.x} * tangential;
        // The acceleration is taken halfway along the leg and changes the velocity for all of it;
        // the second half then moves at the new velocity.
        velocity = velocity + acceleration * (2 * halfLeg);
        position = position + velocity * halfLeg;
    }
    return position;
}

// Draws a start and an end value, and returns the one at that share of the way.
float between(ParticleRandom& random, float start, float startVariance, float end, float endVariance, float share) {
    // Drawn in a statement of its own, to fix the start before the end.
    const float first = random.around(start, startVariance);
    return lerp(first, random.around(end, endVariance), share);
}

Vec2 orbit(const ParticleDefinition& from, ParticleRandom& random, float age, float share) {
    const float startAngle = random.around(from.angle, from.angleVariance);
    const float turned = random.around(from.rotatePerSecond, from.rotatePerSecondVariance) * age;
    return heading(startAngle + turned) *
           between(random, from.startRadius, from.startRadiusVariance, from.endRadius, from.endRadiusVariance, share);
}

float sizeAt(const ParticleDefinition& from, ParticleRandom& random, float share) {
    const float start = std::max(random.around(from.startSize, from.startSizeVariance), 0.0f);
    // Skips the draw for the end size; this depends on the definition alone, so the order still
    // holds from frame to frame.
    if (from.endSize == kSameAsStart) return start;
    return lerp(start, std::max(random.around(from.endSize, from.endSizeVariance), 0.0f), share);
}

ColorF colorAt(const ParticleDefinition& from, ParticleRandom& random, float share) {
    const auto channel = [&](float ColorF::*part) {
        const float start = random.around(from.startColor.*part, from.startColorVariance.*part);
        const float end = random.around(from.endColor.*part, from.endColorVariance.*part);
        // Both ends are clamped before blending, so the blend runs between displayable colours.
        return lerp(std::clamp(start, 0.0f, 1.0f), std::clamp(end, 0.0f, 1.0f), share);
    };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
}

}  // namespace

Particle particleAt(const ParticleDefinition& from, std::uint32_t seed, float age, float life) {
    ParticleRandom random(seed);
    // `life` must be above 0, and `age` is expected to lie within it.
    const float share = age / life;
    // The members are initialized in the order written, which fixes the order of their draws.
    Particle particle{
        .position = from.mode == EmitterMode::Gravity ? flight(from, random, age) : orbit(from, random, age, share),
        .size = sizeAt(from, random, share),
        .spin = between(random, from.startSpin, from.startSpinVariance, from.endSpin, from.endSpinVariance, share),
        .color = colorAt(from, random, share),
    };
    particle.depth = random.around(0, from.spreadZ);
    particle.depth += random.around(0, from.speedZVariance) * age;
    // With a fadeOut of 0.5 s and 0.2 s left, alpha falls to 0.4 of its value. While age is within
    // life, a fadeOut of 0 skips the division.
    if (life - age < from.fadeOut) particle.color.a *= (life - age) / from.fadeOut;
    return particle;
}

}  // namespace engine
