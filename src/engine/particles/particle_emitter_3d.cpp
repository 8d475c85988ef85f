/*
 * Turns an emitter's particles into flat pictures, once for each camera that sees it: place and
 * size are projected to window points, and the result is sorted from far to near.
 */
#include "engine/particles/particle_emitter_3d.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace engine {

std::vector<Particle> ParticleEmitter3D::seenBy(const Camera& camera) const {
    const Transform toWorld = toWindow();
    const float zoom = scale().x;
    std::vector<Particle> seen;
    for (Particle particle : drawnParticles()) {
        const Vec2 place = toWorld * particle.position;
        const std::optional<Projection> image = camera.project({place.x, place.y, particle.depth * zoom});
        if (!image) continue;
        particle.position = image->windowPoint;
        particle.size *= zoom * image->pointsPerUnit;
        particle.depth = image->pointsPerUnit;  // grows towards this camera, wherever it stands
        seen.push_back(particle);
    }
    std::ranges::stable_sort(seen, {}, &Particle::depth);
    return seen;
}

void ParticleEmitter3D::paint(Painter& painter, const Transform& /*toWindow*/) {
    painter.defer([this, &painter] {
        // The particles are already in window points, so they get an identity transform; the
        // node's own would move and scale them twice.
        for (const Camera* camera : camerasSeeing(*this, mask_)) draw(painter, Transform{}, seenBy(*camera));
    });
}

}  // namespace engine
