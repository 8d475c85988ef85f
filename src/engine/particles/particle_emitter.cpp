/*
 * Simulates and draws a cloud of particles held as parallel arrays of age, life and seed. The rest
 * of a particle is computed from its seed and age whenever it is asked for. Each update ages the
 * living and drops the dead before it appends births, which keeps the arrays oldest first.
 * Painting picks particles by seed and hands them to the painter in one call.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/painter.h"

namespace engine {
namespace {

// Emitters made alike still differ, and do so in the same way in every run.
std::uint32_t nextEmitterSeed() {
    // Counts on from 0 at each start of the program, so a seed depends only on how many emitters
    // came before.
    static ParticleRandom seeds(0);
    return seeds.next();
}

// Particles are picked for drawing by their seeds, so each is seen all its life or never.
std::uint32_t highestDrawnSeed(const ParticleDefinition& definition) {
    constexpr std::uint32_t kAll = std::numeric_limits<std::uint32_t>::max();
    const double crowd = std::min<double>(definition.capacity, definition.rate * definition.life);
    const bool isThinned = definition.mostDrawn > 0 && crowd > definition.mostDrawn;
    // With 1000 particles expected and 300 to be drawn, seeds up to 0.3 of the whole range pass.
    return isThinned ? static_cast<std::uint32_t>(kAll * (definition.mostDrawn / crowd)) : kAll;
}

Bitmap softDot() {
    constexpr int kSide = 32;
    constexpr float kRadius = kSide / 2.0f;
    Bitmap dot(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float distance = std::hypot(x + 0.5f - kRadius, y + 0.5f - kRadius) / kRadius;
            // Light falls off as (1 - d²)²: 0.56 at half the radius, and nothing from the rim
            // outwards.
            const float inside = std::max(1 - distance * distance, 0.0f);
            const auto light = static_cast<std::uint8_t>(std::lround(inside * inside * kOpaque));
            dot.row(y)[x] = {light, light, light, light};
        }
    }
    return dot;
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleDefinition definition)
    : definition_(std::move(definition)),
      texture_(definition_.texture.empty() ? nullptr : textures().get(definition_.texture)),
      random_(nextEmitterSeed()),
      secondsLeft_(definition_.duration < 0 ? std::numeric_limits<float>::infinity() : definition_.duration) {
    setUpdating(true);
}

void ParticleEmitter::update(float seconds) {
    age(seconds);
    // A step of 0.1 s with 0.04 s of emission left gives births for 0.04 s only.
    if (secondsLeft_ > 0) emit(std::min(seconds, secondsLeft_));
    secondsLeft_ -= seconds;
    // An endless emission stays at infinity here and never gets to the removal.
    if (secondsLeft_ <= 0 && ages_.empty()) remove();
}

// The survivors keep their order, or overlapping pictures would flicker.
void ParticleEmitter::age(float seconds) {
    // Survivors move down over the dead: the slot at `alive` is written each time, but kept only
    // if its particle still lives.
    std::size_t alive = 0;
    for (std::size_t i = 0; i < ages_.size(); ++i) {
        const float older = ages_[i] + seconds;
        const float life = lives_[i];
        ages_[alive] = older;
        lives_[alive] = life;
        seeds_[alive] = seeds_[i];
        alive += older < life;
    }
    ages_.resize(alive);
    lives_.resize(alive);
    seeds_.resize(alive);
}

void ParticleEmitter::emit(float seconds) {
    float due = 0;
    // At 100 a second, a step of 0.016 s makes 1.6 due: one is born and 0.6 carried over. Whole
    // births that find no room are dropped.
    birthsDue_ = std::modf(birthsDue_ + std::max(definition_.rate, 0.0f) * seconds, &due);
    const int births = static_cast<int>(std::min(due, static_cast<float>(definition_.capacity - particleCount())));
    // Counting down puts the oldest first: four births in 0.1 s start at ages 0.0875, 0.0625,
    // 0.0375 and 0.0125.
    for (int i = births; i > 0; --i) {
        // Births are spread over the step, or fast particles would leave in visible shells.
        const float head = seconds * (static_cast<float>(i) - 0.5f) / static_cast<float>(births);
        const float life = random_.around(definition_.life, definition_.lifeVariance);
        // A life this short, or one the variance made negative, has ended before the step does.
        if (life <= head) continue;
        ages_.push_back(head);
        lives_.push_back(life);
        seeds_.push_back(random_.next());
    }
}

void ParticleEmitter::paint(Painter& painter, const Transform& toWindow) { draw(painter, toWindow, drawnParticles()); }

std::vector<Particle> ParticleEmitter::drawnParticles() const {
    const std::uint32_t highestSeed = highestDrawnSeed(definition_);
    std::vector<Particle> particles;
    particles.reserve(ages_.size());
    for (int i = 0; i < particleCount(); ++i) {
        if (seeds_[i] <= highestSeed) particles.push_back(particle(i));
    }
    return particles;
}

void ParticleEmitter::draw(Painter& painter, const Transform& toWindow, const std::vector<Particle>& particles) {
    if (!texture_) texture_ = textures().getOrMake("soft dot", softDot);
    std::vector<Speck> specks;
    specks.reserve(particles.size());
    for (const Particle& now : particles) specks.push_back({now.position, now.size, now.spin, now.color});
    const Blend blend = definition_.blend == ParticleBlend::Add ? Blend::Additive : Blend::Normal;
    painter.drawSpecks(*texture_, toWindow, specks, blend);
}

}  // namespace engine
