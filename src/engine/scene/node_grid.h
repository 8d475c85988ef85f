#pragma once

#include "engine/render/warp.h"
#include "engine/scene/node.h"

namespace engine {

// Bends the picture of its children while it has an effect; without one it is a plain node.
class NodeGrid : public Node {
public:
    // The grid spans the window, and distances are window points.
    void setEffect(GridSize grid, Warp::Displacement displacement);
    // An effect whose action has ended stays as it was last, until this is called.
    void clearEffect() { displacement_ = nullptr; }
    bool hasEffect() const { return displacement_ != nullptr; }

    void paintTree(Painter& painter, const Transform& parentToWindow) override;

private:
    GridSize grid_;
    Warp::Displacement displacement_;
};

// ---- Actions for a NodeGrid

// Lets `count` waves run through the picture, both across and up.
Action waves(float seconds, GridSize grid, int count, float amplitude);
// Throws every crossing of the grid up to `range` out of place, anew in each step.
Action shake(float seconds, GridSize grid, float range);

}  // namespace engine
