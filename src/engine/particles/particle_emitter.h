#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/particles/particle_definition.h"
#include "engine/particles/particle_random.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// A particle effect. Its particles live in its own space, so they move, scale and turn with it.
// It starts at once, and removes itself when its emission is over and the last particle has died.
class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(ParticleDefinition definition);

    const ParticleDefinition& definition() const { return definition_; }
    int particleCount() const { return static_cast<int>(ages_.size()); }
    // Oldest first.
    Particle particle(int index) const { return particleAt(definition_, seeds_[index], ages_[index], lives_[index]); }

    void update(float seconds) override;

protected:
    void paint(Painter& painter, const Transform& toWindow) override;
    // The particles that are to be seen now, oldest first.
    std::vector<Particle> drawnParticles() const;
    void draw(Painter& painter, const Transform& toWindow, const std::vector<Particle>& particles);

private:
    void age(float seconds);
    void emit(float seconds);

    ParticleDefinition definition_;
    TexturePtr texture_;
    ParticleRandom random_;
    float secondsLeft_;    // of the emission
    float birthsDue_ = 0;  // the fraction of a particle carried to the next step

    // One entry for each living particle.
    std::vector<float> ages_;
    std::vector<float> lives_;
    std::vector<std::uint32_t> seeds_;
};

}  // namespace engine
