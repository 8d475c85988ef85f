/*
 * Warps the drawing of a subtree, and makes the actions that animate the warp. An action calls
 * setEffect() in each step with a fresh displacement function, which the node stores; paintTree()
 * later hands it to the painter along with the ordinary drawing as a callback. The last function
 * stays in place until it is replaced or cleared.
 */
#include "engine/scene/node_grid.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kWavelength = 640;  // points

// Gives a grid, in each step, the displacement that `displacementAt(progress)` returns.
Action gridEffect(float seconds, GridSize grid, auto displacementAt) {
    return tween(seconds, [=](Node& node) -> Action::Update {
        // On a node that is not a NodeGrid the action gets an empty update.
        auto* target = dynamic_cast<NodeGrid*>(&node);
        if (!target) return {};
        return [=](float progress) { target->setEffect(grid, displacementAt(progress)); };
    });
}

}  // namespace

void NodeGrid::setEffect(GridSize grid, Warp::Displacement displacement) {
    grid_ = grid;
    displacement_ = std::move(displacement);
}

void NodeGrid::paintTree(Painter& painter, const Transform& parentToWindow) {
    if (!hasEffect()) return Node::paintTree(painter, parentToWindow);
    painter.drawWarped({painter.windowSize(), grid_, displacement_}, [&] { Node::paintTree(painter, parentToWindow); });
}

Action waves(float seconds, GridSize grid, int count, float amplitude) {
    return gridEffect(seconds, grid, [=](float progress) {
        return [amplitude, wavesPassed = progress * static_cast<float>(count)](Vec2 crossing) {
            // One turn per 640 points: at progress 0 a crossing at y 160 is a quarter turn in, so
            // its x shifts by the full amplitude. A whole `count` ends the action in the phase it
            // began with.
            const auto swell = [&](float place) { return std::sin((wavesPassed + place / kWavelength) * kFullTurn); };
            return Vec2{swell(crossing.y), swell(crossing.x)} * amplitude;
        };
    });
}

// Drawing only copies the action's random stream, so a frame looks the same however often it is drawn.
Action shake(float seconds, GridSize grid, float range) {
    // The generator is shared, so copies of the function draw from one series of seeds, a new one
    // in each step. It starts from the default seed in each call of shake().
    return gridEffect(seconds, grid, [range, seeds = std::make_shared<std::mt19937>()](float) {
        return [range, random = std::minstd_rand((*seeds)())](Vec2) mutable {
            std::uniform_real_distribution<float> offset(-range, range);
            return Vec2{offset(random), offset(random)};
        };
    });
}

}  // namespace engine
