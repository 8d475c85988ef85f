#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

struct GridSize {
    int columns = 1;
    int rows = 1;
};

// Bends what is drawn: a grid lies over the window, its crossings are moved, and what is between them follows.
class Warp {
public:
    // How far the crossing at that window point is moved.
    using Displacement = std::function<Vec2(Vec2 crossing)>;

    Warp(Size windowSize, GridSize grid, const Displacement& displacement);

    // Where a window point ends up.
    Vec2 operator()(Vec2 point) const;
    // No point moves farther than this along either axis.
    float reach() const { return reach_; }

private:
    GridSize grid_;
    Size cell_;
    std::vector<Vec2> offsets_;  // row by row, from the bottom
    float reach_ = 0;
};

}  // namespace engine
