#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/sheet.h"

namespace engine {

// The shader and the surfaces that meshes are drawn on. It needs a current context for as long as it lives.
class GlDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    // False if the driver has refused the shader.
    bool isUsable() const;

    // Each clears a surface and makes it the one that is drawn on.
    void beginWindow(const Rect& viewport, Pixel background);
    void beginOffscreen(Size pixels, Pixel background);

    // The viewport shows `windowSize` points.
    void draw(const Mesh& mesh, Size windowSize);
    void waitUntilDrawn();
    Bitmap readOffscreen();

private:
    unsigned program_;
    unsigned framebuffer_ = 0;
    std::unique_ptr<Sheet> offscreen_;
};

}  // namespace engine
