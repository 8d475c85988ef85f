#pragma once

#include "engine/core/geometry.h"

namespace engine {

class PhysicsWorld {
public:
    PhysicsWorld(Vec2, float) {}
    void step(float) {}
};

}  // namespace engine
