#pragma once

#include <typeinfo>

#include "engine/scene/director.h"

namespace plovik {

// The running scene's layer if its class is exactly T. Null otherwise, as during a fade and before the first frame.
template <class T>
T* runningLayer() {
    const engine::Scene* scene = engine::director().runningScene();
    engine::Node* layer = scene ? scene->layer() : nullptr;
    return layer && typeid(*layer) == typeid(T) ? static_cast<T*>(layer) : nullptr;
}

}  // namespace plovik
