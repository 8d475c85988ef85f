#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/signal.h"
#include "engine/render/bounds.h"
#include "engine/render/texture.h"
#include "engine/render/warp.h"

namespace engine {

enum class Blend { Normal, Additive };

// One of many copies of a picture, as a square.
struct Speck {
    Vec2 center;
    float size = 0;
    float rotation = 0;  // degrees, clockwise
    ColorF color;
};

// A picture, or a part of one, put on the window.
struct Stamp {
    Texture* texture = nullptr;
    int level = 0;
    Transform toWindow;  // from shares of the picture
    Bounds part;
    Pixel tint;
    const Warp* warp = nullptr;
};

// What nodes draw with. It notes down one frame, back to front, leaving out what is transparent or off screen.
// A texture that is drawn must live until the frame is finished.
class Painter {
public:
    Painter(Size windowSize, float pixelsPerPoint);

    // Rectangles are in the space that `toWindow` starts from, and a picture is multiplied by its tint.
    void fillRect(const Transform& toWindow, Size size, ColorF color);
    void drawPicture(Texture& texture, const Transform& toWindow, const Bounds& target, ColorF tint,
                     const Bounds& part = kWholePicture);
    // The fast way to draw particles: they all go out in one draw call.
    void drawSpecks(Texture& texture, const Transform& toWindow, std::span<const Speck> specks, Blend blend);

    // Bends all that `draw` paints. Of warps within each other, the inner one holds.
    void drawWarped(Warp warp, const Callback& draw);
    // Puts `draw` off until the scene's flat nodes are all painted, when the scene calls drawDeferred().
    void defer(Callback draw) { deferred_.push_back(std::move(draw)); }
    void drawDeferred();

    Size windowSize() const { return windowSize_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    // How many pixels one unit of that space covers, along its longer axis.
    float pixelsPerUnit(const Transform& toWindow) const;

    std::span<const Stamp> stamps() const { return stamps_; }

private:
    int levelFor(const Texture& texture, const Transform& pictureToWindow) const;
    void add(const Stamp& stamp);

    Size windowSize_;
    float pixelsPerPoint_;
    TexturePtr white_;
    std::vector<Stamp> stamps_;
    std::vector<Callback> deferred_;
    std::deque<Warp> warps_;
    const Warp* warp_ = nullptr;
};

}  // namespace engine
