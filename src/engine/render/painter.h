#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

// What nodes draw with.
class Painter {
public:
    void fillRect(const Transform& toWindow, Size size, ColorF color);
};

}  // namespace engine
