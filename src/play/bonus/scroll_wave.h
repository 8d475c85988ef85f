#pragma once

#include "common/engine.h"
#include "engine/scene/node_grid.h"

namespace plovik {

// Adds a grid in which a picture scroll ripples gently for ever.
inline NodeGrid& addScrollWave(Node& scene, int tag) {
    auto& grid = scene.add<NodeGrid>({.tag = tag});
    grid.run(repeatForever(waves(10, {4, 4}, 5, 6)));
    return grid;
}

}  // namespace plovik
