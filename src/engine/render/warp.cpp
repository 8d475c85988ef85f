/*
 * Samples the displacement once at each crossing of the grid, then moves any point by blending the
 * offsets of the four crossings around it.
 */
#include "engine/render/warp.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct PlaceInGrid {
    int cell;
    float share;
};

// Beyond the grid, the place is on its edge.
PlaceInGrid locate(float cells, int cellCount) {
    const float inside = std::clamp(cells, 0.0f, static_cast<float>(cellCount));
    // On the far edge of 4 cells, a place of 4.0 gives cell 3 with share 1, so the crossing beyond
    // it is never read.
    const int cell = std::min(static_cast<int>(inside), cellCount - 1);
    return {cell, inside - static_cast<float>(cell)};
}

}  // namespace

Warp::Warp(Size windowSize, GridSize grid, const Displacement& displacement)
    : grid_(grid), cell_(windowSize.width / grid.columns, windowSize.height / grid.rows) {
    for (int row = 0; row <= grid.rows; ++row) {
        for (int column = 0; column <= grid.columns; ++column) {
            const Vec2 offset = offsets_.emplace_back(displacement({cell_.width * column, cell_.height * row}));
            // Blending cannot exceed the largest corner offset, so this bounds every point.
            reach_ = std::max({reach_, std::abs(offset.x), std::abs(offset.y)});
        }
    }
}

Vec2 Warp::operator()(Vec2 point) const {
    const PlaceInGrid x = locate(point.x / cell_.width, grid_.columns);
    const PlaceInGrid y = locate(point.y / cell_.height, grid_.rows);
    // Each row has one more crossing than cells: with 4 columns, cell 2 of row 1 starts at index
    // 7.
    const Vec2* lower = &offsets_[y.cell * (grid_.columns + 1) + x.cell];
    const Vec2* upper = lower + grid_.columns + 1;
    return point + lerp(lerp(lower[0], lower[1], x.share), lerp(upper[0], upper[1], x.share), y.share);
}

}  // namespace engine
