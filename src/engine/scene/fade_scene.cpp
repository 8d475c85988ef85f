/*
 * Animates a colour layer to opaque and back, and swaps the scene behind it at the midpoint: a
 * fade of 1 second swaps at 0.5.
 */
#include "engine/scene/fade_scene.h"

#include "engine/scene/layer.h"

namespace engine {

FadeScene::FadeScene(ScenePtr from, ScenePtr to, Fade fade) : shown_(std::move(from)) {
    auto& cover = add<ColorLayer>({.opacity = kTransparent, .color = fade.color});
    cover.run(sequence(fadeTo(fade.seconds / 2, kOpaque), call([this, to = std::move(to)] { shown_ = to; }),
                       fadeTo(fade.seconds / 2, kTransparent), call([this] { isOver_ = true; })));
}

void FadeScene::paint(Painter& painter, const Transform& toWindow) {
    // Null when the fade began with no scene to cover.
    if (shown_) shown_->paintTree(painter, toWindow);
}

}  // namespace engine
