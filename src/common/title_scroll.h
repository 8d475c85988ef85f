#pragma once

#include <functional>

#include "common/game_scene.h"

namespace plovik {

// The game's name on a waving picture scroll, which slides in from the right, unrolls and is then lettered.
// Like a window's frame it only names its nodes, so it is a constant.
struct TitleScroll {
    static constexpr const char* kFrameMethod = "PARAPARA_TTL_MAKI";

    int tag;
    const char* owner;  // the scene's name in the log
    // The method under which a missing part of the opening is logged. The play scene logs both under the frame's.
    const char* opener = kFrameMethod;

    static float heightFor(float width);
    // Where a scroll of that width comes to rest, a little over the window's top edge.
    static Vec2 restingPlace(Size window, float width);

    // Adds the scroll, rolled up, with its centre on the window's right edge.
    void build(GameScene& scene, float width) const;
    // Starts the opening. `turnPage` is called with each frame of the unrolling, and is to show it.
    void open(GameScene& scene, Vec2 rest, const std::function<void(int frame)>& turnPage) const;
    void showFrame(GameScene& scene, int frame) const;
};

}  // namespace plovik
