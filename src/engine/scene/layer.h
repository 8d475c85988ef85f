#pragma once

#include "engine/scene/node.h"

namespace engine {

// A node as large as the window: the base of a scene's content.
class Layer : public Node {
public:
    Layer();

    // The set-up that follows construction, once the layer can be referred to. False gives the layer up.
    virtual bool init() { return true; }
};

// Makes a layer and sets it up; null if that fails.
template <std::derived_from<Layer> T>
std::shared_ptr<T> makeLayer() {
    auto layer = std::make_shared<T>();
    return layer->init() ? layer : nullptr;
}

// A layer filled with its colour.
class ColorLayer : public Layer {
protected:
    void paint(Painter& painter, const Transform& toWindow) override;
};

}  // namespace engine
