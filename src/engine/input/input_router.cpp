/*
 * Offers a new touch to the listeners until one claims it, and sends later phases to that owner
 * alone. Keys go to every listener not yet removed.
 */
#include "engine/input/input_router.h"

#include <ranges>

namespace engine {

void InputRouter::touch(Node& scene, TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began) return begin(scene, location);
    if (!owner_) return;

    // Held until the handler returns.
    const NodePtr owner = owner_->shared_from_this();  // its handler may remove it
    if (phase == TouchPhase::Moved) return owner->onTouchMoved(location);
    // Comes before the handler, which then finds no touch under way.
    reset();
    owner->onTouchEnded(location);
}

void InputRouter::begin(Node& scene, Vec2 location) {
    reset();
    const auto listeners = scene.collect([](const Node& node) { return node.takesTouches(); });
    for (const NodePtr& node : listeners | std::views::reverse) {
        // The list was taken beforehand, so an earlier handler may have removed this node since.
        if (!node->isRemoved() && node->onTouchBegan(location)) {
            owner_ = *node;
            return;
        }
    }
}

void InputRouter::releaseKey(Node& scene, Key key) {
    const auto listeners = scene.collect([](const Node& node) { return node.takesKeys(); });
    for (const NodePtr& node : listeners | std::views::reverse) {
        if (!node->isRemoved()) node->onKeyReleased(key);
    }
}

}  // namespace engine
