/*
 * Turns recipes into particle definitions and hangs emitters in the scene. The colouring and
 * texturing methods return changed copies, so a shared recipe can be varied in a chain before
 * atSize() lays its values over the engine's preset. Definitions from a recipe and from a file end
 * in the same emitter call.
 */
#include "common/particles.h"

namespace plovik {

ParticleRecipe ParticleRecipe::colored(const ColorRamp& ramp) const {
    ParticleRecipe recipe = *this;
    recipe.colors = ramp;
    return recipe;
}

ParticleRecipe ParticleRecipe::colored(std::span<const ColorRamp> choices, int number) const {
    // With three choices, 0 to 2 pick a ramp, while -1 and 3 return a plain copy.
    return number >= 0 && number < std::ssize(choices) ? colored(choices[number]) : *this;
}

ParticleRecipe ParticleRecipe::textured(std::string_view picture) const {
    ParticleRecipe recipe = *this;
    // Only a view is kept, so the name's characters must outlive the recipe, as a literal's do.
    recipe.texture = picture;
    return recipe;
}

ParticleDefinition ParticleRecipe::atSize(float effectSize) const {
    // The preset comes first because the optional fields fall back on it. Texture and duration are
    // not optional and replace the preset's every time.
    ParticleDefinition effect = particlePreset(preset, capacity);
    effect.texture = texture;
    effect.duration = duration;
    effect.angle = angle.value_or(effect.angle);
    effect.life = life.value_or(effect.life);
    effect.lifeVariance = lifeVariance.value_or(effect.lifeVariance);
    effect.speed = speed.value_or(effect.speed);
    effect.speedVariance = speedVariance.value_or(effect.speedVariance);
    effect.gravity = gravity.value_or(effect.gravity);
    effect.rate = rate.value_or(effect.rate);
    effect.rotatePerSecond = spin.value_or(effect.rotatePerSecond);
    effect.startColor = colors.start.value_or(effect.startColor);
    effect.endColor = colors.end.value_or(effect.endColor);
    if (size) {
        effect.startSize = size->start * effectSize;
        effect.endSize = size->end * effectSize;
    }
    if (radius) {
        effect.mode = EmitterMode::Radius;
        effect.startRadius = radius->start * effectSize;
        effect.endRadius = radius->end * effectSize;
    }
    return effect;
}

void addParticles(Node& parent, Vec2 at, int z, ParticleDefinition definition) {
    parent.add<ParticleEmitter>({.z = z, .at = at}, std::move(definition));
}

void addParticles(Node& parent, Vec2 at, int z, std::string_view file) {
    addParticles(parent, at, z, loadParticleDefinition(file));
}

}  // namespace plovik
