#pragma once

#include "engine/scene/scene.h"

namespace engine {

struct Fade {
    float seconds;
    Color color;
};

// Runs in place of two paused scenes: hides the first behind a colour, then uncovers the second.
// Its layer is that colour.
class FadeScene : public Scene {
public:
    FadeScene(ScenePtr from, ScenePtr to, Fade fade);

    bool isOver() const { return isOver_; }

protected:
    void paint(Painter& painter, const Transform& toWindow) override;

private:
    ScenePtr shown_;
    bool isOver_ = false;
};

}  // namespace engine
