#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body.h"

class b2World;

namespace engine {

// The bodies of one scene. Lengths are points of the window.
class PhysicsWorld {
public:
    // Its time runs `speed` times as fast as the game's.
    PhysicsWorld(Vec2 gravity, float speed);
    ~PhysicsWorld();

    void step(float seconds);

    int bodyCount() const { return static_cast<int>(links_.size()); }
    // With nothing in motion, a step simulates nothing.
    bool isAsleep() const;

private:
    void admitNewBodies();

    float speed_;
    std::unique_ptr<b2World> world_;
    std::vector<std::shared_ptr<BodyLink>> links_;
};

}  // namespace engine
