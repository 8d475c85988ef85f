#pragma once

#include "engine/core/geometry.h"
#include "engine/input/key.h"
#include "engine/scene/node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended };

// Hands the one touch and the keys to the listening nodes of a scene, topmost first.
class InputRouter {
public:
    // The node that claims a touch when it begins swallows it, and alone hears how it goes on.
    void touch(Node& scene, TouchPhase phase, Vec2 location);
    void releaseKey(Node& scene, Key key);
    // Forgets the touch under way.
    void reset() { owner_ = nullptr; }

private:
    void begin(Node& scene, Vec2 location);

    Ref<Node> owner_;
};

}  // namespace engine
