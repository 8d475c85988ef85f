#pragma once

#include "common/engine.h"
#include "engine/scene/node_grid.h"

namespace plovik {

inline constexpr float kScrollWaveAmplitude = 6;

// Adds a grid in which a picture scroll ripples gently for ever.
inline NodeGrid& addScrollWave(Node& scene, int tag) {
    auto& grid = scene.add<NodeGrid>({.tag = tag});
    grid.run(repeatForever(waves(10, {4, 4}, 5, kScrollWaveAmplitude)));
    return grid;
}

}  // namespace plovik
