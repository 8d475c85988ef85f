#pragma once

#include <string>

namespace engine {

// The bits of each channel and buffer of a GL surface.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

// The surface that a game is shown in.
struct GlView {
    std::string name;

    // What the application asks of the surface. The host reads it before it makes one.
    static inline GlAttributes attributes;
};

}  // namespace engine
