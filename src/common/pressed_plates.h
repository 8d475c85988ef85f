#pragma once

#include <functional>
#include <vector>

#include "common/game_scene.h"

namespace plovik {

// Makes buttons of a scene's touch plates with consecutive tags. A button acts when a touch begins and ends on it
// without having left it in between.
class PressedPlates {
public:
    // Each gets the button's number, from 0.
    struct Handlers {
        std::function<void(int)> showPressed;
        std::function<void(int)> showNormal;
        std::function<void(int)> act;
    };

    PressedPlates(const GameScene& scene, int firstTag, int count, Handlers handlers);

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    // Lets go of every button without acting.
    void cancel();

private:
    int count() const { return static_cast<int>(isPressed_.size()); }
    bool holds(int button, Vec2 location) const { return scene_.isTouched(firstTag_ + button, location); }
    void setPressed(int button, bool isPressed);

    const GameScene& scene_;
    int firstTag_;
    Handlers handlers_;
    std::vector<bool> isPressed_;
};

}  // namespace plovik
