#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body_link.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// As coarse as still gives a calm pile of a few hundred balls.
constexpr float kLongestSubstepSeconds = 0.051f;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 2;

// Bodies that no world has admitted yet. A layer is built before it has a scene, so there is no world to keep them.
std::vector<std::shared_ptr<BodyLink>> newcomers;

void dropOrphans(std::vector<std::shared_ptr<BodyLink>>& links) {
    std::erase_if(links, [](const auto& link) { return !link->node(); });
}

}  // namespace

Body attachBody(Node& node, const BodyDef& definition) {
    dropOrphans(newcomers);
    return Body(newcomers.emplace_back(std::make_shared<BodyLink>(node, definition)));
}

void Body::applyImpulse(Vec2 impulse) const {
    if (const auto link = link_.lock()) link->applyImpulse(impulse);
}

PhysicsWorld::PhysicsWorld(Vec2 gravity, float speed)
    : speed_(speed), world_(std::make_unique<b2World>(toMetres(gravity))) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float seconds) {
    const float worldSeconds = seconds * speed_;
    if (worldSeconds <= 0) return;
    dropOrphans(links_);
    admitNewBodies();
    for (const auto& link : links_) link->followNode(worldSeconds);
    if (isAsleep()) return;

    const int substeps = static_cast<int>(std::ceil(worldSeconds / kLongestSubstepSeconds));
    for (int i = 0; i < substeps; ++i) {
        world_->Step(worldSeconds / static_cast<float>(substeps), kVelocityIterations, kPositionIterations);
    }
    for (const auto& link : links_) link->moveNode();
}

bool PhysicsWorld::isAsleep() const { return std::ranges::none_of(links_, &BodyLink::isAwake); }

void PhysicsWorld::admitNewBodies() {
    dropOrphans(newcomers);
    std::erase_if(newcomers, [this](const auto& link) {
        const Scene* scene = link->node()->scene();
        if (!scene || scene->physics() != this) return false;
        links_.emplace_back(link)->enter(*world_);
        return true;
    });
}

}  // namespace engine
