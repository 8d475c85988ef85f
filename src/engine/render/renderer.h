#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/service.h"
#include "engine/render/bitmap.h"

namespace engine {

class Painter;

// What one frame cost.
struct FrameStats {
    int drawCalls = 0;
    float screensDrawn = 0;  // the area drawn, in windows
};

// The largest rectangle of the game's shape in the middle of a surface, in whole units of that surface.
Rect letterbox(Size windowSize, Size surfaceSize);

// Turns what is painted into pixels, with OpenGL ES. It uses the context that is current when it first draws, which
// must outlive it; if there is none, it makes one without a window. Until then it costs nothing.
class Renderer : public Service<Renderer> {
public:
    using Drawing = std::function<void(Painter&)>;

    explicit Renderer(Size windowSize);
    ~Renderer();

    // Sets OpenGL ES up, if that has not been done. False, after one warning, if it cannot be: nothing is drawn then.
    bool prepare();

    // Draws one frame, letterboxed, into the desktop window, which has that many pixels. The host shows it.
    void drawToWindow(Size surfacePixels, const Drawing& drawing);
    // Draws one frame of the window's size that nobody sees, and waits until it is finished.
    void drawOffscreen(const Drawing& drawing);
    // Draws one frame of the window's size into a PNG file.
    bool savePng(const std::string& path, const Drawing& drawing);
    // Draws into memory, one pixel to the point. Empty if nothing can be drawn.
    Bitmap drawToBitmap(Size size, Pixel background, const Drawing& drawing);

    const FrameStats& lastFrame() const { return lastFrame_; }
    // The memory that the textures take now.
    std::size_t textureBytes() const;
    // Beyond this, the pictures that nothing uses are dropped, then the pixels that were drawn longest ago.
    void setTextureBudget(std::size_t bytes) { textureBudget_ = bytes; }

private:
    struct Backend;

    void drawFrame(Size size, float pixelsPerPoint, const Drawing& drawing);

    Size windowSize_;
    std::size_t textureBudget_ = std::size_t{96} << 20;
    FrameStats lastFrame_;
    bool hasTriedBackend_ = false;
    std::unique_ptr<Backend> backend_;
};

inline Renderer& renderer() { return Renderer::current(); }

}  // namespace engine
