/*
 * Sizes layers from the director's window, so a director must exist before any layer is made.
 */
#include "engine/scene/layer.h"

#include "engine/render/painter.h"
#include "engine/scene/director.h"

namespace engine {

Layer::Layer() { setSize(director().windowSize()); }

void ColorLayer::paint(Painter& painter, const Transform& toWindow) {
    painter.fillRect(toWindow, size(), withOpacity(color(), opacity()));
}

}  // namespace engine
