#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/service.h"

namespace engine {

class Painter;

// Turns what is painted into pixels.
class Renderer : public Service<Renderer> {
public:
    using Drawing = std::function<void(Painter&)>;

    explicit Renderer(Size windowSize);

    // Draws one frame of the window's size into a PNG file.
    bool savePng(const std::string& path, const Drawing& drawing);
};

inline Renderer& renderer() { return Renderer::current(); }

}  // namespace engine
